#pragma once

#include <string>

#include "lines/bytes.h"
#include "lines/nul_byte.h"

// The reason given when a file's text does not fit in memory.
inline constexpr const char* kNotEnoughMemory = "not enough memory";
// The reason given when a file read as text holds a NUL byte.
inline constexpr const char* kNotATextFile = "not a text file";

// The whole file's bytes, the one way the program reads a file. Only a regular file is read, and neither
// opening nor reading it waits. Raises EFOpenError with path when the file cannot be opened or read (a folder
// cannot, nor a file whose read would wait), and with path and a reason when it is "not a regular file" (a
// FIFO, a socket or a device), when its bytes take "not enough memory", or when it holds a NUL byte and nul is
// NulByte::IsNotText ("not a text file").
Bytes ReadFileBytes(const std::string& path, NulByte nul);
