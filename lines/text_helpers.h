#pragma once

#include <string>
#include <string_view>

// Small text functions over 8-bit engine text (Windows-1252), byte for byte.

// Parses a whole decimal or hexadecimal ("$", "x", "X", "0x", "0X") integer after leading spaces, or gives fallback.
int StrToIntDef(std::string_view text, int fallback);

// Decimal digits of value, with "-" before a negative one and nothing else.
std::string IntToStr(int value);

// Compares two texts ignoring the letter case of Windows-1252; 0 when equal, otherwise the sign of the first difference.
int AnsiCompareText(std::string_view a, std::string_view b);
// The byte AnsiCompareText takes c for: two texts are equal to it when their bytes are, each taken so.
unsigned char FoldCase(unsigned char c);

// Gives the 1-based position of the last byte of text that is one of delimiters, or 0 when there is none.
int LastDelimiter(std::string_view delimiters, std::string_view text);

// Removes count bytes from text starting at the 1-based index; out-of-range index or count <= 0 leaves text alone.
void Delete(std::string& text, int index, int count);

// Cuts a path after its last separator, keeping the separator; a path without one becomes empty.
std::string PathFolder(std::string_view path, char separator);
