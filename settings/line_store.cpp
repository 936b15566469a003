#include "settings/line_store.h"

#include <utility>

void LineStore::Adopt(Bytes bytes) {
    places_ = SplitLineSpans(bytes.View());
    buffer_ = std::move(bytes);
    apart_.clear();
}

void LineStore::AdoptLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size();
    Bytes buffer = Bytes::WithRoom(size);
    std::vector<LineSpan> places;
    places.reserve(lines.size());
    for (const std::string& line : lines) {
        places.push_back({buffer.Size(), line.size()});
        line.copy(buffer.Room(), line.size());
        buffer.Used(line.size());
    }
    buffer_ = std::move(buffer);
    places_ = std::move(places);
    apart_.clear();
}

// Each change takes the memory it needs before it records anything, so that a failed allocation leaves the
// lines as they were.
void LineStore::Replace(int index, std::string line) {
    LineSpan& place = places_[static_cast<std::size_t>(index)];
    const std::size_t size = line.size();
    if (place.begin & kApart) {
        // Its slot is its own: rewriting it again takes no new one.
        apart_[place.begin & ~kApart] = std::move(line);
    } else {
        apart_.push_back(std::move(line));
        place.begin = (apart_.size() - 1) | kApart;
    }
    place.size = size;
}

void LineStore::Append(std::string line) {
    apart_.push_back(std::move(line));
    try {
        places_.push_back({(apart_.size() - 1) | kApart, apart_.back().size()});
    } catch (...) {
        apart_.pop_back();
        throw;
    }
}

void LineStore::Erase(int index) {
    const auto place = places_.begin() + index;
    // The slot stays, empty, so that no other line's slot number changes.
    if (place->begin & kApart) std::string().swap(apart_[place->begin & ~kApart]);
    places_.erase(place);
}

void LineStore::Clear() {
    buffer_ = Bytes();
    places_ = std::vector<LineSpan>();
    apart_.clear();
}
