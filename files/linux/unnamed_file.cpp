#include "files/posix/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

int CreateUnnamedFile(const std::string& folder, mode_t mode) {
    return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// The kernel's name of the open file lets a link give it a name of its own.
bool NameUnnamedFile(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}
