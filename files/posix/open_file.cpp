#include "files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include "files/posix/descriptor.h"

OpenFile OpenFile::ForWriting(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    return fd < 0 ? OpenFile() : OpenFile(HandleOf(fd));
}

bool OpenFile::Close() {
    if (!handle_) return true;
    const int fd = DescriptorOf(*handle_);
    handle_.reset();
    return close(fd) == 0;
}
