#pragma once

#include <windows.h>
// windows.h makes CreateDirectory a macro, which would rename Platform::CreateDirectory where it is seen.
#undef CreateDirectory

#include <string>

#include "files/windows/wide_text.h"

// Small Windows facts about files, for the tests: a path's attributes and its number of names.

inline DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(WideOf(path).c_str()); }

inline bool SetAttributes(const std::string& path, DWORD attributes) {
    return SetFileAttributesW(WideOf(path).c_str(), attributes) != 0;
}

inline bool MakeFolder(const std::string& path) { return CreateDirectoryW(WideOf(path).c_str(), nullptr) != 0; }
