/*
 * Lists the regular files directly inside a folder, each with its name in UTF-8 and its last write
 * time both as local calendar fields and as the raw 64-bit file time; directories and devices are
 * skipped.
 */
#include "script/folder_files.h"

#include <windows.h>

#include "files/windows/wide_text.h"

namespace {

LocalDateTime LocalTimeOf(const FILETIME& written) {
    FILETIME local{};
    SYSTEMTIME fields{};
    // If either conversion fails, a default LocalDateTime is returned.
    if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &fields)) return {};
    return {fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute, fields.wSecond,
            fields.wMilliseconds};
}

std::int64_t TicksOf(const FILETIME& written) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                     written.dwLowDateTime);
}

}  // namespace

std::vector<FolderFile> RegularFilesIn(const std::string& folder) {
    std::vector<FolderFile> files;
    WIN32_FIND_DATAW found{};
    // folder must already end with a separator, since "*" is appended to it directly.
    const HANDLE search = FindFirstFileExW(WideOf(folder + "*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    // A folder that cannot be searched yields an empty list, just as an empty folder does.
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        files.push_back({Utf8Of(found.cFileName), LocalTimeOf(found.ftLastWriteTime), TicksOf(found.ftLastWriteTime)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}
