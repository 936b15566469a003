#include "files/file_system.h"

#include <windows.h>

#include "files/windows/handle.h"
#include "files/windows/open_path.h"

// windows.h declares a function OpenFile, which hides the class of that name from here on.
using OwnedFile = class OpenFile;

// No other program may open the file while it is written. Opening never waits on Windows, whatever the name.
OwnedFile OwnedFile::ForWritingInPlace(const std::string& path) {
    if (IsDevicePath(path)) return OwnedFile();
    const HANDLE handle = OpenPath(path, GENERIC_WRITE, 0, OPEN_EXISTING);
    return handle == INVALID_HANDLE_VALUE ? OwnedFile() : OwnedFile(FileHandleOf(handle));
}

bool OwnedFile::IsRegularFile() const {
    return handle_ && GetFileType(HandleOf(*handle_)) == FILE_TYPE_DISK;
}

bool OwnedFile::Close() {
    if (!handle_) return true;
    const HANDLE handle = HandleOf(*handle_);
    handle_.reset();
    return CloseHandle(handle) != 0;
}

// A new file takes its folder's security, whatever access is asked for. CREATE_NEW refuses any name that is
// taken, so nothing there is ever opened; no other program may open the new file while it is written.
NewFile CreateNewFile(const std::string& path, NewFileAccess) {
    if (IsDevicePath(path)) return {OwnedFile(), IoStatus::Failed};
    const HANDLE handle = OpenPath(path, GENERIC_WRITE, 0, CREATE_NEW);
    if (handle != INVALID_HANDLE_VALUE) return {OwnedFile(FileHandleOf(handle)), IoStatus::Done};
    const DWORD error = GetLastError();
    const bool taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    return {OwnedFile(), taken ? IoStatus::Exists : IoStatus::Failed};
}

// A copy keeps the security its folder gives it.
void GiveAccessOf(FileHandle, const std::string&) {}
