/*
 * Each helper is checked against a fixed table of inputs and results. The integer parser is run
 * through one parameterized test on two value lists, with -255 as the default, so an expected -255
 * marks text the parser must refuse. The other helpers, which compare case-insensitively, find
 * delimiters, cut substrings and take a path's folder, each get plain table-driven tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lines/text_helpers.h"

namespace {

// One parameter: the text to parse and the value it must give when the default is -255.
struct IntCase {
    std::string text;
    int expected;
};

class StrToIntDefTest : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntDefTest, ParsesOrGivesDefault) {
    // The text is printed in quotes so that leading or trailing spaces show in a failure.
    EXPECT_EQ(StrToIntDef(GetParam().text, -255), GetParam().expected) << '"' << GetParam().text << '"';
}

// Leading spaces are accepted, but tabs and trailing spaces are not, and at most one sign is
// allowed. The range is exactly INT_MIN to INT_MAX, so one past either end, such as 2147483648,
// gives the default.
INSTANTIATE_TEST_SUITE_P(
    Decimal, StrToIntDefTest,
    testing::Values(IntCase{"2", 2}, IntCase{" 2", 2}, IntCase{"   2", 2}, IntCase{"+2", 2}, IntCase{"-1", -1},
                    IntCase{"007", 7}, IntCase{"-0", 0}, IntCase{"-2147483648", INT_MIN},
                    IntCase{"2147483647", INT_MAX}, IntCase{"2147483648", -255}, IntCase{"-2147483649", -255},
                    IntCase{"99999999999999999999", -255}, IntCase{"2 ", -255}, IntCase{"\t2", -255},
                    IntCase{"", -255}, IntCase{"   ", -255}, IntCase{"+", -255}, IntCase{"-", -255},
                    IntCase{"1.0", -255}, IntCase{"1e3", -255}, IntCase{"+-1", -255}, IntCase{"- 1", -255},
                    IntCase{"2a", -255}, IntCase{"٣", -255}));

// Five prefixes are accepted and no sign. Values up to 32 bits wrap into int: $80000000 gives
// INT_MIN and $FFFFFFFF gives -1. Leading zeros may run past eight digits ($000000000001 is 1),
// but a ninth significant digit ($100000000) gives the default.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, StrToIntDefTest,
    testing::Values(IntCase{"$10", 16}, IntCase{"0x10", 16}, IntCase{"0X10", 16}, IntCase{"x10", 16},
                    IntCase{"X10", 16}, IntCase{" $ff", 255}, IntCase{"$aBc", 0xABC}, IntCase{"$7FFFFFFF", INT_MAX},
                    IntCase{"$80000000", INT_MIN}, IntCase{"$FFFFFFFF", -1}, IntCase{"$000000000001", 1},
                    IntCase{"$100000000", -255}, IntCase{"-$10", -255}, IntCase{"+$10", -255},
                    IntCase{"-0x10", -255}, IntCase{"$", -255}, IntCase{"0x", -255}, IntCase{"$1G", -255},
                    IntCase{"$10 ", -255}, IntCase{"0$10", -255}, IntCase{"0xx1", -255}));

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(16), "16");
    EXPECT_EQ(IntToStr(INT_MAX), "2147483647");
    EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
}

// Pairs such as 0x8A/0x9A and 0x9F/0xFF fold together, while 0xD7/0xF7, 0xDF/0xFF and '['/'{' stay
// distinct, so the folding is not a plain bit flip.
TEST(AnsiCompareText, FoldsLetterCaseOnly) {
    struct Case {
        std::string a, b;
        bool equal;
    } cases[] = {
        {"true", "True", true},      {"true", "TRUE", true},        {"true", " true", false},
        {"true", "true ", false},    {"Bloom", "bLOOM", true},      {"Bloom", "Bloo", false},
        {"", "", true},              {"\xC9t\xE9", "\xE9T\xC9", true},  // Été
        {"\x8A", "\x9A", true},      {"\x9F", "\xFF", true},        {"\x8C\x8E", "\x9C\x9E", true},
        {"\xD7", "\xF7", false},     {"\xDF", "\xFF", false},       {"[", "{", false},
        {"a=b", "A=B", true},        {"1", "!", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AnsiCompareText(c.a, c.b) == 0, c.equal) << c.a << " vs " << c.b;
}

// Order follows the folded bytes, and a shorter prefix sorts first: "ab" comes before "ABC".
TEST(AnsiCompareText, OrdersByFoldedBytes) {
    EXPECT_LT(AnsiCompareText("a", "B"), 0);
    EXPECT_GT(AnsiCompareText("b", "A"), 0);
    EXPECT_LT(AnsiCompareText("ab", "ABC"), 0);
}

// Any character of the first argument counts as a delimiter. The result is the 1-based position of
// the last one, or 0 when there is none: in "a\\b/c\\d" the last backslash is at 6.
TEST(LastDelimiter, GivesOneBasedPositionOfLastDelimiter) {
    EXPECT_EQ(LastDelimiter("\\", "C:\\Game\\UTEngine.ini"), 8);
    EXPECT_EQ(LastDelimiter("/", "/g/c/UTEngine.ini"), 5);
    EXPECT_EQ(LastDelimiter("/", "UTEngine.ini"), 0);
    EXPECT_EQ(LastDelimiter("/", ""), 0);
    EXPECT_EQ(LastDelimiter("/\\", "a\\b/c\\d"), 6);
}

// The index is 1-based. An index outside 1..length, or a count of zero or less, leaves the text
// unchanged, and a count past the end cuts to the end: "abcdef", 4, 100 gives "abc".
TEST(Delete, RemovesWithinBoundsOnly) {
    struct Case {
        std::string text;
        int index, count;
        std::string expected;
    } cases[] = {
        {"abcdef", 2, 3, "aef"}, {"abcdef", 1, 6, ""},     {"abcdef", 4, 100, "abc"}, {"abcdef", 6, 1, "abcde"},
        {"abcdef", 0, 2, "abcdef"}, {"abcdef", 7, 1, "abcdef"}, {"abcdef", 2, 0, "abcdef"},
        {"abcdef", 2, -1, "abcdef"}, {"", 1, 1, ""},
    };
    for (auto c : cases) {
        Delete(c.text, c.index, c.count);
        EXPECT_EQ(c.text, c.expected) << c.index << "," << c.count;
    }
}

// The result keeps everything up to and including the last separator, and only the given separator
// counts.
TEST(PathFolder, CutsAfterLastSeparator) {
    struct Case {
        std::string path;
        char separator;
        std::string expected;
    } cases[] = {
        {"/g/c/UTEngine.ini", '/', "/g/c/"},
        {"UTEngine.ini", '/', ""},
        {"/g/", '/', "/g/"},
        {"/", '/', "/"},
        {"/g/a\\b.ini", '/', "/g/"},  // a backslash is an ordinary character in a Linux name
        {"C:\\Game\\Config\\UTEngine.ini", '\\', "C:\\Game\\Config\\"},
        {"C:\\Game\\", '\\', "C:\\Game\\"},
        {"/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/UTEngine.ini", '/', "/home/\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/"},
        {"", '/', ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PathFolder(c.path, c.separator), c.expected) << c.path;
}

}  // namespace
