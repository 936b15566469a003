#pragma once

#include <windows.h>

#include "files/file_system.h"

// On Windows the file's attributes; ReplaceFileW gives the new file the rest (security, creation time).
struct NativeFileRecord {
    DWORD attributes = 0;
};
