#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "lines/room.h"

// Bytes in memory whose room is not filled before it is used: a read fills it straight from the file, and
// nothing touches a large file's pages before the read does. Large rooms lie on large pages (lines/room.h).
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::string_view bytes);
    // A copy takes the bytes, not the room left after them.
    Bytes(const Bytes& other) : Bytes(other.View()) {}
    Bytes& operator=(const Bytes& other) {
        if (this != &other) *this = Bytes(other);
        return *this;
    }
    Bytes(Bytes&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {
        other.data_.get_deleter().bytes = 0;
    }
    Bytes& operator=(Bytes&& other) noexcept {
        if (this == &other) return *this;
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
        other.data_.get_deleter().bytes = 0;
        return *this;
    }
    // Empty, with room for capacity bytes.
    static Bytes WithRoom(std::size_t capacity);

    const char* Data() const { return data_.get(); }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }

    // Where the next bytes go, and how many fit there.
    char* Room() { return data_.get() + size_; }
    std::size_t RoomLeft() const { return Capacity() - size_; }
    // The next count bytes of the room were filled.
    void Used(std::size_t count) { size_ += count; }
    // Makes room for capacity bytes in all, keeping the bytes.
    void Grow(std::size_t capacity);

private:
    std::size_t Capacity() const { return data_.get_deleter().bytes; }

    std::unique_ptr<char[], RoomOf> data_;
    std::size_t size_ = 0;
};
