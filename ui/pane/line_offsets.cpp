/*
 * Keeps starts_, the offset of each line in the lines joined by "\n", plus one entry past the end.
 * Build fills it, the Line methods shift the later entries after an edit, and OffsetOf and
 * PositionOf convert by clamping and binary search.
 */
#include "ui/pane/line_offsets.h"

#include <algorithm>

void LineOffsets::Build(const TStrings& lines) {
    starts_.assign(1, 0);
    starts_.reserve(static_cast<std::size_t>(lines.Count()) + 1);
    for (int i = 0; i < lines.Count(); ++i)
        starts_.push_back(starts_.back() + static_cast<std::int64_t>(lines.Strings(i).size()) + 1);
    // An empty list reads as the empty text, as does a list of one empty line.
    if (lines.Count() == 0) starts_.push_back(1);
}

std::int64_t LineOffsets::OffsetOf(TextPosition position) const {
    // A column past the line's end is held at its "\n": lines "ab" and "c" give starts {0,3,5},
    // and {0,7} maps to min(7, 2) = 2.
    const auto line = static_cast<std::size_t>(std::clamp(position.line, 0, static_cast<int>(starts_.size()) - 2));
    return std::min(starts_[line] + position.column, starts_[line + 1] - 1);
}

TextPosition LineOffsets::PositionOf(std::int64_t offset) const {
    offset = std::clamp<std::int64_t>(offset, 0, Length());
    // The last start at or before offset.
    const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, offset);
    const auto line = static_cast<int>(after - starts_.begin()) - 1;
    return {line, static_cast<int>(offset - starts_[static_cast<std::size_t>(line)])};
}

std::int64_t LineOffsets::LineSize(int line) const {
    return starts_[static_cast<std::size_t>(line) + 1] - starts_[static_cast<std::size_t>(line)] - 1;
}

void LineOffsets::LineResized(int line, std::int64_t size) {
    // Reads the old size, so it runs before starts_ changes.
    const std::int64_t shift = size - LineSize(line);
    for (auto it = starts_.begin() + line + 1; it != starts_.end(); ++it) *it += shift;
}

void LineOffsets::LineAppended(std::int64_t size) { starts_.push_back(starts_.back() + size + 1); }

void LineOffsets::LineRemoved(int line) {
    const std::int64_t shift = LineSize(line) + 1;
    starts_.erase(starts_.begin() + line + 1);
    for (auto it = starts_.begin() + line + 1; it != starts_.end(); ++it) *it -= shift;
}
