#pragma once

#include <sys/stat.h>

#include "files/file_system.h"

// On POSIX systems, what stat gives: the owner, group and permission bits a replacement takes over.
struct NativeFileRecord {
    struct stat info;
};
