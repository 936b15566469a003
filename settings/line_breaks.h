#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where one line lies in a text: `size` bytes from `begin`, its line break not included.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t size = 0;
};

// Finds the lines of bytes in one pass: a line runs up to the next CR or LF or the end; after it one CR is
// passed over if it follows, then one LF if it follows. So CR LF, a lone CR and a lone LF each end one line,
// LF CR ends a line and then an empty one, and a break at the very end adds no empty line.
std::vector<LineSpan> SplitLineSpans(std::string_view bytes);
