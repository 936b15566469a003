// The plain parts of the text pane: word runs, caret moves, the offsets screen readers use and the sums of
// advances long lines are measured with.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/lines_of.h"
#include "ui/pane/advance_sums.h"
#include "ui/pane/caret_moves.h"
#include "ui/pane/line_offsets.h"
#include "ui/pane/pane_words.h"

namespace {

// A line, a column in it, and the half-open range [start, end) of the run RunAt should find at
// that column.
struct RunCase {
    const char* line;
    int column;
    int start, end;
};

// Each case asks RunAt for the run holding a column. In "Bloom=TRUE", column 5 is the '=' alone,
// [5, 6), and column 10, the line's end, gives the word before it, [6, 10). Blanks run together:
// "a  b" at 1 or 2 gives [1, 3). Each '=' of "x==y" is a run of its own. Byte 0xE9, '_' and digits
// join a word, so "Caf\xE9_1 x" at 2 gives [0, 6), while 0xD7 stands alone. An empty line gives
// [0, 0). Capitals do not split "bSmoothFrameRate".
TEST(PaneWords, ARunIsAWordBlanksOrOneOtherCharacter) {
    const RunCase cases[] = {
        {"Bloom=TRUE", 0, 0, 5},     {"Bloom=TRUE", 3, 0, 5},   {"Bloom=TRUE", 5, 5, 6},
        {"Bloom=TRUE", 6, 6, 10},    {"Bloom=TRUE", 10, 6, 10}, {"a  b", 1, 1, 3},
        {"a  b", 2, 1, 3},           {"x==y", 1, 1, 2},         {"x==y", 2, 2, 3},
        {"Caf\xE9_1 x", 2, 0, 6},    {"\xD7x", 0, 0, 1},        {"", 0, 0, 0},
        {"bSmoothFrameRate", 9, 0, 16},
    };
    for (const auto& c : cases) {
        const CharRun run = RunAt(c.line, c.column);
        EXPECT_EQ(run.start, c.start) << c.line << " at " << c.column;
        EXPECT_EQ(run.end, c.end) << c.line << " at " << c.column;
    }
}

// In "Key = Value  ;note" blanks are skipped and each other character is a stop of its own: from 0
// the next start is '=' at 4, then 'V' at 6, then ';' at 13, then 'n' at 14. At 18, the line's
// end, it stays. PreviousWordStart walks the same stops backwards and stays at 0.
TEST(PaneWords, CtrlArrowsGoFromWordToWord) {
    const std::string line = "Key = Value  ;note";
    EXPECT_EQ(NextWordStart(line, 0), 4);
    EXPECT_EQ(NextWordStart(line, 4), 6);
    EXPECT_EQ(NextWordStart(line, 6), 13);
    EXPECT_EQ(NextWordStart(line, 13), 14);
    EXPECT_EQ(NextWordStart(line, 18), 18);
    EXPECT_EQ(PreviousWordStart(line, 18), 14);
    EXPECT_EQ(PreviousWordStart(line, 14), 13);
    EXPECT_EQ(PreviousWordStart(line, 13), 6);
    EXPECT_EQ(PreviousWordStart(line, 6), 4);
    EXPECT_EQ(PreviousWordStart(line, 3), 0);
    EXPECT_EQ(PreviousWordStart(line, 0), 0);
}

struct MoveCase {
    const char* label;
    TextPosition from;
    CaretMove move;
    // Up and down aim for this column rather than the caret's own, so a short line passed on the
    // way does not lose it.
    int column;  // the column kept by up and down
    TextPosition to;
};

TEST(CaretMoves, EveryMoveOverLinesOfDifferentLengths) {
    const TStringList lines = ListOf({"[Visual]", "", "Bloom=TRUE", "x"});
    const MoveCase cases[] = {
        {"right within a line", {0, 2}, CaretMove::NextChar, 0, {0, 3}},
        {"right at a line's end goes to the next", {0, 8}, CaretMove::NextChar, 0, {1, 0}},
        {"right at the very end stays", {3, 1}, CaretMove::NextChar, 0, {3, 1}},
        {"left at a line's start goes to the end before", {2, 0}, CaretMove::PreviousChar, 0, {1, 0}},
        {"left at the very start stays", {0, 0}, CaretMove::PreviousChar, 0, {0, 0}},
        {"down keeps the column", {0, 5}, CaretMove::NextLine, 5, {1, 0}},
        {"down again finds the kept column", {1, 0}, CaretMove::NextLine, 5, {2, 5}},
        {"up on the first line stays", {0, 3}, CaretMove::PreviousLine, 3, {0, 3}},
        {"page down stops at the last line", {0, 0}, CaretMove::NextPage, 4, {3, 1}},
        {"page up stops at the first line", {3, 1}, CaretMove::PreviousPage, 1, {0, 1}},
        {"word right", {2, 0}, CaretMove::NextWord, 0, {2, 5}},
        {"word right at the end goes on", {2, 10}, CaretMove::NextWord, 0, {3, 0}},
        {"word left", {2, 10}, CaretMove::PreviousWord, 0, {2, 6}},
        {"word left at the start goes back", {2, 0}, CaretMove::PreviousWord, 0, {1, 0}},
        {"home", {2, 7}, CaretMove::StartOfLine, 0, {2, 0}},
        {"end", {2, 1}, CaretMove::EndOfLine, 0, {2, 10}},
        {"document start", {2, 7}, CaretMove::StartOfDocument, 0, {0, 0}},
        {"document end", {0, 0}, CaretMove::EndOfDocument, 0, {3, 1}},
    };
    for (const auto& c : cases) {
        const TextPosition to = Moved(lines, c.from, c.move, c.column, 3);
        EXPECT_EQ(to.line, c.to.line) << c.label;
        EXPECT_EQ(to.column, c.to.column) << c.label;
    }
    // With no lines there is nowhere to go: each move tested returns the default position.
    const TStringList empty;
    EXPECT_EQ(Moved(empty, {}, CaretMove::EndOfDocument, 0, 3), TextPosition{});
    EXPECT_EQ(Moved(empty, {}, CaretMove::NextChar, 0, 3), TextPosition{});
}

TEST(LineOffsets, OffsetsOfTheLinesJoinedByNewlines) {
    TStringList lines = ListOf({"ab", "", "cde"});  // "ab\n\ncde"
    LineOffsets offsets;
    offsets.Build(lines);
    EXPECT_EQ(offsets.Length(), 7);
    const std::pair<TextPosition, int> places[] = {{{0, 0}, 0}, {{0, 2}, 2}, {{1, 0}, 3}, {{2, 0}, 4}, {{2, 3}, 7}};
    for (const auto& [position, offset] : places) {
        EXPECT_EQ(offsets.OffsetOf(position), offset);
        EXPECT_EQ(offsets.PositionOf(offset), position);
    }
    EXPECT_EQ(offsets.OffsetOf({0, 9}), 2) << "a column past the line's end is its end";
    // An offset past the end maps to the end of the last line, {2, 3}.
    EXPECT_EQ(offsets.PositionOf(99), (TextPosition{2, 3}));
    offsets.LineResized(0, 5);  // "abxyz\n\ncde"
    EXPECT_EQ(offsets.OffsetOf({2, 1}), 8);
    offsets.LineAppended(1);  // "abxyz\n\ncde\nf"
    EXPECT_EQ(offsets.Length(), 12);
    // Removing the empty line takes its newline with it, so "cde" now starts at 6 and the length
    // drops to 11.
    offsets.LineRemoved(1);  // "abxyz\ncde\nf"
    EXPECT_EQ(offsets.OffsetOf({1, 0}), 6);
    EXPECT_EQ(offsets.OffsetOf({2, 1}), 11);
    EXPECT_EQ(offsets.Length(), 11);

    // No lines give length 0, and offset 0 maps to the default position.
    LineOffsets none;
    none.Build(TStringList());
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none.PositionOf(0), TextPosition{});
}

struct TabCase {
    std::int64_t x;  // 64ths of a pixel
    std::int64_t end;
};

// A stop of 80 px is 5120 sixty-fourths, and 5120 / 128 = 40. An x that is 40/64 px or less before
// a stop counts as reaching it, so the tab goes on to the next stop, while one that is 41/64 px
// before still ends at the stop. A stop of 51, not a multiple of 64, is used as it is.
TEST(AdvanceSums, ATabEndsAtTheNextStopAsQtsFixedPointDivisionRoundsIt) {
    constexpr std::int32_t kStop = 80 * 64;
    const TabCase cases[] = {
        {0, kStop},
        {1, kStop},
        {kStop - 41, kStop},         // 0.640625 px before a stop: the tab ends at it
        {kStop - 40, 2 * kStop},     // 0.625 px before: x rounds to the stop, the tab goes on to the next
        {kStop, 2 * kStop},
        {kStop + 7, 2 * kStop},
        {3 * kStop - 40, 4 * kStop},
        {1000 * kStop + 3000, 1001 * kStop},
    };
    for (const TabCase& c : cases) EXPECT_EQ(TabEnd(c.x, kStop), c.end) << "x " << c.x;
    EXPECT_EQ(TabEnd(0, 51), 51);
}

// A face of invented widths: every byte 10/64 px alone, "AV" kerned by -3/64, "ff" drawn as one glyph.
std::int32_t InventedPair(int previous, unsigned char byte, std::map<std::pair<int, int>, int>& asked) {
    // Counts each (previous, byte) pair asked, so the test can check that no pair is worked out
    // twice.
    ++asked[{previous, byte}];
    // A soft hyphen on either side of a pair can't be summed.
    if (byte == 0xAD || previous == 0xAD) return AdvanceSums::kShaped;
    // The first byte of a run, or the first after a tab, stands alone.
    if (previous == AdvanceSums::kNoPrevious) return 10;
    if (previous == 'f' && byte == 'f') return AdvanceSums::kShaped;
    // The value is the width of the two bytes together. A run adds the pair's width less the
    // previous byte's width alone: "VAV" is 10 + (20 - 10) + (17 - 10) = 27.
    return previous == 'A' && byte == 'V' ? 17 : 20;
}

struct SumCase {
    std::string run;
    // No value means the run has no sum of advances.
    std::optional<std::int64_t> width;
};

TEST(AdvanceSums, ARunIsTheSumOfWhatEachPairAddsWithTabsAtTheirStops) {
    std::map<std::pair<int, int>, int> asked;
    // The second argument, 1280, is the tab stop: "A\tV" puts V at 1280.
    AdvanceSums sums([&](int previous, unsigned char byte) { return InventedPair(previous, byte, asked); }, 1280);
    const SumCase cases[] = {
        {"", 0},
        {"A", 10},
        {"AB", 20},
        {"AV", 17},
        {"VAV", 27},
        {"AVAV", 34},
        {"A\tV", 1280 + 10},            // no pair across a tab: V stands alone after it
        {"\t\t", 2560},
        {std::string(127, 'A') + "\tB", 2560 + 10},  // within 1/128 of a stop: the tab goes on to the next
        {std::string(126, 'A') + "\tB", 1280 + 10},
        {"of\tff", std::nullopt},       // a pair shaped as one glyph
        {"a\xAD", std::nullopt},        // a character only shaping places
    };
    for (const SumCase& c : cases)
        EXPECT_EQ(sums.Width(c.run), c.width) << c.run.substr(0, 8) << " of " << c.run.size();
    // Pairs such as ('A', 'V') come up in several runs, yet each is asked once: one AdvanceSums
    // keeps every answer across its calls to Width.
    for (const auto& [pair, times] : asked) EXPECT_EQ(times, 1) << pair.first << " " << pair.second;
}

}  // namespace
