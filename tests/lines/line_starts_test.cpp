// Where lines start, found in the one pass that also looks for NUL bytes, at the edges of the blocks that pass
// looks at together (16 and 64 bytes) as well as in the plain cases.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lines/line_list.h"
#include "lines/line_starts.h"
#include "support/lines_of.h"
#include "support/split_cases.h"

namespace {

using Starts = std::vector<std::size_t>;

std::string Xs(std::size_t count) { return std::string(count, 'x'); }

struct Found {
    bool text = false;
    Starts starts;
};

Found StartsOf(const std::string& bytes, NulByte nul) {
    Found found;
    found.text = ForEachLineStart(bytes, nul, [&](std::size_t start) { found.starts.push_back(start); });
    return found;
}

// count lines, every third "c" ended by a lone CR and the others "ab" by CR LF, and where each starts.
struct Mixed {
    std::string bytes;
    Starts starts;
};
Mixed MixedBreaks(int count) {
    Mixed mixed;
    for (int i = 0; i < count; ++i) {
        mixed.starts.push_back(mixed.bytes.size());
        mixed.bytes += i % 3 == 0 ? "c\r" : "ab\r\n";
    }
    return mixed;
}

// Every CR LF here runs over a block edge or sits beside one, in the blocks or in the bytes after the last.
const struct {
    const char* label;
    std::string bytes;
    Starts starts;
} kCases[] = {
    {"empty", "", {}},
    {"no final break", "ab", {0}},
    {"a break alone", "\n", {0}},
    {"CR at the end", "a\r", {0}},
    {"LF CR", "a\n\rb", {0, 2, 3}},
    {"CR CR LF", "a\r\r\nb", {0, 2, 4}},
    {"LF at the end of the first 16", Xs(15) + "\nb", {0, 16}},
    {"LF at the start of the second 16", Xs(16) + "\nb", {0, 17}},
    {"LF ending the first 64", Xs(63) + "\n" + Xs(70), {0, 64}},
    {"CR LF split between two blocks", Xs(63) + "\r\n" + Xs(70), {0, 65}},
    {"LF CR split between two blocks", Xs(63) + "\n\r" + Xs(70), {0, 64, 65}},
    {"CR ending the first 64, then more", Xs(63) + "\r" + Xs(70), {0, 64}},
    {"CR at the end of a block that ends the bytes", Xs(63) + "\r", {0}},
    {"CR LF ending the blocks, nothing after", Xs(62) + "\r\n", {0}},
    {"CR LF between the blocks and the rest", Xs(63) + "\r\nab", {0, 65}},
    {"CR at the end of the rest", Xs(64) + "ab\r", {0}},
    {"CR LF over the edge of the first 16", Xs(15) + "\r\nb", {0, 17}},
    {"CR LF over the edge of the first 32", Xs(31) + "\r\nb", {0, 33}},
    {"CR CR LF over a block edge", Xs(62) + "\r\r\n" + Xs(70), {0, 63, 65}},
    {"CR LF CR LF over a block edge", Xs(61) + "\r\n\r\n" + Xs(70), {0, 63, 65}},
    {"LF CR LF in a block", "a\n\r\nb" + Xs(70), {0, 2, 4}},
    {"lines ended by CR and by CR LF in turn over blocks", MixedBreaks(30).bytes, MixedBreaks(30).starts},
    {"empty lines over many blocks", std::string(20, '\n'), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                             17, 18, 19}},
};

TEST(LineStarts, FoundAtEveryBreakAndBlockEdge) {
    for (const auto& c : kCases) {
        for (NulByte nul : {NulByte::IsData, NulByte::IsNotText}) {
            const Found found = StartsOf(c.bytes, nul);
            EXPECT_TRUE(found.text) << c.label;
            EXPECT_EQ(found.starts, c.starts) << c.label;
        }
    }
}

TEST(LineStarts, SeventyCrLfEmptyLinesStartEveryOtherByte) {
    std::string bytes;
    Starts starts;
    for (std::size_t i = 0; i < 70; ++i) {
        starts.push_back(bytes.size());
        bytes += "\r\n";
    }
    EXPECT_EQ(StartsOf(bytes, NulByte::IsNotText).starts, starts);
}

// A NUL ends the reading of a file that must be text wherever it is, and is a byte like any other otherwise.
TEST(LineStarts, ANulAnywhereRefusesTheTextOrIsData) {
    const struct {
        const char* label;
        std::string bytes;
        Starts starts;  // with the NUL as data
    } cases[] = {
        {"NUL alone", std::string(1, '\0'), {0}},
        {"NUL first", std::string(1, '\0') + "a\nb", {0, 3}},
        {"NUL in the first block", Xs(20) + '\0' + "\n" + Xs(60), {0, 22}},
        {"NUL ending the first 64", Xs(63) + '\0' + Xs(10), {0}},
        {"NUL in the last block", Xs(64) + "\n" + Xs(62) + '\0', {0, 65}},
        {"NUL in the bytes after the last block", Xs(64) + "a\nb" + '\0', {0, 66}},
        {"NUL after a CR at a block edge", Xs(63) + "\r" + '\0' + Xs(70), {0, 64}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(StartsOf(c.bytes, NulByte::IsNotText).text) << c.label;
        const Found asData = StartsOf(c.bytes, NulByte::IsData);
        EXPECT_TRUE(asData.text) << c.label;
        EXPECT_EQ(asData.starts, c.starts) << c.label;
    }
}

// The lines the list makes of every kind of line end, however far into a block the text starts.
TEST(LineStarts, TheListsLinesAreTheSameAtEveryOffsetInABlock) {
    for (const auto& c : kSplitCases) {
        for (std::size_t lead = 0; lead <= 64; ++lead) {
            std::vector<std::string> lines = c.lines;
            if (lead > 0) {
                if (lines.empty()) lines.push_back("");
                lines[0].insert(0, Xs(lead));
            }
            TStringList list;
            EXPECT_TRUE(list.SetText(Bytes(Xs(lead) + c.bytes), NulByte::IsNotText));
            EXPECT_EQ(LinesOf(list), lines) << c.label << " after " << lead << " bytes";
        }
    }
}

TEST(LineStarts, ARefusedTextLeavesTheLinesAsTheyWere) {
    TStringList list;
    list.SetText("kept\r\nlines\r\n");
    EXPECT_FALSE(list.SetText(Bytes(Xs(100) + '\0' + "\r\n"), NulByte::IsNotText));
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"kept", "lines"}));
}

}  // namespace
