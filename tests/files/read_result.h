#pragma once

#include <string>

#include "files/read_file.h"
#include "support/error_of.h"

// The bytes a read gives, or the message it raises.
inline std::string ReadResult(const std::string& path, NulByte nul) {
    std::string bytes;
    const std::string error = ErrorOf([&] { bytes = ReadFileBytes(path, nul).View(); });
    return error == "no error" ? "bytes: " + bytes : error;
}
