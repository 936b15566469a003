#include "files/platform.h"

#include <windows.h>
// windows.h makes CreateDirectory a macro for CreateDirectoryA or CreateDirectoryW.
#undef CreateDirectory

#include "files/windows/full_path.h"
#include "files/windows/wide_text.h"

std::string SystemPlatform::ExecutablePath() const {
    // The module's own path: independent of how the program was started and of the working folder.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return Utf8Of(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);  // cut short: try again with room to spare
    }
}

bool SystemPlatform::FileExists(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(SystemPathOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SystemPlatform::DirectoryExists(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(SystemPathOf(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A new folder takes its parent's security: the user's alone in the user's own folders.
bool SystemPlatform::CreateDirectory(const std::string& path, FolderAccess) const {
    return CreateDirectoryW(SystemPathOf(path).c_str(), nullptr) != 0;
}

LocalDateTime SystemPlatform::Now() const {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, local.wMilliseconds};
}

namespace {

// One item of the user's regional settings, or empty when the system gives none.
std::string UserLocaleItem(LCTYPE item) {
    wchar_t buffer[LOCALE_NAME_MAX_LENGTH + 80] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, buffer, static_cast<int>(std::size(buffer)));
    return length > 1 ? Utf8Of(std::wstring(buffer, static_cast<std::size_t>(length - 1))) : std::string();
}

}  // namespace

RegionalSettings SystemPlatform::Regional() const {
    RegionalSettings regional;
    const std::string picture = UserLocaleItem(LOCALE_SSHORTDATE);
    const std::string decimal = UserLocaleItem(LOCALE_SDECIMAL);
    // Windows' own date picture ("dd.MM.yyyy", "M/d/yyyy"), which FormatDate hands to the system's formatter.
    if (!picture.empty()) regional.shortDateFormat = picture;
    if (!decimal.empty()) regional.decimalSeparator = decimal;
    return regional;
}
