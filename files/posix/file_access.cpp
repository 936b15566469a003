#include "files/file_system.h"

#include <sys/stat.h>

#include "files/posix/descriptor.h"
#include "files/posix/system_calls.h"

void GiveAccessOf(FileHandle file, const std::string& source) {
    struct stat info {};
    if (source.empty() || stat(source.c_str(), &info) != 0) return;
    const int fd = DescriptorOf(file);
    const mode_t bits = info.st_mode & 0777;
    if (fchmod(fd, bits) != 0) return;
    // The list after the bits, for it sets the group's bits from its own. Without it the group's bits are the
    // list's mask, which may open the copy to more than the list opened the file to.
    if (!CopyAccessControlList(source, fd)) fchmod(fd, bits & 0700);
}
