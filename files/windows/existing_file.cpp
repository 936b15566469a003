#include "files/file_system.h"

#include <windows.h>

#include "files/windows/native_file_record.h"
#include "files/windows/open_path.h"
#include "files/windows/wide_text.h"

namespace {

// The path that a symbolic link or junction finally names, or nothing when it names nothing that exists.
std::string FollowedPath(const std::string& path) {
    const ScopedHandle file(OpenPath(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS));
    if (!file.IsOpen()) return {};
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(length);
    }
    // The system's answer starts with \\?\; the program's paths do not.
    if (buffer.rfind(L"\\\\?\\UNC\\", 0) == 0) return "\\\\" + Utf8Of(buffer.substr(8));
    if (buffer.rfind(L"\\\\?\\", 0) == 0) return Utf8Of(buffer.substr(4));
    return Utf8Of(buffer);
}

}  // namespace

// A link's file takes the new text; the link stays a link, as on POSIX systems.
std::string FinalTarget(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    const std::string followed = FollowedPath(path);
    return followed.empty() ? path : followed;
}

// Opening the file for writing with no sharing tells at once whether it may be written: a read-only
// attribute, no access, or another program that holds it open (for reading or writing) all refuse. A device
// such as NUL or CON, or a pipe, is never written: it is no file to replace, and a rename onto it could
// replace what stands behind the name.
std::optional<ExistingFile> FindExistingFile(const std::string& path) {
    if (IsDevicePath(path)) return ExistingFile{false, false, std::make_shared<NativeFileRecord>()};
    const ScopedHandle any(OpenPath(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS));
    const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
    if (!any.IsOpen() && attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    auto record = std::make_shared<NativeFileRecord>();
    record->attributes = attributes;
    ExistingFile file;
    const bool plain = any.IsDiskFile() && attributes != INVALID_FILE_ATTRIBUTES &&
                       !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    if (plain) {
        const ScopedHandle probe(OpenPath(path, GENERIC_WRITE, 0, OPEN_EXISTING));
        BY_HANDLE_FILE_INFORMATION info{};
        file.mayBeWritten = probe.IsDiskFile();
        // Another name (a hard link) would go on naming the old file.
        file.mustBeWrittenInPlace = GetFileInformationByHandle(any.Get(), &info) && info.nNumberOfLinks > 1;
    }
    file.record = std::move(record);
    return file;
}
