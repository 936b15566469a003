#pragma once

#include <string>

#include "settings/bytes.h"

// What a NUL byte in a file means to the one reading it.
enum class NulByte {
    IsData,     // a byte like any other: the bytes come back as they are
    IsNotText,  // the file is not a text file: reading it fails
};

// The reason given when a file's text does not fit in memory.
inline constexpr const char* kNotEnoughMemory = "not enough memory";

// The whole file's bytes, the one way the program reads a file. Only a regular file is read, and neither
// opening nor reading it waits. Raises EFOpenError with path when the file cannot be opened or read (a folder
// cannot, nor a file whose read would wait), and with path and a reason when it is "not a regular file" (a
// FIFO, a socket or a device), when its bytes take "not enough memory", or when it holds a NUL byte and nul is
// NulByte::IsNotText ("not a text file").
Bytes ReadFileBytes(const std::string& path, NulByte nul);
