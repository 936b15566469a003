#include "files/platform.h"

#include <windows.h>

#include "files/windows/wide_text.h"

// The user's locale writes the date by a Windows date picture (d, dd, ddd, dddd, M ... MMMM, y ... yyyyy, g,
// 'quoted text'), as the regional settings give the short date: names, eras and the locale's calendar as
// Windows writes them.
std::string SystemPlatform::FormatDate(const LocalDateTime& when, const std::string& format) const {
    SYSTEMTIME day{};
    day.wYear = static_cast<WORD>(when.year);
    day.wMonth = static_cast<WORD>(when.month);
    day.wDay = static_cast<WORD>(when.day);
    const std::wstring picture = WideOf(format);
    const wchar_t* pattern = picture.empty() ? nullptr : picture.c_str();
    const int length = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, pattern, nullptr, 0, nullptr);
    if (length <= 1) return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &day, pattern, text.data(), length, nullptr);
    text.resize(static_cast<std::size_t>(length - 1));  // without the closing NUL
    return Utf8Of(text);
}
