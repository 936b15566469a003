#pragma once

#include <cstddef>
#include <string_view>

#include "files/byte_source.h"
#include "files/file_io.h"

// Writes all bytes where the last write ended, counting in written the bytes that reached the file (added to
// what it held); false when a write fails before all are written.
inline bool WriteAll(FileHandle file, std::string_view bytes, FileIo& io, std::size_t& written) {
    while (!bytes.empty()) {
        const WriteResult result = io.Write(file, bytes);
        if (result.status != IoStatus::Done || result.written == 0) return false;
        written += result.written;
        bytes.remove_prefix(result.written);
    }
    return true;
}

// Writes all of the source's bytes from its first, as WriteAll writes bytes.
inline bool WriteAllFrom(FileHandle file, ByteSource& source, FileIo& io, std::size_t& written) {
    source.Rewind();
    for (std::string_view piece = source.Next(); !piece.empty(); piece = source.Next())
        if (!WriteAll(file, piece, io, written)) return false;
    return true;
}
