#pragma once

#include "files/file_io.h"

// On POSIX systems a FileHandle holds a file descriptor.

inline int DescriptorOf(FileHandle file) { return static_cast<int>(file.value); }

inline FileHandle HandleOf(int descriptor) { return FileHandle{descriptor}; }
