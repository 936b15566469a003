#include "files/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/posix/file_access.h"
#include "files/posix/folder_of.h"
#include "files/posix/native_file_record.h"
#include "files/posix/system_calls.h"

namespace {

constexpr int kTemporaryNameTries = 100;

// A name beside the target that a temporary file can take: ".<name>.<process>-<count>.tmp".
std::string TemporaryName(const std::string& target) {
    static unsigned counter = 0;
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    return folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// A new file of a fresh name beside the target, whose name goes to path; -1 when the folder allows none.
int CreateNamed(const std::string& target, mode_t mode, std::string& path) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = TemporaryName(target);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            path = name;
            return fd;
        }
        if (errno != EEXIST) break;
    }
    return -1;
}

}  // namespace

// Where the system and the file system allow, the file has no name until it is complete.
TemporaryFile::TemporaryFile(const std::string& target, NewFileAccess access) : target_(target) {
    const mode_t mode = ModeOf(access);
    const int unnamed = CreateUnnamedFile(OpenableFolder(FolderOf(target)), mode);
    const int fd = unnamed >= 0 ? unnamed : CreateNamed(target, mode, path_);
    if (fd >= 0) file_ = OpenFile(HandleOf(fd));
}

TemporaryFile::~TemporaryFile() {
    file_.Close();
    if (!path_.empty() && !kept_) unlink(path_.c_str());
}

bool TemporaryFile::TakeOver(const ExistingFile& old) {
    const struct stat& wanted = old.record->info;
    const int fd = DescriptorOf(file_.Handle());
    struct stat mine {};
    if (fstat(fd, &mine) != 0) return false;
    if ((mine.st_uid != wanted.st_uid || mine.st_gid != wanted.st_gid) && fchown(fd, wanted.st_uid, wanted.st_gid) != 0)
        return false;
    // The mode after the chown, which clears set-id bits; the attributes last, for an access control list
    // sets the mode's group bits from its own.
    return fchmod(fd, wanted.st_mode & 07777) == 0 && CopyExtendedAttributes(target_, fd);
}

bool TemporaryFile::GiveName() {
    if (!path_.empty()) return true;  // named when created
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = TemporaryName(target_);
        if (NameUnnamedFile(DescriptorOf(file_.Handle()), name)) {
            path_ = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    return false;
}
