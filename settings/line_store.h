#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "settings/bytes.h"
#include "settings/line_breaks.h"

// The lines of one text, stored once: the bytes as read stay whole in one buffer, with the place of every
// line in it, and a line written since is held apart in a slot of its own. So loading copies no line and
// rewriting a line touches that line alone. Indexes are checked by the caller.
class LineStore {
public:
    int Count() const { return static_cast<int>(places_.size()); }

    // The line's bytes, valid until the lines next change.
    std::string_view At(int index) const {
        const LineSpan place = places_[static_cast<std::size_t>(index)];
        if (place.begin & kApart) return apart_[place.begin & ~kApart];
        return buffer_.View().substr(place.begin, place.size);
    }

    // Makes the lines those of bytes, which the store keeps as its buffer.
    void Adopt(Bytes bytes);
    // Makes these the lines, kept end to end in a new buffer.
    void AdoptLines(const std::vector<std::string>& lines);
    void Replace(int index, std::string line);
    void Append(std::string line);
    void Erase(int index);
    void Clear();

private:
    // Set in a place's begin when the line is held apart; the rest of begin is then its slot.
    static constexpr std::size_t kApart = ~(~std::size_t{0} >> 1);

    Bytes buffer_;
    std::vector<LineSpan> places_;
    // A deque, so that adding a slot moves no other line's bytes.
    std::deque<std::string> apart_;
};
