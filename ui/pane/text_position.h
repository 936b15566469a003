#pragma once

#include <compare>
#include <utility>

// A place in the lines of a text pane: a line and a column, the number of characters before it in that
// line. One byte of a line is one character, so a column is also a byte offset.
struct TextPosition {
    int line = 0;
    int column = 0;

    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

// The two positions in text order, the first first.
inline std::pair<TextPosition, TextPosition> Ordered(TextPosition a, TextPosition b) {
    return b < a ? std::pair{b, a} : std::pair{a, b};
}
