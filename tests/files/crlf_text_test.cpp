#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

#include "files/crlf_text.h"
#include "lines/line_breaks.h"

namespace {

// The parts one after the other.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

TEST(EveryLineEndsWithCrLf, HoldsOnlyForTextThatWritingItsLinesLeavesAsItIs) {
    const std::string block(64, 'x');  // the check goes a block of 64 bytes at a time
    const std::string_view shorter = std::string_view(block).substr(1);
    const std::string_view shorter2 = std::string_view(block).substr(2);
    const struct {
        const char* what;
        std::string text;
        bool holds;
    } cases[] = {
        {"empty", "", true},
        {"CR LF lines", "a\r\n\r\nb\r\n", true},
        {"no break after the last line", "a\r\nb", false},
        {"a lone LF", "a\r\nb\nc\r\n", false},
        {"a lone CR", "a\rb\r\n", false},
        {"a CR at the end", "a\r\nb\r", false},
        {"LF CR", "a\n\r", false},
        {"CR CR LF", "a\r\r\n", false},
        {"an LF first", "\na\r\n", false},
        {"CR LF across two blocks", Joined({shorter, "\r\n", block, "\r\n"}), true},
        {"a lone CR ending a block", Joined({shorter, "\r", block, "\r\n"}), false},
        {"a lone LF starting a block", Joined({block, "\n", shorter, "\r\n"}), false},
        {"a lone CR ending the last whole block", Joined({shorter2, "\r\n", shorter, "\r"}), false},
        {"a lone LF in the bytes after the blocks", Joined({block, block, "a\nb\r\n"}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(EveryLineEndsWithCrLf(c.text), c.holds) << c.what;
}

// What writing the text's lines with CR LF gives.
std::string WrittenWithCrLf(const std::string& text) {
    std::string written;
    CrLfWriter writer;
    writer.Append(text, written);
    writer.Finish(written);
    return written;
}

TEST(EveryLineEndsWithCrLf, AgreesWithWritingTheLinesOnTextsOfEveryShape) {
    // Texts of few letters and many breaks, long enough to span blocks, so every neighbourhood of a break
    // turns up, at every place in a block.
    std::mt19937 random(20261218);
    const char letters[] = {'a', '\r', '\n', '\r', '\n'};
    int held = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const std::size_t size = random() % 200;
        for (std::size_t i = 0; i < size; ++i) {
            // Mostly CR LF pairs, so that text where every line ends with CR LF turns up often.
            if (random() % 4 != 0) text += random() % 3 == 0 ? "\r\n" : "ab";
            else text += letters[random() % 5];
        }
        const bool holds = EveryLineEndsWithCrLf(text);
        held += holds ? 1 : 0;
        ASSERT_EQ(holds, WrittenWithCrLf(text) == text) << testing::PrintToString(text);
    }
    EXPECT_GT(held, 100) << "too few texts that hold to show anything";
}

}  // namespace
