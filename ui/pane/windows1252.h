#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

#include "lines/line_list.h"

// Display decoding of the document's 8-bit text. The lines stay bytes; only the panes show them as
// Windows-1252 (the ANSI code page the engine's ini files are written in). The five bytes that code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) show as the C1 control of the same number, as Windows does.

// One byte as a character.
QChar DecodeWindows1252(unsigned char byte);

// One line's bytes as text.
QString DecodeWindows1252(std::string_view bytes);
// Decodes bytes into out, which has room for one character a byte; where the characters end.
QChar* DecodeWindows1252Into(QChar* out, std::string_view bytes);

// The same characters in UTF-8, written straight from the bytes with no text between: the size they take, and
// the writing into out, which has room for that size; where they end.
std::size_t Utf8SizeOfWindows1252(std::string_view bytes);
char* EncodeWindows1252AsUtf8(char* out, std::string_view bytes);

// Every line, joined by '\n' into one text: the whole document in one allocation.
QString DecodeWindows1252Lines(const TStrings& lines);
