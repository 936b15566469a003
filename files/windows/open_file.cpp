#include "files/file_system.h"

#include <windows.h>

#include "files/windows/handle.h"
#include "files/windows/open_path.h"

// No other program may open the file while it is written. OPEN_ALWAYS and then cutting the file keeps an
// existing file's attributes and security, which CREATE_ALWAYS would reset.
OpenFile OpenFile::ForWriting(const std::string& path) {
    const HANDLE handle = OpenPath(path, GENERIC_WRITE, 0, OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) return OpenFile();
    OpenFile file(FileHandleOf(handle));
    if (GetFileType(handle) == FILE_TYPE_DISK && !SetEndOfFile(handle)) return OpenFile();
    return file;
}

bool OpenFile::Close() {
    if (!handle_) return true;
    const HANDLE handle = HandleOf(*handle_);
    handle_.reset();
    return CloseHandle(handle) != 0;
}
