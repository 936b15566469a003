#pragma once

#include <string>
#include <sys/stat.h>

// What stat says of a path (following links); a zeroed record when there is nothing there.
inline struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

// True when path is itself a symbolic link.
inline bool IsSymlink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
