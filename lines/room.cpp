/*
 * Large blocks are rounded up to whole large pages and aligned to one, smaller ones come from
 * plain operator new, and FreeRoom picks the matching delete from the size alone.
 */
#include "lines/room.h"

namespace {

constexpr std::align_val_t kLargeAlignment{kLargePage};

bool IsLarge(std::size_t bytes) { return bytes >= kLargeRoom; }

std::size_t WholeLargePages(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

void* AllocateRoom(std::size_t bytes) {
    if (!IsLarge(bytes)) return ::operator new(bytes);
    // Rounding up wraps past the top of size_t for sizes just below it, which is refused as memory
    // that cannot be had.
    if (WholeLargePages(bytes) < bytes) throw std::bad_alloc();
    return ::operator new(WholeLargePages(bytes), kLargeAlignment);
}

void FreeRoom(void* room, std::size_t bytes) noexcept {
    if (IsLarge(bytes))
        ::operator delete(room, kLargeAlignment);
    else
        ::operator delete(room);
}
