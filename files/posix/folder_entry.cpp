/*
 * Acts on folder entries on POSIX systems: it flushes the folder that holds a target to disk and
 * removes a file or an empty folder, ignoring every failure.
 */
#include "files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include "files/posix/folder_of.h"

void SyncFolderOf(const std::string& target) {
    const int fd = open(OpenableFolder(FolderOf(target)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

void RemoveEmptyFolder(const std::string& path) { rmdir(path.c_str()); }
