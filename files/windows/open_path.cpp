#include "files/windows/open_path.h"

#include "files/windows/wide_text.h"

HANDLE OpenPath(const std::string& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    const std::wstring wide = WideOf(path);
    if (wide.empty()) return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

bool IsDevicePath(const std::string& path) {
    const std::wstring wide = WideOf(path);
    if (wide.empty()) return false;
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return false;
    std::wstring full(size, L'\0');
    GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    return full.rfind(L"\\\\.\\", 0) == 0;
}
