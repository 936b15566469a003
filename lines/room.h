#pragma once

#include <cstddef>
#include <new>

// Memory for the large blocks a text is kept in: its bytes and the places of its lines. A block of
// kLargeRoom bytes or more starts on a large-page boundary and fills whole large pages, so that a system which
// backs it with large pages when advised to (AdviseLargePages in files/) can back all of it: every small page
// costs a fault of its own when first written, which in a virtual machine costs more than writing the page,
// and a block placed anywhere would have up to a large page of small ones at each end. Smaller blocks are
// plain heap memory. Room never written takes no memory where the system makes pages on first touch.

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeRoom = 2 * kLargePage;

// Raises std::bad_alloc when the memory cannot be had.
void* AllocateRoom(std::size_t bytes);
// Frees a block AllocateRoom gave for the same number of bytes.
void FreeRoom(void* room, std::size_t bytes) noexcept;

// Frees the block of AllocateRoom it is given, whose size it holds: the deleter of a std::unique_ptr.
struct RoomOf {
    std::size_t bytes = 0;
    void operator()(void* room) const noexcept { FreeRoom(room, bytes); }
};

// Advice to the system on room about to be filled, which the platform layer gives: null gives none.
using RoomAdvice = void (*)(char* room, std::size_t size);

// AllocateRoom and FreeRoom for a standard container.
template <typename T>
struct RoomAllocator {
    using value_type = T;
    RoomAllocator() = default;
    template <typename U>
    RoomAllocator(const RoomAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateRoom(count * sizeof(T)));
    }
    void deallocate(T* room, std::size_t count) noexcept { FreeRoom(room, count * sizeof(T)); }
    template <typename U>
    bool operator==(const RoomAllocator<U>&) const noexcept {
        return true;
    }
};
