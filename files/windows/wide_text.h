#pragma once

#include <string>

// The program holds paths as UTF-8; the wide Windows calls take UTF-16. These two are the only place where
// one becomes the other, at the edge of a system call.

// The UTF-16 form of a UTF-8 text; empty when the text is not UTF-8, which no call accepts as a path.
std::wstring WideOf(const std::string& utf8);

// The UTF-8 form of a UTF-16 text, as the system gave it.
std::string Utf8Of(const std::wstring& wide);
