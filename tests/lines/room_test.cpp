// Room for a text's bytes and the places of its lines: large blocks lie on whole large pages, and every block
// is freed as it was made (the sanitized build checks each free against the way its block was made).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lines/bytes.h"
#include "lines/line_list.h"
#include "lines/room.h"

namespace {

bool OnLargePage(const void* room) { return reinterpret_cast<std::uintptr_t>(room) % kLargePage == 0; }

TEST(Room, LargeBlocksStartOnALargePageAndEveryByteAskedForIsUsable) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, kLargeRoom - 1, kLargeRoom,
                                   kLargeRoom + 1, 3 * kLargePage + 5}) {
        char* room = static_cast<char*>(AllocateRoom(size));
        ASSERT_NE(room, nullptr) << size;
        if (size >= kLargeRoom) {
            EXPECT_TRUE(OnLargePage(room)) << size;
        }
        if (size > 0) {
            room[0] = 'a';
            room[size - 1] = 'z';
        }
        FreeRoom(room, size);
    }
}

TEST(Room, AContainerOfPlacesTakesItsRoomThere) {
    std::vector<std::uint32_t, RoomAllocator<std::uint32_t>> places;
    places.reserve(kLargeRoom / sizeof(std::uint32_t));
    EXPECT_TRUE(OnLargePage(places.data()));
    places.assign(10, 7);
    places.shrink_to_fit();  // a small block after a large one: each is freed by its own size
    EXPECT_EQ(places.back(), 7u);
}

// The bytes moved out of are left empty with no room, as a fresh Bytes is; growing keeps the bytes.
TEST(Room, BytesGrowAndMoveWithTheirRoom) {
    Bytes bytes = Bytes::WithRoom(16);
    std::memcpy(bytes.Room(), "abc", 3);
    bytes.Used(3);
    bytes.Grow(kLargeRoom + 3);
    EXPECT_EQ(bytes.View(), "abc");
    EXPECT_TRUE(OnLargePage(bytes.Data()));
    EXPECT_EQ(bytes.RoomLeft(), kLargeRoom);
    Bytes moved = std::move(bytes);
    EXPECT_EQ(moved.View(), "abc");
    EXPECT_EQ(bytes.Size(), 0u);      // NOLINT(bugprone-use-after-move): what a move leaves is the point
    EXPECT_EQ(bytes.RoomLeft(), 0u);  // NOLINT(bugprone-use-after-move)
    Bytes& same = moved;
    moved = std::move(same);
    EXPECT_EQ(moved.View(), "abc") << "moved into itself";
}

// The advice a load is given reaches the room for the places of its lines, once, on whole large pages, with
// room for a line at every byte; the lines read are the same with advice or without.
std::vector<std::pair<const char*, std::size_t>> advised;
void RecordAdvice(char* room, std::size_t size) { advised.emplace_back(room, size); }

TEST(Room, TheAdviceGivenToALoadReachesTheRoomForThePlaces) {
    const std::string text(kLargeRoom / 4 + 10, '\n');
    for (const RoomAdvice advice : {RecordAdvice, static_cast<RoomAdvice>(nullptr)}) {
        advised.clear();
        TStringList lines;
        ASSERT_TRUE(lines.SetText(Bytes(text), NulByte::IsNotText, advice));
        EXPECT_EQ(lines.Count(), static_cast<int>(text.size()));
        EXPECT_EQ(lines.Strings(lines.Count() - 1), "");
        if (!advice) continue;
        ASSERT_EQ(advised.size(), 1u);
        EXPECT_TRUE(OnLargePage(advised[0].first));
        EXPECT_EQ(advised[0].second, text.size() * 4);
    }
}

}  // namespace
