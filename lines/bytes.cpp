/*
 * Builds, fills and grows Bytes: each buffer comes from AllocateRoom, and its capacity lives in
 * the RoomOf deleter, where Capacity reads it.
 */
#include "lines/bytes.h"

#include <cstring>
#include <utility>

Bytes::Bytes(std::string_view bytes) : Bytes(WithRoom(bytes.size())) {
    if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
    size_ = bytes.size();
}

Bytes Bytes::WithRoom(std::size_t capacity) {
    Bytes bytes;
    bytes.data_ = std::unique_ptr<char[], RoomOf>(static_cast<char*>(AllocateRoom(capacity)), RoomOf{capacity});
    return bytes;
}

void Bytes::Grow(std::size_t capacity) {
    if (capacity <= Capacity()) return;
    // Growing copies only the size_ bytes already used, and the move hands the old room to its
    // deleter.
    Bytes larger = WithRoom(capacity);
    if (size_ > 0) std::memcpy(larger.data_.get(), data_.get(), size_);
    larger.size_ = size_;
    *this = std::move(larger);
}
