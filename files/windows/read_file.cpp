#include "files/file_system.h"

#include <windows.h>

#include <algorithm>

#include "files/windows/handle.h"
#include "files/windows/open_path.h"

namespace {

// ReadFile takes a 32-bit count.
constexpr std::size_t kLargestRead = 1u << 30;

// The size the file says it has; it may grow meanwhile.
std::size_t ExpectedSize(HANDLE file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) && size.QuadPart > 0 ? static_cast<std::size_t>(size.QuadPart) : 0;
}

}  // namespace

// Other programs may read the file while it is read, but not write it; a program that holds it open for
// writing makes the opening fail, as the sharing rules of Windows have it. A device such as CON would wait for
// typing, a pipe for its writer; opening a pipe would take its place.
FileReader::FileReader(const std::string& path) : status_(ReadStatus::NotRegular) {
    if (IsDevicePath(path)) return;
    const HANDLE handle = OpenPath(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        status_ = ReadStatus::CannotOpen;
        return;
    }
    // The class itself: windows.h declares a function of that name.
    file_ = (class OpenFile)(FileHandleOf(handle));
    if (GetFileType(handle) == FILE_TYPE_DISK) status_ = ReadStatus::Done;
}

std::size_t FileReader::ExpectedSize() const { return ::ExpectedSize(HandleOf(file_.Handle())); }

bool FileReader::Read(char* room, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    if (!ReadFile(HandleOf(file_.Handle()), room, static_cast<DWORD>(std::min(size, kLargestRead)), &read, nullptr))
        return false;
    got = read;
    return true;
}

bool FileReader::Rewind() {
    LARGE_INTEGER start{};
    return SetFilePointerEx(HandleOf(file_.Handle()), start, nullptr, FILE_BEGIN);
}

// Windows has large pages only for a process granted the right to lock memory.
void AdviseLargePages(char*, std::size_t) {}
