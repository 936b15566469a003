#include "files/file_system.h"

#include <windows.h>

#include <algorithm>

#include "files/windows/handle.h"
#include "files/windows/open_path.h"

namespace {

// What a file that outgrows its expected size grows by, at least.
constexpr std::size_t kChunk = 1 << 16;
// ReadFile takes a 32-bit count.
constexpr std::size_t kLargestRead = 1u << 30;

// The size the file says it has; it may grow meanwhile.
std::size_t ExpectedSize(HANDLE file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) && size.QuadPart > 0 ? static_cast<std::size_t>(size.QuadPart) : 0;
}

// What the open handle is: its type is looked at on the handle itself.
ReadStatus Classify(const ScopedHandle& file) {
    if (!file.IsOpen()) return ReadStatus::CannotOpen;  // a folder too: it is not opened as a file
    return file.IsDiskFile() ? ReadStatus::Done : ReadStatus::NotRegular;
}

}  // namespace

// Opened as ReadWholeFile opens a file, with the same sharing.
FileReader::FileReader(const std::string& path) : status_(ReadStatus::NotRegular) {
    if (IsDevicePath(path)) return;
    const HANDLE handle = OpenPath(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) {
        status_ = ReadStatus::CannotOpen;
        return;
    }
    file_ = OpenFile(FileHandleOf(handle));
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

// Other programs may read the file while it is read, but not write it; a program that holds it open for
// writing makes the opening fail, as the sharing rules of Windows have it.
WholeFile ReadWholeFile(const std::string& path) {
    // A device such as CON would wait for typing, a pipe for its writer; opening a pipe would take its place.
    if (IsDevicePath(path)) return {ReadStatus::NotRegular, {}};
    const ScopedHandle file(OpenPath(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    const ReadStatus kind = Classify(file);
    if (kind != ReadStatus::Done) return {kind, {}};
    // Read straight into the result, one byte more than expected so the end shows without growing it.
    std::string bytes(ExpectedSize(file.Get()) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2 + kChunk);
        const DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - done, kLargestRead));
        DWORD got = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, wanted, &got, nullptr)) return {ReadStatus::CannotOpen, {}};
        if (got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return {ReadStatus::Done, std::move(bytes)};
}
