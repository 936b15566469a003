#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lines/room.h"

// One number per line, in line order, with two marks, in 4 bytes a line: the lines go in blocks of kBlock, and a
// place in the buffer is kept as its distance from its block's base, so a buffer of any size takes 4 bytes a line
// while each block of lines spans less than 1 GiB. A slot's number is kept as it is. A number that does not fit
// (a block spanning 1 GiB or more, a slot numbered 2^30 or more) moves every place to 8 bytes.
class LinePlaces {
public:
    // The number is a slot's rather than a place in the buffer.
    static constexpr std::uint64_t kApart = std::uint64_t{1} << 63;
    // The line ends at its first break: the line after it is not the one that followed it in the buffer.
    static constexpr std::uint64_t kEndsAtBreak = std::uint64_t{1} << 62;
    static constexpr std::uint64_t kNumber = kEndsAtBreak - 1;

    std::size_t Size() const { return wide_ ? wide_places_.size() : narrow_.size(); }
    // What each place takes: 4 bytes, or 8 once one did not fit.
    std::size_t BytesEach() const { return wide_ ? sizeof(std::uint64_t) : sizeof(std::uint32_t); }
    std::uint64_t Get(std::size_t index) const {
        if (wide_) return wide_places_[index];
        const std::uint32_t place = narrow_[index];
        if (place & kNarrowApart) return (place & kNarrowNumber) | kApart;
        return ((place & kNarrowNumber) + bases_[index / kBlock]) | (place & kNarrowEndsAtBreak ? kEndsAtBreak : 0);
    }
    // Each may take memory, and changes nothing when it cannot.
    void Set(std::size_t index, std::uint64_t place);
    // Inline, as a load appends the place of every line of the file: a place in the buffer within its block, in
    // room made for it, is the one case worked out here.
    void Append(std::uint64_t place) {
        const std::size_t index = narrow_.size();
        if (!wide_ && index % kBlock != 0 && index < narrow_.capacity() && !(place & (kApart | kEndsAtBreak))) {
            const std::uint64_t offset = place - bases_[index / kBlock];
            if (place >= bases_[index / kBlock] && offset <= kNarrowNumber) {
                narrow_.push_back(static_cast<std::uint32_t>(offset));
                return;
            }
        }
        AppendAny(place);
    }
    void Erase(std::size_t index);
    // Makes room for count places in all, given the advice when it is new.
    void Reserve(std::size_t count, RoomAdvice advice = nullptr);
    void Clear();

private:
    static constexpr std::size_t kBlock = 4096;
    static constexpr std::uint32_t kNarrowApart = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kNarrowEndsAtBreak = std::uint32_t{1} << 30;
    static constexpr std::uint32_t kNarrowNumber = kNarrowEndsAtBreak - 1;

    // Whether the place fits in 4 bytes at index, whose block has its base.
    bool FitsNarrow(std::size_t index, std::uint64_t place) const {
        const std::uint64_t number = place & kNumber;
        if (place & kApart) return number <= kNarrowNumber;
        const std::uint64_t base = bases_[index / kBlock];
        return number >= base && number - base <= kNarrowNumber;
    }
    std::uint32_t Narrow(std::size_t index, std::uint64_t place) const {
        const std::uint64_t number = place & kNumber;
        if (place & kApart) return static_cast<std::uint32_t>(number) | kNarrowApart;
        return static_cast<std::uint32_t>(number - bases_[index / kBlock]) |
               (place & kEndsAtBreak ? kNarrowEndsAtBreak : 0);
    }
    // Gives the block that starts at index with this place its base: the place itself when it is in the buffer,
    // else the last place in the buffer before it, as the places in the buffer only grow along the lines.
    void StartBlock(std::size_t index, std::uint64_t place);
    // Moves to 8 bytes a place.
    void Widen();
    void AppendAny(std::uint64_t place);

    template <typename Place>
    using Places = std::vector<Place, RoomAllocator<Place>>;

    bool wide_ = false;
    Places<std::uint32_t> narrow_;
    std::vector<std::uint64_t> bases_;  // one for each block begun
    Places<std::uint64_t> wide_places_;
};
