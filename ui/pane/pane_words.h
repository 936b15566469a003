#pragma once

#include <string_view>

// Words in one line of 8-bit text, as double-click, Ctrl+arrow and screen readers see them. A line is made of
// runs of one kind: word characters (letters and digits of Windows-1252, and "_"), blanks (space, tab), and
// everything else, where each character stands alone.

// A run of characters: [start, end).
struct CharRun {
    int start = 0;
    int end = 0;
};

// The run that holds the character at column, or the one before it at the end of the line; empty for an
// empty line.
CharRun RunAt(std::string_view line, int column);

// Where Ctrl+Right goes: past the run at column and the blanks after it; the line's length at its end.
int NextWordStart(std::string_view line, int column);

// Where Ctrl+Left goes: back over blanks, then to the start of the run before; 0 at the start.
int PreviousWordStart(std::string_view line, int column);
