#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An open file as the platform layer names it: a POSIX descriptor or a Windows HANDLE, held as a number.
// Only the platform layer makes one or looks at its number; everyone else passes it on.
struct FileHandle {
    std::intptr_t value;
};

// How a call on a file ended.
enum class IoStatus {
    Done,
    Failed,       // the system refused, or the disk reported an error
    Unsupported,  // the file or its file system cannot do this at all: nothing was changed
    Exists,       // the name asked for is taken: nothing was replaced
};

// How a write ended.
struct WriteResult {
    IoStatus status;
    std::size_t written;  // the bytes that reached the file: at least one when Done, none when Failed
};

// The calls through which files are written. The program uses the system's; a test derives and fails a
// call at a chosen point (a write at byte N, a rename, a flush to disk).
class FileIo {
public:
    virtual ~FileIo() = default;
    // Writes the first bytes of bytes, all of them or fewer, where the last write ended.
    virtual WriteResult Write(FileHandle file, std::string_view bytes);
    // Makes what was written to the file last through a crash.
    virtual IoStatus Sync(FileHandle file);
    // Gives the file at from the name to, in place of the file that has it.
    virtual IoStatus Rename(const std::string& from, const std::string& to);
    // Gives the file at from the name to only while no file has that name: Exists when one has.
    virtual IoStatus RenameWithoutReplacing(const std::string& from, const std::string& to);
    // Sets aside room on the disk for the first size bytes of the file, so that writing them cannot run out
    // of room; the file grows to size when it was smaller. Unsupported where the file system cannot.
    virtual IoStatus Reserve(FileHandle file, std::uint64_t size);
    // Cuts the file to size bytes, or lengthens it with NUL bytes.
    virtual IoStatus SetSize(FileHandle file, std::uint64_t size);
    // Makes the next write start at the beginning of the file.
    virtual IoStatus Rewind(FileHandle file);
};

// The system's own calls.
FileIo& SystemFileIo();
