#include "files/file_io.h"

#include <windows.h>

#include <algorithm>

#include "files/windows/handle.h"
#include "files/windows/full_path.h"

namespace {

// WriteFile takes a 32-bit count; a larger text goes in several writes.
constexpr std::size_t kLargestWrite = 1u << 30;

// Puts from in place of the existing file to. ReplaceFileW gives the new file the old one's attributes,
// security and creation time, as a rename on POSIX keeps what TakeOver gave the new file.
bool Replace(const std::wstring& from, const std::wstring& to) {
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    // These two leave the old file gone or renamed and the new one under its temporary name: finish the move.
    const DWORD error = GetLastError();
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) return false;
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

WriteResult FileIo::Write(FileHandle file, std::string_view bytes) {
    const DWORD size = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    DWORD written = 0;
    if (!WriteFile(HandleOf(file), bytes.data(), size, &written, nullptr) || written == 0) return {IoStatus::Failed, 0};
    return {IoStatus::Done, written};
}

IoStatus FileIo::Sync(FileHandle file) {
    if (FlushFileBuffers(HandleOf(file))) return IoStatus::Done;
    // A console or a pipe has nothing to flush.
    const DWORD error = GetLastError();
    return error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION ? IoStatus::Unsupported : IoStatus::Failed;
}

IoStatus FileIo::Rename(const std::string& from, const std::string& to) {
    const std::wstring source = SystemPathOf(from);
    const std::wstring target = SystemPathOf(to);
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return Replace(source, target) ? IoStatus::Done : IoStatus::Failed;
    // A new file: write-through makes the move itself last before the call returns.
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) ? IoStatus::Done : IoStatus::Failed;
}

IoStatus FileIo::RenameWithoutReplacing(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move never takes a name that is in use.
    if (MoveFileExW(SystemPathOf(from).c_str(), SystemPathOf(to).c_str(), MOVEFILE_WRITE_THROUGH)) return IoStatus::Done;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? IoStatus::Exists : IoStatus::Failed;
}

// The room is set aside as the file's allocation, and the file then grows to size where it was smaller.
IoStatus FileIo::Reserve(FileHandle file, std::uint64_t size) {
    if (size == 0) return IoStatus::Done;
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFileInformationByHandle(HandleOf(file), FileAllocationInfo, &allocation, sizeof allocation)) {
        const DWORD error = GetLastError();
        const bool unsupported = error == ERROR_INVALID_PARAMETER || error == ERROR_INVALID_FUNCTION ||
                                 error == ERROR_NOT_SUPPORTED || error == ERROR_CALL_NOT_IMPLEMENTED;
        return unsupported ? IoStatus::Unsupported : IoStatus::Failed;
    }
    LARGE_INTEGER current{};
    if (!GetFileSizeEx(HandleOf(file), &current)) return IoStatus::Failed;
    if (static_cast<std::uint64_t>(current.QuadPart) >= size) return IoStatus::Done;
    return SetSize(file, size);
}

IoStatus FileIo::SetSize(FileHandle file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return SetFileInformationByHandle(HandleOf(file), FileEndOfFileInfo, &end, sizeof end) ? IoStatus::Done
                                                                                         : IoStatus::Failed;
}

IoStatus FileIo::Rewind(FileHandle file) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(HandleOf(file), start, nullptr, FILE_BEGIN) ? IoStatus::Done : IoStatus::Failed;
}

// Windows has no signal for a file grown past a limit: a full disk is a failed write.
FileIo& SystemFileIo() {
    static FileIo io;
    return io;
}
