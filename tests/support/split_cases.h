#pragma once

#include <string>
#include <vector>

// Bytes with every kind of line end, the lines they split into, and the text those lines give back. The
// line list's own tests and its file round trips share them.
struct SplitCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
    std::string written;  // the text the lines give back
};

inline const SplitCase kSplitCases[] = {
    {"empty", "", {}, ""},
    {"lone CR LF", "\r\n", {""}, "\r\n"},
    {"CR LF", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
    {"LF", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"CR", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
    {"LF CR", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"CR CR", "a\r\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"no final break", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"blank lines kept", "\n\n x \t\n", {"", "", " x \t"}, "\r\n\r\n x \t\r\n"},
    {"high bytes kept", "\xE9t\xE9=\x80\xFF\n", {"\xE9t\xE9=\x80\xFF"}, "\xE9t\xE9=\x80\xFF\r\n"},
};
