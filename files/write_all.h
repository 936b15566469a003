#pragma once

#include <cstddef>
#include <string_view>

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
