#pragma once

#include <windows.h>

#include "files/file_io.h"

// On Windows a FileHandle holds a HANDLE.

inline HANDLE HandleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

inline FileHandle FileHandleOf(HANDLE handle) { return FileHandle{reinterpret_cast<std::intptr_t>(handle)}; }
