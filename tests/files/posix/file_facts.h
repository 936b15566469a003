#pragma once

#include <cstdio>
#include <string>
#include <sys/stat.h>

// What stat says of a path (following links); a zeroed record when there is nothing there.
inline struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

// The access bits of what path names (following links) in octal, as chmod takes them: "644"; set-id and
// sticky bits included, so "1777" for a sticky folder.
inline std::string AccessBits(const std::string& path) {
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(StatOf(path).st_mode & 07777));
    return text;
}

// The process's file creation mask, left as it is.
inline mode_t UserMask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// True when path is itself a symbolic link.
inline bool IsSymlink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
