#include "lines/line_places.h"

void LinePlaces::Set(std::size_t index, std::uint64_t place) {
    if (!wide_ && !FitsNarrow(place)) Widen();
    if (wide_)
        wide_places_[index] = place;
    else
        narrow_[index] = Narrow(place);
}

void LinePlaces::AppendWide(std::uint64_t place) {
    if (!wide_) Widen();
    wide_places_.push_back(place);
}

void LinePlaces::Erase(std::size_t index) {
    if (wide_)
        wide_places_.erase(wide_places_.begin() + static_cast<std::ptrdiff_t>(index));
    else
        narrow_.erase(narrow_.begin() + static_cast<std::ptrdiff_t>(index));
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

void LinePlaces::Reserve(std::size_t count, std::uint64_t limit, RoomAdvice advice) {
    if (!wide_ && !FitsNarrow(limit)) Widen();
    if (wide_)
        ReserveAdvised(wide_places_, count, advice);
    else
        ReserveAdvised(narrow_, count, advice);
}

void LinePlaces::Clear() {
    wide_ = false;
    narrow_ = {};
    wide_places_ = {};
}

void LinePlaces::Widen() {
    Places<std::uint64_t> wide;
    wide.reserve(narrow_.size() + 1);
    for (std::size_t i = 0; i < narrow_.size(); ++i) wide.push_back(Get(i));
    wide_places_ = std::move(wide);
    narrow_ = {};
    wide_ = true;
}
