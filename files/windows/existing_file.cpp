#include "files/file_system.h"

#include <windows.h>

#include "files/windows/native_file_record.h"
#include "files/windows/open_path.h"
#include "files/windows/full_path.h"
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

// A link's file takes the new text; the link stays a link, as on POSIX systems. Windows has no folder in which
// anyone may place a link that others then follow, so every link is followed.
std::optional<std::string> FinalTarget(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(SystemPathOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    const std::string followed = FollowedPath(path);
    return followed.empty() ? path : followed;
}

namespace {

// What the path names, from its attributes and, for a device's name, its form.
FileKind KindOf(const std::string& path, DWORD attributes) {
    if (IsDevicePath(path)) return FileKind::Special;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::Regular;
}

// Opening the file for writing with no sharing tells at once whether it may be written: a read-only
// attribute, no access, or another program that holds it open (for reading or writing) all refuse.
bool MayBeWritten(const std::string& path, DWORD attributes) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    const ScopedHandle probe(OpenPath(path, GENERIC_WRITE, 0, OPEN_EXISTING));
    return probe.IsDiskFile();
}

// Another name (a hard link) would go on naming the old file.
bool HasOtherNames(const std::string& path) {
    const ScopedHandle any(OpenPath(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING));
    BY_HANDLE_FILE_INFORMATION info{};
    return any.IsOpen() && GetFileInformationByHandle(any.Get(), &info) && info.nNumberOfLinks > 1;
}

}  // namespace

// A device such as NUL or CON, or a pipe, is never opened here: it is no file to replace, and a rename onto
// it could replace what stands behind the name.
std::optional<ExistingFile> FindExistingFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(SystemPathOf(path).c_str());
    const bool device = IsDevicePath(path);
    if (attributes == INVALID_FILE_ATTRIBUTES && !device) return std::nullopt;
    auto record = std::make_shared<NativeFileRecord>();
    record->attributes = device ? 0 : attributes;
    ExistingFile file;
    file.kind = KindOf(path, attributes);
    if (file.kind == FileKind::Regular) {
        file.mayBeWritten = MayBeWritten(path, attributes);
        file.mustBeWrittenInPlace = HasOtherNames(path);
    }
    file.record = std::move(record);
    return file;
}
