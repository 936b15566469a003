#include "lines/line_places.h"

void LinePlaces::Set(std::size_t index, std::uint64_t place) {
    if (!wide_ && !FitsNarrow(index, place)) Widen();
    if (wide_)
        wide_places_[index] = place;
    else
        narrow_[index] = Narrow(index, place);
}

void LinePlaces::AppendAny(std::uint64_t place) {
    if (!wide_) {
        const std::size_t index = narrow_.size();
        if (index % kBlock == 0) StartBlock(index, place);
        if (FitsNarrow(index, place)) {
            narrow_.push_back(Narrow(index, place));
            return;
        }
        Widen();
    }
    wide_places_.push_back(place);
}

// A block's base, once given, stays while the block has lines; a block left without lines takes a new one.
void LinePlaces::StartBlock(std::size_t index, std::uint64_t place) {
    const std::size_t block = index / kBlock;
    std::uint64_t base = 0;
    if (!(place & kApart))
        base = place & kNumber;
    else if (index > 0 && !(Get(index - 1) & kApart))
        base = Get(index - 1) & kNumber;
    else if (block > 0)
        base = bases_[block - 1];
    if (bases_.size() > block)
        bases_[block] = base;
    else
        bases_.push_back(base);
}

// The lines after index each move one place back, and the first line of each block after index's into the block
// before, whose base it is then kept from: that one is checked first, so that nothing changes when it does not fit.
void LinePlaces::Erase(std::size_t index) {
    if (!wide_) {
        for (std::size_t moved = (index / kBlock + 1) * kBlock; moved < narrow_.size(); moved += kBlock)
            if (!FitsNarrow(moved - 1, Get(moved))) {
                Widen();
                break;
            }
    }
    if (wide_) {
        wide_places_.erase(wide_places_.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    std::vector<std::uint64_t> moving;
    for (std::size_t moved = (index / kBlock + 1) * kBlock; moved < narrow_.size(); moved += kBlock)
        moving.push_back(Get(moved));
    narrow_.erase(narrow_.begin() + static_cast<std::ptrdiff_t>(index));
    std::size_t at = (index / kBlock + 1) * kBlock - 1;
    for (const std::uint64_t place : moving) {
        narrow_[at] = Narrow(at, place);
        at += kBlock;
    }
}

namespace {

template <typename Places>
void ReserveAdvised(Places& places, std::size_t count, RoomAdvice advice) {
    const auto before = places.capacity();
    places.reserve(count);
    if (advice && places.capacity() != before)
        advice(reinterpret_cast<char*>(places.data()), places.capacity() * sizeof(places[0]));
}

}  // namespace

void LinePlaces::Reserve(std::size_t count, RoomAdvice advice) {
    if (wide_) {
        ReserveAdvised(wide_places_, count, advice);
        return;
    }
    bases_.reserve((count + kBlock - 1) / kBlock);
    ReserveAdvised(narrow_, count, advice);
}

void LinePlaces::Clear() {
    wide_ = false;
    narrow_ = {};
    bases_ = {};
    wide_places_ = {};
}

void LinePlaces::Widen() {
    Places<std::uint64_t> wide;
    wide.reserve(narrow_.size() + 1);
    for (std::size_t i = 0; i < narrow_.size(); ++i) wide.push_back(Get(i));
    wide_places_ = std::move(wide);
    narrow_ = {};
    bases_ = {};
    wide_ = true;
}
