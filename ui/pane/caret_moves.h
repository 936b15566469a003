#pragma once

#include "lines/line_list.h"
#include "ui/pane/text_position.h"

// The ways the caret moves by keyboard, over the lines of a text pane.
enum class CaretMove {
    NextChar,
    PreviousChar,
    NextWord,
    PreviousWord,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    StartOfLine,
    EndOfLine,
    StartOfDocument,
    EndOfDocument,
};

// The length of a line as a column; 0 for the one line of an empty list.
int LineLength(const TStrings& lines, int line);

// The last position of the lines: the end of the last line.
TextPosition EndOf(const TStrings& lines);

// The position clamped into the lines.
TextPosition Clamped(const TStrings& lines, TextPosition position);

// Where the caret goes from `from`. Moves across lines keep `column` where the line is long enough, so
// passing a short line does not lose the column the caret came from; a page is `pageRows` lines.
TextPosition Moved(const TStrings& lines, TextPosition from, CaretMove move, int column, int pageRows);
