#pragma once

#include <cerrno>
#include <cstdint>
#include <string>

#include "files/safe_write.h"

// The system's calls, except that it fails the one chosen: writing past byte failWriteAt (counted over all
// files written through it), the flush to disk, the rename.
class FaultyIo : public FileIo {
public:
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (written_ + size > failWriteAt) {
            const std::size_t room = failWriteAt - written_;
            if (room == 0) {
                errno = ENOSPC;
                return -1;
            }
            size = room;  // a short write first, as a filling disk gives
        }
        const ssize_t n = FileIo::Write(fd, data, size);
        if (n > 0) written_ += static_cast<std::size_t>(n);
        return n;
    }
    int Sync(int fd) override {
        if (failSync) {
            errno = EIO;
            return -1;
        }
        return FileIo::Sync(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (failRename) {
            errno = EXDEV;
            return -1;
        }
        return FileIo::Rename(from, to);
    }

    std::size_t failWriteAt = SIZE_MAX;
    bool failSync = false;
    bool failRename = false;

private:
    std::size_t written_ = 0;
};
