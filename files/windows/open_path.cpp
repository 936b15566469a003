/*
 * Opens UTF-8 paths in their system form, and spots device names by their full path.
 */
#include "files/windows/open_path.h"

#include "files/windows/full_path.h"
#include "files/windows/wide_text.h"

HANDLE OpenPath(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    const std::wstring wide = SystemPathOf(path);
    // Text that is not UTF-8 gives an empty path and is refused here.
    if (wide.empty()) return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

bool IsDevicePath(const std::string& path) { return FullPathOf(WideOf(path)).rfind(L"\\\\.\\", 0) == 0; }
