#include "files/file_system.h"

#include <windows.h>

#include "files/windows/handle.h"
#include "files/windows/open_path.h"

// windows.h declares a function OpenFile, which hides the class of that name from here on.
using OwnedFile = class OpenFile;

// No other program may open the file while it is written, and only a file on a disk is written. OPEN_ALWAYS
// and then cutting the file keeps an existing file's attributes and security, which CREATE_ALWAYS would reset.
OwnedFile OwnedFile::ForWriting(const std::string& path) {
    const HANDLE handle = OpenPath(path, GENERIC_WRITE, 0, OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) return OwnedFile();
    OwnedFile file(FileHandleOf(handle));
    // Only a file on a disk is written: a device such as NUL would take the text and keep none of it.
    if (GetFileType(handle) != FILE_TYPE_DISK || !SetEndOfFile(handle)) return OwnedFile();
    return file;
}

bool OwnedFile::Close() {
    if (!handle_) return true;
    const HANDLE handle = HandleOf(*handle_);
    handle_.reset();
    return CloseHandle(handle) != 0;
}
