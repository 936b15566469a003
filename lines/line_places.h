#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lines/room.h"

// One number per line, in line order, with two marks: 4 bytes a line while every number is under 2^30 (a
// buffer under 1 GiB), 8 bytes once one is not.
class LinePlaces {
public:
    // The number is a slot's rather than a place in the buffer.
    static constexpr std::uint64_t kApart = std::uint64_t{1} << 63;
    // The line ends at its first break: the line after it is not the one that followed it in the buffer.
    static constexpr std::uint64_t kEndsAtBreak = std::uint64_t{1} << 62;
    static constexpr std::uint64_t kNumber = kEndsAtBreak - 1;

    std::size_t Size() const { return wide_ ? wide_places_.size() : narrow_.size(); }
    std::uint64_t Get(std::size_t index) const {
        if (wide_) return wide_places_[index];
        const std::uint32_t place = narrow_[index];
        return (place & kNarrowNumber) | (place & kNarrowApart ? kApart : 0) |
               (place & kNarrowEndsAtBreak ? kEndsAtBreak : 0);
    }
    // Each may take memory, and changes nothing when it cannot.
    void Set(std::size_t index, std::uint64_t place);
    // Inline, as a load appends the place of every line of the file.
    void Append(std::uint64_t place) {
        if (!wide_ && FitsNarrow(place))
            narrow_.push_back(Narrow(place));
        else
            AppendWide(place);
    }
    void Erase(std::size_t index);
    // Makes room for count places in all, each under limit, given the advice when it is new.
    void Reserve(std::size_t count, std::uint64_t limit, RoomAdvice advice = nullptr);
    void Clear();

private:
    static constexpr std::uint32_t kNarrowApart = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kNarrowEndsAtBreak = std::uint32_t{1} << 30;
    static constexpr std::uint32_t kNarrowNumber = kNarrowEndsAtBreak - 1;
    static bool FitsNarrow(std::uint64_t place) { return (place & kNumber) <= kNarrowNumber; }
    static std::uint32_t Narrow(std::uint64_t place) {
        return static_cast<std::uint32_t>(place & kNumber) | (place & kApart ? kNarrowApart : 0) |
               (place & kEndsAtBreak ? kNarrowEndsAtBreak : 0);
    }
    // Moves to 8 bytes a place.
    void Widen();
    void AppendWide(std::uint64_t place);

    template <typename Place>
    using Places = std::vector<Place, RoomAllocator<Place>>;

    bool wide_ = false;
    Places<std::uint32_t> narrow_;
    Places<std::uint64_t> wide_places_;
};
