#include "files/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/posix/file_access.h"

OpenFile OpenFile::ForWritingInPlace(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO for writing waits until some process opens it for reading.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return OpenFile();
    OpenFile file{HandleOf(fd)};
    // Writes to a regular file then wait for the disk as they should.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return OpenFile();
    return file;
}

bool OpenFile::IsRegularFile() const {
    struct stat info {};
    return handle_ && fstat(DescriptorOf(*handle_), &info) == 0 && S_ISREG(info.st_mode);
}

bool OpenFile::Close() {
    if (!handle_) return true;
    const int fd = DescriptorOf(*handle_);
    handle_.reset();
    return close(fd) == 0;
}

NewFile CreateNewFile(const std::string& path, NewFileAccess access) {
    // O_EXCL refuses any name that is taken, a symbolic link included, so nothing there is ever opened.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, ModeOf(access));
    if (fd >= 0) return {OpenFile(HandleOf(fd)), IoStatus::Done};
    return {OpenFile(), errno == EEXIST ? IoStatus::Exists : IoStatus::Failed};
}
