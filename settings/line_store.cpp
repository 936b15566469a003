#include "settings/line_store.h"

#include <new>
#include <utility>

#include "settings/line_starts.h"

namespace {

// Room for a place at every byte, the most lines the bytes can hold, of which only the places found are ever
// written: the pages of room never written take no memory, so the places fill in one block, never copied to a
// larger one, and loading holds no more than the lines it ends with. Where even that room cannot be had, the
// places grow as they are found.
void ReserveForEveryByte(LinePlaces& places, std::size_t size) {
    try {
        places.Reserve(size, size);
    } catch (const std::bad_alloc&) {
        places.Reserve(0, size);
    }
}

}  // namespace

bool LineStore::Adopt(Bytes&& bytes, NulByte nul) {
    LinePlaces places;
    ReserveForEveryByte(places, bytes.Size());
    if (!ForEachLineStart(bytes.View(), nul, [&](std::size_t start) { places.Append(start); })) return false;
    buffer_ = std::move(bytes);
    places_ = std::move(places);
    apart_.clear();
    return true;
}

void LineStore::AdoptLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    Bytes buffer = Bytes::WithRoom(size);
    LinePlaces places;
    places.Reserve(lines.size(), size);
    for (const std::string& line : lines) {
        places.Append(buffer.Size());
        line.copy(buffer.Room(), line.size());
        buffer.Used(line.size());
        // A break of its own: the line may end with a CR or a LF of its own, which stays in the line.
        buffer.Room()[0] = '\r';
        buffer.Room()[1] = '\n';
        buffer.Used(2);
    }
    buffer_ = std::move(buffer);
    places_ = std::move(places);
    apart_.clear();
}

// Each change takes the memory it needs before it records anything, so that a failed allocation leaves the
// lines as they were.
std::uint64_t LineStore::NewSlot(std::string line, std::uint64_t follows) {
    apart_.push_back({std::move(line), follows});
    return (apart_.size() - 1) | LinePlaces::kApart;
}

void LineStore::Replace(int index, std::string line) {
    const auto at = static_cast<std::size_t>(index);
    const std::uint64_t place = places_.Get(at);
    // A slot is its own: rewriting it again takes no new one.
    if (place & LinePlaces::kApart) {
        apart_[place & LinePlaces::kNumber].line = std::move(line);
        return;
    }
    const std::uint64_t slot = NewSlot(std::move(line), place & LinePlaces::kNumber);
    try {
        places_.Set(at, slot);
    } catch (...) {
        apart_.pop_back();
        throw;
    }
}

void LineStore::Append(std::string line) {
    // Only the last line can be before it, and that one, if it is in the buffer, ends the buffer.
    const std::uint64_t slot = NewSlot(std::move(line), buffer_.Size());
    try {
        places_.Append(slot);
    } catch (...) {
        apart_.pop_back();
        throw;
    }
}

void LineStore::Erase(int index) {
    const auto at = static_cast<std::size_t>(index);
    // The line before, if it is in the buffer, would end where the line after starts: it is marked to end at its
    // first break instead, which takes no memory.
    if (at > 0 && !(places_.Get(at - 1) & LinePlaces::kApart))
        places_.Set(at - 1, places_.Get(at - 1) | LinePlaces::kEndsAtBreak);
    const std::uint64_t place = places_.Get(at);
    // The slot stays, empty, so that no other line's slot number changes.
    if (place & LinePlaces::kApart) std::string().swap(apart_[place & LinePlaces::kNumber].line);
    places_.Erase(at);
}

void LineStore::Clear() {
    buffer_ = Bytes();
    places_.Clear();
    apart_.clear();
}
