#include "files/options_text.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "files/windows/wide_text.h"

namespace {

// UTF-8's byte order mark. No folder written in an ANSI code page starts with these bytes (a path starts
// with a drive letter or a backslash), so a file that has them cannot be an older one.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The text in the ANSI code page, or nothing when a character has no place there: the system would put a
// look-alike or a question mark in its place, and the folder would no longer be the same.
std::optional<std::string> InAnsiCodePage(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL lost = FALSE;
    // Where the ANSI code page is UTF-8 itself, every character fits and the system refuses the check.
    BOOL* check = GetACP() == CP_UTF8 ? nullptr : &lost;
    const DWORD flags = check ? WC_NO_BEST_FIT_CHARS : 0;
    const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, check);
    if (length <= 0 || lost) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, nullptr, check);
    return ansi;
}

std::wstring FromAnsiCodePage(const std::string& ansi) {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
    return wide;
}

}  // namespace

// The ANSI code page, as every Options.ini so far; a folder that cannot be written so is written as UTF-8
// after a byte order mark.
std::string OptionsBytesOf(const std::string& text) {
    const std::wstring wide = WideOf(text);
    const std::optional<std::string> ansi = wide.empty() == text.empty() ? InAnsiCodePage(wide) : std::nullopt;
    return ansi ? *ansi : std::string(kUtf8Mark) + text;
}

std::string OptionsTextOf(const std::string& bytes) {
    if (bytes.rfind(kUtf8Mark, 0) == 0) return bytes.substr(kUtf8Mark.size());
    return Utf8Of(FromAnsiCodePage(bytes));
}
