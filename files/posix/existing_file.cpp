#include "files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include "files/posix/folder_of.h"
#include "files/posix/native_file_record.h"
#include "files/posix/read_link.h"

namespace {

constexpr int kMaxLinkHops = 40;

// A read-only file is refused even where the process could override it, as root can, so that a rename never
// replaces a file that a plain write would not be allowed to change.
bool MayBeWritten(const std::string& path, const struct stat& info) {
    // Only a regular file is probed: even a probe would wake a FIFO's reader.
    if (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0) return false;
    const int probe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return false;
    close(probe);
    return true;
}

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    return S_ISDIR(mode) ? FileKind::Folder : FileKind::Special;
}

// The link at path, of which lstat told info, sits in a sticky folder that everyone may write and is owned
// neither by this user nor by the folder's owner. A folder that cannot be looked at counts as such a folder.
bool MayBePlanted(const std::string& path, const struct stat& info) {
    struct stat folder {};
    if (stat(OpenableFolder(FolderOf(path)).c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && info.st_uid != geteuid() && info.st_uid != folder.st_uid;
}

}  // namespace

std::optional<std::string> FinalTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        if (MayBePlanted(current, info)) return std::nullopt;
        const std::string link = ReadLink(current);
        if (link.empty()) return current;
        current = link.front() == kPathSeparator ? link : FolderOf(current) + link;
    }
    return current;  // a loop: opening it fails as a loop should
}

std::optional<ExistingFile> FindExistingFile(const std::string& path) {
    auto record = std::make_shared<NativeFileRecord>();
    if (stat(path.c_str(), &record->info) != 0) return std::nullopt;
    const struct stat& info = record->info;
    ExistingFile file;
    file.kind = KindOf(info.st_mode);
    file.mayBeWritten = MayBeWritten(path, info);
    file.mustBeWrittenInPlace = info.st_nlink > 1;
    file.record = std::move(record);
    return file;
}
