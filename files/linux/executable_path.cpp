#include "files/platform.h"

#include "files/posix/read_link.h"

std::string SystemPlatform::ExecutablePath() const {
    // The kernel's own record of the running file: independent of argv[0] and the working folder.
    return ReadLink("/proc/self/exe");
}
