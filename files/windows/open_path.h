#pragma once

#include <windows.h>

#include <string>

// Opens the file at a UTF-8 path through CreateFileW; INVALID_HANDLE_VALUE when it cannot. A folder cannot
// be opened this way, which is what every caller wants.
HANDLE OpenPath(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                DWORD flags = FILE_ATTRIBUTE_NORMAL);

// True when the path names a device or a pipe (NUL, CON, COM1, \\.\pipe\...) rather than a file on a disk:
// the system gives such names a full form in the device namespace, \\.\.
bool IsDevicePath(const std::string& path);

// Owns a handle and closes it at the end of its scope.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ~ScopedHandle() {
        if (IsOpen()) CloseHandle(handle_);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // True only for a file on a disk: not a console, a device such as NUL, a pipe or a socket.
    bool IsDiskFile() const { return IsOpen() && GetFileType(handle_) == FILE_TYPE_DISK; }

private:
    HANDLE handle_;
};
