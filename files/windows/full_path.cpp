#include "files/windows/full_path.h"

#include <windows.h>

#include "files/absolute_path.h"
#include "files/windows/wide_text.h"

namespace {

// The shortest path that a folder's calls (CreateDirectoryW) refuse: MAX_PATH less room for an 8.3 name.
constexpr std::size_t kShortestLongPath = MAX_PATH - 12;

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::wstring FullPathOf(const std::wstring& path) {
    if (path.empty()) return {};
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return {};
    full.resize(length);
    return full;
}

std::wstring LongFormOf(const std::wstring& full) {
    if (full.size() < kShortestLongPath || StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
    if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share\...
    return L"\\\\?\\" + full;
}

std::wstring SystemPathOf(const std::string& utf8) {
    const std::wstring wide = WideOf(utf8);
    // A short relative name may stand in a long current folder: the full path decides.
    const std::wstring full = FullPathOf(wide);
    return full.size() < kShortestLongPath ? wide : LongFormOf(full);
}

std::string AbsolutePath(const std::string& path) {
    const std::wstring full = FullPathOf(WideOf(path));
    return full.empty() ? path : Utf8Of(full);
}
