#pragma once

#include <string>

// Windows' wide calls refuse a path of MAX_PATH (260) characters or more, and a folder's of 248 or more,
// unless it comes in its long form: full, with backslashes only, after the prefix \\?\ (\\?\UNC\ for a
// share), which the system then takes as it stands. The program holds and shows every path in its usual
// form; the long form is made only at the call.

// The path the system makes of path (GetFullPathNameW): against the current folder when relative, "." and
// ".." steps resolved, '/' made '\', doubled separators folded. Empty when it cannot.
std::wstring FullPathOf(const std::wstring& path);

// full (a full path) in the form the wide calls take: its long form from 248 characters on; as it stands
// when shorter, or when it is in the long form or the device namespace (\\.\) already.
std::wstring LongFormOf(const std::wstring& full);

// A UTF-8 path as the wide calls take it: UTF-16, in its long form where its full path is that long. Empty
// when the text is not UTF-8.
std::wstring SystemPathOf(const std::string& utf8);
