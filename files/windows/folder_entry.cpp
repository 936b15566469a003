#include "files/file_system.h"

#include <windows.h>

#include "files/windows/full_path.h"

// A program cannot flush a folder on Windows; the rename was made with write-through (MoveFileExW) or by
// ReplaceFileW, whose change the file system's journal keeps.
void SyncFolderOf(const std::string&) {}

void RemoveFile(const std::string& path) { DeleteFileW(SystemPathOf(path).c_str()); }

void RemoveEmptyFolder(const std::string& path) { RemoveDirectoryW(SystemPathOf(path).c_str()); }
