#pragma once

#include <cstdint>
#include <vector>

#include "lines/line_list.h"
#include "ui/pane/text_position.h"

// Where each line starts in the text as a screen reader reads it: the lines joined by "\n", one character
// per byte. Built on demand (only while a screen reader asks) and kept in step with each change.
class LineOffsets {
public:
    bool Built() const { return !starts_.empty(); }
    void Build(const TStrings& lines);
    void Forget() { starts_.clear(); }

    // The number of characters of the whole text.
    std::int64_t Length() const { return starts_.back() - 1; }
    std::int64_t OffsetOf(TextPosition position) const;
    // The position of the character at offset, or of the end of its line for the "\n" after it.
    TextPosition PositionOf(std::int64_t offset) const;
    // The length of a line before it changed.
    std::int64_t LineSize(int line) const;

    void LineResized(int line, std::int64_t size);
    void LineAppended(std::int64_t size);
    void LineRemoved(int line);

private:
    // starts_[i] is where line i starts; one entry more, as if a line started after the last "\n".
    std::vector<std::int64_t> starts_;
};
