// The line store when memory runs out part way through a change: this program's allocator fails the Nth
// allocation from the moment a case arms it, and every change must then leave the lines exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "lines/line_store.h"

namespace {

// How many allocations succeed before one fails; negative: none fails.
long allocationsBeforeFailure = -1;
// The most bytes one allocation may ask for: a larger one fails.
std::size_t mostBytes = static_cast<std::size_t>(-1);
// The allocations of a kilobyte or more (room for places or bytes, not the small holders that share them),
// and the bytes the largest of them asked for.
long roomsMade = 0;
std::size_t largestAllocation = 0;

}  // namespace

namespace {

void* Allocate(std::size_t size) {
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
    if (size > mostBytes) throw std::bad_alloc();
    if (size >= 1024) ++roomsMade;
    largestAllocation = std::max(largestAllocation, size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

std::vector<std::string> LinesOf(const LineStore& store) {
    std::vector<std::string> lines;
    for (int i = 0; i < store.Count(); ++i) lines.emplace_back(store.At(i));
    return lines;
}

// A store of lines read from bytes, with rewritten lines held apart after them.
LineStore StoreWith(int apartLines) {
    LineStore store;
    store.Adopt(Bytes("[Section]\r\nfirst=1\r\nsecond=2\r\n"));
    for (int i = 0; i < apartLines; ++i) store.Append("added" + std::to_string(i));
    return store;
}

// A line long enough that the string holding it takes memory of its own.
const std::string kLongLine(64, 'x');

TEST(LineStoreUnderFailingAllocator, AChangeIsMadeWholeOrNotAtAll) {
    const struct {
        const char* what;
        std::function<void(LineStore&)> change;
    } cases[] = {
        {"a line read from the bytes rewritten", [](LineStore& s) { s.Replace(1, kLongLine); }},
        {"a line held apart rewritten", [](LineStore& s) { s.Replace(s.Count() - 1, kLongLine); }},
        {"a line appended", [](LineStore& s) { s.Append(kLongLine); }},
        {"a line deleted", [](LineStore& s) { s.Erase(1); }},
    };
    // Enough lines held apart that their slots and places fill and grow their blocks at some point.
    for (int apartLines = 0; apartLines < 40; ++apartLines) {
        for (const auto& c : cases) {
            LineStore expected = StoreWith(apartLines);
            c.change(expected);
            // A copy of the store shares its places until the change, which copies them first.
            for (long failing = 0; failing < 6; ++failing) {
                for (const bool copied : {false, true}) {
                    LineStore store = StoreWith(apartLines);
                    const LineStore copy = copied ? store : LineStore();
                    const std::vector<std::string> before = LinesOf(store);
                    allocationsBeforeFailure = failing;
                    bool failed = false;
                    try {
                        c.change(store);
                    } catch (const std::bad_alloc&) {
                        failed = true;
                    }
                    allocationsBeforeFailure = -1;
                    const std::string where = std::string(c.what) + ", " + std::to_string(apartLines) +
                                              " lines apart, allocation " + std::to_string(failing) + " failing" +
                                              (copied ? ", with a copy" : "");
                    EXPECT_EQ(LinesOf(store), failed ? before : LinesOf(expected)) << where;
                    if (copied) {
                        EXPECT_EQ(LinesOf(copy), before) << where;
                    }
                    // The store takes further changes as usual after the failure.
                    store.Append("after");
                    EXPECT_EQ(store.At(store.Count() - 1), "after") << where;
                    if (copied) {
                        EXPECT_EQ(LinesOf(copy), before) << where;
                    }
                }
            }
        }
    }
}

// Loading takes the room for the places of its lines once, for a line at every byte, and fills it: the places
// are never copied into a larger block, which would hold them twice for a moment. Whatever ends the lines,
// and however many there are for the bytes.
TEST(LineStoreLoading, TakesRoomForThePlacesOnceWithoutGrowingIt) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"lines ended by CR LF", std::string(3000, 'x') + "\r\n" + std::string(3000, 'y')},
        {"empty lines ended by a lone CR", std::string(5000, '\r')},
        {"empty lines ended by a lone LF", std::string(5000, '\n')},
        {"empty lines ended by LF CR", [] {
             std::string bytes;
             for (int i = 0; i < 2500; ++i) bytes += "\n\r";
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        Bytes bytes(c.bytes);
        LineStore store;
        roomsMade = 0;
        largestAllocation = 0;
        ASSERT_TRUE(store.Adopt(std::move(bytes)));
        EXPECT_EQ(roomsMade, 1) << c.what;
        EXPECT_EQ(largestAllocation, c.bytes.size() * 4) << c.what << ": 4 bytes a line, for a line at every byte";
    }
}

// Where room for a line at every byte cannot be had, loading counts the lines first and takes room for that many,
// once: the places are still never copied into a larger block. Where not even that can be had, the lines stay as
// they were.
TEST(LineStoreLoading, CountsTheLinesWhenThereIsNoRoomForALineAtEveryByte) {
    const std::string bytes = std::string(100, 'x') + "\r\n" + std::string(5000, '\n') + "a\rb";
    const std::size_t lines = 5003;
    for (const bool roomForTheLines : {true, false}) {
        LineStore store = StoreWith(0);
        const std::vector<std::string> before = LinesOf(store);
        roomsMade = 0;
        largestAllocation = 0;
        mostBytes = roomForTheLines ? lines * 4 : lines * 4 - 1;
        bool adopted = false;
        try {
            adopted = store.Adopt(Bytes(bytes));
        } catch (const std::bad_alloc&) {
        }
        mostBytes = static_cast<std::size_t>(-1);
        if (!roomForTheLines) {
            EXPECT_FALSE(adopted);
            EXPECT_EQ(LinesOf(store), before) << "no room for the lines";
            continue;
        }
        ASSERT_TRUE(adopted);
        ASSERT_EQ(store.Count(), static_cast<int>(lines));
        EXPECT_EQ(store.At(0), std::string(100, 'x'));
        EXPECT_EQ(store.At(5001), "a");
        EXPECT_EQ(store.At(5002), "b");
        // The bytes' own room, and the places' room made once, for as many lines as there are.
        EXPECT_EQ(roomsMade, 2);
        EXPECT_EQ(largestAllocation, lines * 4);
    }
}

}  // namespace
