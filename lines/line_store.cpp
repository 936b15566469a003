#include "lines/line_store.h"

#include <new>
#include <utility>

#include "lines/line_starts.h"

namespace {

// Room for a place at every byte, the most lines the bytes can hold, of which only the places found are ever
// written: the pages of room never written take no memory, so the places fill in one block, never copied to a
// larger one, and loading holds no more than the lines it ends with. Where even that room cannot be had, the
// lines are counted first, in a pass of their own, and room is made for that many: still one block, filled once.
void ReserveOnce(LinePlaces& places, std::string_view bytes, RoomAdvice advice) {
    try {
        places.Reserve(bytes.size(), advice);
        return;
    } catch (const std::bad_alloc&) {
    }
    std::size_t count = 0;
    ForEachLineStart(bytes, NulByte::IsData, [&](std::size_t) { ++count; });
    places.Reserve(count, advice);
}

}  // namespace

bool LineStore::Adopt(Bytes&& bytes, NulByte nul, RoomAdvice advice) {
    LinePlaces places;
    ReserveOnce(places, bytes.View(), advice);
    if (!ForEachLineStart(bytes.View(), nul, [&](std::size_t start) { places.Append(start); })) return false;
    Keep(std::move(bytes), std::move(places));
    return true;
}

// Both are shared before either is kept, so that a failed allocation leaves the lines as they were, and the
// bytes still the caller's.
void LineStore::Keep(Bytes&& buffer, LinePlaces places) {
    auto sharedPlaces = std::make_shared<LinePlaces>(std::move(places));
    buffer_ = std::make_shared<const Bytes>(std::move(buffer));
    places_ = std::move(sharedPlaces);
    apart_.clear();
}

namespace {

bool HoldsBreak(const std::string& line) { return line.find_first_of("\r\n") != std::string::npos; }

}  // namespace

// A line that holds a CR or a LF of its own is held apart: in the buffer, a line whose next one is deleted is
// cut at its first break, which would cut such a line short.
void LineStore::AdoptLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        if (!HoldsBreak(line)) size += line.size() + 2;
    Bytes buffer = Bytes::WithRoom(size);
    LinePlaces places;
    places.Reserve(lines.size());
    std::deque<ApartLine> apart;
    for (const std::string& line : lines) {
        if (HoldsBreak(line)) {
            apart.push_back({line, buffer.Size()});
            places.Append((apart.size() - 1) | LinePlaces::kApart);
            continue;
        }
        places.Append(buffer.Size());
        line.copy(buffer.Room(), line.size());
        buffer.Used(line.size());
        buffer.Room()[0] = '\r';
        buffer.Room()[1] = '\n';
        buffer.Used(2);
    }
    Keep(std::move(buffer), std::move(places));
    apart_ = std::move(apart);
}

// A change copies the places before it touches them, so a copy of the store never sees it; a failed copy
// changes nothing.
LinePlaces& LineStore::OwnPlaces() {
    if (!places_)
        places_ = std::make_shared<LinePlaces>();
    else if (places_.use_count() > 1)
        places_ = std::make_shared<LinePlaces>(*places_);
    return *places_;
}

// Each change takes the memory it needs before it records anything, so that a failed allocation leaves the
// lines as they were.
std::uint64_t LineStore::NewSlot(std::string line, std::uint64_t follows) {
    apart_.push_back({std::move(line), follows});
    return (apart_.size() - 1) | LinePlaces::kApart;
}

void LineStore::Replace(int index, std::string line) {
    const auto at = static_cast<std::size_t>(index);
    LinePlaces& places = OwnPlaces();
    const std::uint64_t place = places.Get(at);
    // A slot is its own: rewriting it again takes no new one.
    if (place & LinePlaces::kApart) {
        apart_[place & LinePlaces::kNumber].line = std::move(line);
        return;
    }
    const std::uint64_t slot = NewSlot(std::move(line), place & LinePlaces::kNumber);
    try {
        places.Set(at, slot);
    } catch (...) {
        apart_.pop_back();
        throw;
    }
}

void LineStore::Append(std::string line) {
    LinePlaces& places = OwnPlaces();
    // Only the last line can be before it, and that one, if it is in the buffer, ends the buffer.
    const std::uint64_t slot = NewSlot(std::move(line), Buffer().size());
    try {
        places.Append(slot);
    } catch (...) {
        apart_.pop_back();
        throw;
    }
}

void LineStore::Erase(int index) {
    const auto at = static_cast<std::size_t>(index);
    LinePlaces& places = OwnPlaces();
    // The line before, if it is in the buffer, would end where the line after starts: it is marked to end at its
    // first break instead, which takes no memory.
    if (at > 0 && !(places.Get(at - 1) & LinePlaces::kApart))
        places.Set(at - 1, places.Get(at - 1) | LinePlaces::kEndsAtBreak);
    const std::uint64_t place = places.Get(at);
    // The slot stays, empty, so that no other line's slot number changes.
    if (place & LinePlaces::kApart) std::string().swap(apart_[place & LinePlaces::kNumber].line);
    places.Erase(at);
}

void LineStore::Clear() {
    buffer_.reset();
    places_.reset();
    apart_.clear();
}
