/*
 * Splits a line into runs by KindOf and moves across them. RunAt finds the run around a column,
 * while NextWordStart and PreviousWordStart step over one run and the blanks beside it. Columns
 * past the end are clamped to the line's length.
 */
#include "ui/pane/pane_words.h"

#include "ui/pane/windows1252.h"

namespace {

enum class Kind { Word, Blank, Other };

Kind KindOf(char byte) {
    if (byte == ' ' || byte == '\t') return Kind::Blank;
    // Decoding through Windows-1252 makes its accented letters word characters.
    const QChar c = DecodeWindows1252(static_cast<unsigned char>(byte));
    return c.isLetterOrNumber() || c == u'_' ? Kind::Word : Kind::Other;
}

int Size(std::string_view line) { return static_cast<int>(line.size()); }

// The end of the run that starts at column.
int RunEnd(std::string_view line, int column) {
    const Kind kind = KindOf(line[static_cast<std::size_t>(column)]);
    // An Other byte is a run by itself, so "+-" gives two runs.
    if (kind == Kind::Other) return column + 1;
    int end = column + 1;
    while (end < Size(line) && KindOf(line[static_cast<std::size_t>(end)]) == kind) ++end;
    return end;
}

// The start of the run that ends at column.
int RunStart(std::string_view line, int column) {
    const Kind kind = KindOf(line[static_cast<std::size_t>(column - 1)]);
    if (kind == Kind::Other) return column - 1;
    int start = column - 1;
    while (start > 0 && KindOf(line[static_cast<std::size_t>(start - 1)]) == kind) --start;
    return start;
}

}  // namespace

CharRun RunAt(std::string_view line, int column) {
    if (line.empty()) return {};
    // At the end of the line, the last character's run is taken: in "ab  c", column 5 gives {4,5},
    // and column 2 gives the blank run {2,4}.
    const int at = column >= Size(line) ? Size(line) - 1 : column;
    return {RunStart(line, at + 1), RunEnd(line, at)};
}

int NextWordStart(std::string_view line, int column) {
    if (column >= Size(line)) return Size(line);
    // In "ab  c", from column 0 RunEnd gives 2, and skipping the blanks leads to 4.
    int next = RunEnd(line, column);
    while (next < Size(line) && KindOf(line[static_cast<std::size_t>(next)]) == Kind::Blank) ++next;
    return next;
}

int PreviousWordStart(std::string_view line, int column) {
    int previous = column > Size(line) ? Size(line) : column;
    while (previous > 0 && KindOf(line[static_cast<std::size_t>(previous - 1)]) == Kind::Blank) --previous;
    // Back from 4, the blanks lead to 2, and RunStart then gives 0.
    return previous > 0 ? RunStart(line, previous) : 0;
}
