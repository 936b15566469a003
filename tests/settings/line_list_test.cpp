/*
 * Tests line splitting and joining and the TStringList that holds the settings text. The shared
 * kSplitCases give, for each label, raw bytes, the lines SplitLines must cut from them and the
 * CRLF text JoinLines must write. The list tests cover indexed access and its error message, Add,
 * Clear and both forms of Assign. They also cover name=value access: IndexOfName and Values read
 * the first matching line, and SetValues replaces, appends or deletes exactly one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/exceptions.h"
#include "settings/line_list.h"
#include "support/split_cases.h"

namespace {

using Lines = std::vector<std::string>;

// Builds a list holding exactly the given lines.
TStringList ListOf(const Lines& lines) {
    TStringList list;
    list.SetLines(lines);
    return list;
}

TEST(SplitLines, EndsLinesAtCrLfCrOrLf) {
    for (const auto& c : kSplitCases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.label;
}

TEST(JoinLines, EndsEveryLineWithCrLf) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(JoinLines(c.lines), c.written) << c.label;
        // Written text must split back into the same lines, so a write followed by a read loses
        // nothing.
        EXPECT_EQ(SplitLines(c.written), c.lines) << c.label << ": the written text reads back the same";
    }
}

TEST(Strings, SetTextSplitsTheBytesIntoLines) {
    for (const auto& c : kSplitCases) {
        TStringList list;
        // The list starts non-empty so the test shows SetText drops every earlier line.
        list.Add("replaced");
        list.SetText(c.bytes);
        EXPECT_EQ(list.Lines(), c.lines) << c.label;
        // Text rejoins the lines with CRLF, whatever breaks the bytes used.
        EXPECT_EQ(list.Text(), c.written) << c.label;
    }
}

TEST(Strings, OutOfBoundsIndexNamesTheIndex) {
    struct Case {
        Lines lines;
        int index;
    } cases[] = {{{}, 0}, {{"a"}, 1}, {{"a"}, -1}, {{"a", "b"}, 7}};
    for (const auto& c : cases) {
        TStringList l = ListOf(c.lines);
        try {
            (void)l.Strings(c.index);
            // Reaching this line means Strings returned instead of throwing.
            ADD_FAILURE() << "no exception for " << c.index;
        } catch (const EStringListError& e) {
            // The message quotes the index exactly as passed, negative ones included.
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c.index) + ")");
        }
    }
    EXPECT_EQ(ListOf({"a", "b"}).Strings(1), "b");
}

TEST(Strings, AddClearAssign) {
    TStringList list;
    // Add returns the index of the line it appended.
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add(""), 1);
    // An empty line still gets its own CRLF.
    EXPECT_EQ(list.Text(), "a\r\n\r\n");
    TStringList copy;
    copy.Add("old");
    // Assign drops the target's own lines before taking the source's.
    copy.Assign(list);
    EXPECT_EQ(copy.Lines(), (Lines{"a", ""}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 2) << "the copy does not share the other list's lines";

    TStringList taker;
    taker.Add("old");
    taker.Assign(std::move(copy));
    EXPECT_EQ(taker.Lines(), (Lines{"a", ""}));
    // The moved-from list is left empty, and the test relies on that.
    EXPECT_EQ(copy.Count(), 0);
}

struct LookupCase {
    Lines lines;
    std::string name;
    int index;
    std::string value;
};

TEST(NameValue, FindsTheFirstLineWhoseNameMatchesIgnoringCase) {
    // The name is the text before the first `=`, compared whole and without trimming. The value is
    // everything after that `=`, spaces and later `=` signs included. A line without `=` has no
    // name. The first match in list order wins, and section headers are ignored. Case folding
    // covers the high bytes of the first byte case, but a plain letter never matches a high byte.
    const LookupCase cases[] = {
        {{"Bloom=True"}, "bloom", 0, "True"},
        {{"Bloom=True"}, "BLOOM", 0, "True"},
        {{"Bloom=True"}, "Bloom", 0, "True"},
        {{" Bloom=True"}, "Bloom", -1, ""},
        {{"Bloom =True"}, "Bloom", -1, ""},
        {{"Bloom= True"}, "Bloom", 0, " True"},
        {{"Bloom"}, "Bloom", -1, ""},
        {{"=x"}, "", 0, "x"},
        {{"Key=a=b"}, "Key", 0, "a=b"},
        {{"Key="}, "Key", 0, ""},
        {{"[A]", "MaxAnisotropy=4", "[B]", "MaxAnisotropy=8"}, "MaxAnisotropy", 1, "4"},
        {{"QualityBloom=1", "Bloom=2"}, "Bloom", 1, "2"},
        {{"\xC9t\xE9=1"}, "\xE9T\xC9", 0, "1"},
        {{"Etat=1"}, "\xC9tat", -1, ""},
        {{}, "Bloom", -1, ""},
    };
    for (const auto& c : cases) {
        const TStringList list = ListOf(c.lines);
        EXPECT_EQ(list.IndexOfName(c.name), c.index) << c.name;
        EXPECT_EQ(list.Values(c.name), c.value) << c.name;
    }
}

struct WriteCase {
    const char* label;
    Lines before;
    std::string name, value;
    Lines after;
};

TEST(NameValue, WriteReplacesAddsOrDeletesOneLine) {
    // A replaced line becomes name=value with the name spelled as passed, and any trailing note on
    // the old line is dropped. Only the first match changes. A missing name is appended. An empty
    // value deletes the first match, or does nothing if there is none.
    const WriteCase cases[] = {
        {"replace keeps everything else",
         {"[Engine]", "bloom=True ;note", "QualityBloom=True", ""},
         "Bloom", "FALSE",
         {"[Engine]", "Bloom=FALSE", "QualityBloom=True", ""}},
        {"name spelled as given", {"bsmoothframerate=True"}, "bSmoothFrameRate", "TRUE", {"bSmoothFrameRate=TRUE"}},
        {"first of duplicates only", {"A=1", "a=2"}, "A", "3", {"A=3", "a=2"}},
        {"missing name is added last", {"x"}, "Bloom", "TRUE", {"x", "Bloom=TRUE"}},
        {"empty value deletes the first match", {"A=1", "B=2", "a=3"}, "a", "", {"B=2", "a=3"}},
        {"empty value without a match does nothing", {"A=1"}, "B", "", {"A=1"}},
        {"value with equals signs", {"K=1"}, "K", "a=b", {"K=a=b"}},
    };
    for (const auto& c : cases) {
        TStringList list = ListOf(c.before);
        list.SetValues(c.name, c.value);
        EXPECT_EQ(list.Lines(), c.after) << c.label;
    }
}

TEST(NameValue, WriteChangesNoOtherByteOfTheText) {
    TStringList list;
    // The text goes through SplitLines, the same path a file read takes.
    list.SetLines(SplitLines("[Engine]\r\nbloom=True ;note\r\n  \t\r\nUseVsync=false\r\n"));
    list.SetValues("Bloom", "FALSE");
    // The whitespace-only line and every other line keep their exact bytes; only the matched line
    // is rewritten.
    EXPECT_EQ(list.Text(), "[Engine]\r\nBloom=FALSE\r\n  \t\r\nUseVsync=false\r\n");
    EXPECT_EQ(list.Values("bloom"), "FALSE") << "a read after a write sees the new value";
}

}  // namespace
