#pragma once

#include <string>

// What a NUL byte in a file means to the one reading it.
enum class NulByte {
    IsData,     // a byte like any other: the bytes come back as they are
    IsNotText,  // the file is not a text file: reading it fails
};

// The whole file's bytes, the one way the program reads a file. Raises EFOpenError with path when the file
// cannot be opened or read (a folder cannot), and EFOpenError with path and "not a text file" when it holds
// a NUL byte and nul is NulByte::IsNotText.
std::string ReadFileBytes(const std::string& path, NulByte nul);
