#include "ui/pane/caret_moves.h"

#include <algorithm>
#include <climits>

#include "ui/pane/pane_words.h"

namespace {

int LastLine(const TStrings& lines) { return std::max(0, lines.Count() - 1); }

std::string_view LineAt(const TStrings& lines, int line) {
    return line < lines.Count() ? lines.Strings(line) : std::string_view();
}

// The same column on another line, as far as that line reaches.
TextPosition OnLine(const TStrings& lines, int line, int column) {
    line = std::clamp(line, 0, LastLine(lines));
    return {line, std::min(column, LineLength(lines, line))};
}

TextPosition NextChar(const TStrings& lines, TextPosition from) {
    // At a line's end the caret wraps to the next line's start; at the document's end it stays
    // where it is.
    if (from.column < LineLength(lines, from.line)) return {from.line, from.column + 1};
    return from.line < LastLine(lines) ? TextPosition{from.line + 1, 0} : from;
}

TextPosition PreviousChar(const TStrings& lines, TextPosition from) {
    if (from.column > 0) return {from.line, from.column - 1};
    return from.line > 0 ? TextPosition{from.line - 1, LineLength(lines, from.line - 1)} : from;
}

TextPosition NextWord(const TStrings& lines, TextPosition from) {
    // At a line's end a word move acts as a character move, crossing to the next line.
    if (from.column >= LineLength(lines, from.line)) return NextChar(lines, from);
    return {from.line, NextWordStart(LineAt(lines, from.line), from.column)};
}

TextPosition PreviousWord(const TStrings& lines, TextPosition from) {
    if (from.column == 0) return PreviousChar(lines, from);
    return {from.line, PreviousWordStart(LineAt(lines, from.line), from.column)};
}

}  // namespace

// Any line out of range, including every line of an empty list, counts as length 0, so callers may
// ask past the end.
int LineLength(const TStrings& lines, int line) {
    if (line < 0 || line >= lines.Count()) return 0;
    // Columns are ints; a line longer than that is shown as far as they reach.
    return static_cast<int>(std::min<std::size_t>(lines.Strings(line).size(), INT_MAX));
}

TextPosition EndOf(const TStrings& lines) { return {LastLine(lines), LineLength(lines, LastLine(lines))}; }

TextPosition Clamped(const TStrings& lines, TextPosition position) {
    return OnLine(lines, position.line, std::max(0, position.column));
}

TextPosition Moved(const TStrings& lines, TextPosition from, CaretMove move, int column, int pageRows) {
    switch (move) {
    case CaretMove::NextChar: return NextChar(lines, from);
    case CaretMove::PreviousChar: return PreviousChar(lines, from);
    case CaretMove::NextWord: return NextWord(lines, from);
    case CaretMove::PreviousWord: return PreviousWord(lines, from);
    // Line and page moves use the remembered column rather than from.column, so a caret passing a
    // short line returns to its column on a longer one.
    case CaretMove::NextLine: return OnLine(lines, from.line + 1, column);
    case CaretMove::PreviousLine: return OnLine(lines, from.line - 1, column);
    case CaretMove::NextPage: return OnLine(lines, from.line + pageRows, column);
    case CaretMove::PreviousPage: return OnLine(lines, from.line - pageRows, column);
    case CaretMove::StartOfLine: return {from.line, 0};
    case CaretMove::EndOfLine: return {from.line, LineLength(lines, from.line)};
    case CaretMove::StartOfDocument: return {};
    case CaretMove::EndOfDocument: return EndOf(lines);
    }
    // Reached only for a value outside the enumerators; in that case the caret stays where it was.
    return from;
}
