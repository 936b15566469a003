#include "files/read_file.h"

#include <cstring>
#include <new>

#include "files/file_system.h"
#include "files/file_errors.h"

namespace {

// What a file that outgrows its expected size grows by, at least.
constexpr std::size_t kGrowth = 1 << 16;

// Reads the open file to its end straight into room kept for all of it: one byte more than it says it has,
// so that its end shows without growing the room, and never filled with anything before the read. False when
// a read fails.
bool ReadToEnd(FileReader& file, Bytes& bytes) {
    bytes = Bytes::WithRoom(file.ExpectedSize() + 1);
    AdviseLargePages(bytes.Room(), bytes.RoomLeft());
    for (;;) {
        if (bytes.RoomLeft() == 0) bytes.Grow(bytes.Size() * 2 + kGrowth);
        std::size_t got = 0;
        if (!file.Read(bytes.Room(), bytes.RoomLeft(), got)) return false;
        if (got == 0) return true;
        bytes.Used(got);
    }
}

// The file's bytes, with a file too big for memory refused in the program's own words.
Bytes ReadWithinMemory(FileReader& file, const std::string& path) {
    Bytes bytes;
    try {
        if (!ReadToEnd(file, bytes)) throw EFOpenError(path);
    } catch (const std::bad_alloc&) {
        throw EFOpenError(path, kNotEnoughMemory);
    }
    return bytes;
}

}  // namespace

Bytes ReadFileBytes(const std::string& path, NulByte nul) {
    FileReader file(path);
    if (file.Status() == ReadStatus::NotRegular) throw EFOpenError(path, "not a regular file");
    if (file.Status() != ReadStatus::Done) throw EFOpenError(path);
    Bytes bytes = ReadWithinMemory(file, path);
    // A UTF-16 file, for one, is full of NUL bytes: its "lines" would be nonsense, and writing them back would
    // ruin it. One search, which runs at memory speed.
    if (nul == NulByte::IsNotText && std::memchr(bytes.Data(), '\0', bytes.Size()) != nullptr)
        throw EFOpenError(path, kNotATextFile);
    return bytes;
}
