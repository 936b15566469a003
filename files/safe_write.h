#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// The low-level calls through which files are written. The program uses the system's; a test can
// derive and fail a call at a chosen point (a write at byte N, a rename, a flush to disk).
class FileIo {
public:
    virtual ~FileIo() = default;
    // As write(2).
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    // As fsync(2).
    virtual int Sync(int fd);
    // As rename(2).
    virtual int Rename(const std::string& from, const std::string& to);
};

// The system's own calls.
FileIo& SystemFileIo();

// Replaces the file's contents with bytes so that a failure leaves the old contents whole: the new text goes
// to a temporary file beside it that takes the file's place once complete. Where that would change what the
// file is (several hard links, an owner that cannot be given back, no room for a temporary file beside it,
// a failed rename), the file is written in place instead. A symbolic link stays and its target gets the text.
// Raises EFCreateError with path when the file may not be written, EWriteError when writing stops part way.
void WriteFileSafely(const std::string& path, std::string_view bytes, FileIo& io = SystemFileIo());
