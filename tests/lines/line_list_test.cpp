/*
 * Tests TStringList, a line list that keeps the bytes it reads in one buffer and records where
 * each line lies, along with the parts it uses. These are line splitting, name=value lookup and
 * writing, remembered name lookups, and LinePlaces, which stores line positions 4 or 8 bytes wide.
 * Most tests apply each change both to the list and to a plain vector of lines or a direct scan,
 * then require the lines, the text and the lookups to match that reference. A copy shares its
 * original's read buffer, while each side's changes stay its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lines/exceptions.h"
#include "lines/line_breaks.h"
#include "lines/line_list.h"
#include "lines/line_places.h"
#include "support/lines_of.h"
#include "support/split_cases.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SetText, EndsLinesAtCrLfCrOrLf) {
    // Each split case pairs raw bytes with the lines expected when CR LF, a lone CR or a lone LF
    // ends a line.
    for (const auto& c : kSplitCases) EXPECT_EQ(LinesOf(ListOfText(c.bytes)), c.lines) << c.label;
}

TEST(Text, EndsEveryLineWithCrLf) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(ListOf(c.lines).Text(), c.written) << c.label;
        // Reading back the written text gives the same lines, so a save followed by a reload gives
        // back what was saved.
        EXPECT_EQ(LinesOf(ListOfText(c.written)), c.lines) << c.label << ": the written text reads back the same";
    }
}

TEST(Strings, SetTextSplitsTheBytesIntoLines) {
    for (const auto& c : kSplitCases) {
        TStringList list;
        // This line must be gone after SetText, which replaces the list's lines rather than
        // appending.
        list.Add("replaced");
        list.SetText(c.bytes);
        EXPECT_EQ(LinesOf(list), c.lines) << c.label;
        EXPECT_EQ(list.Text(), c.written) << c.label;
    }
}

TEST(Strings, SplitSpansPlaceEveryLineInTheBytes) {
    for (const auto& c : kSplitCases) {
        Lines lines;
        // Each span's begin and size cut one line out of the original bytes, with its break left
        // out.
        for (const LineSpan& span : SplitLineSpans(c.bytes)) lines.push_back(c.bytes.substr(span.begin, span.size));
        EXPECT_EQ(lines, c.lines) << c.label;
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
            ADD_FAILURE() << "no exception for " << c.index;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c.index) + ")");
        }
    }
    EXPECT_EQ(ListOf({"a", "b"}).Strings(1), "b");
}

TEST(Strings, AddClearAssign) {
    TStringList list;
    // Add returns the new line's index: 0 for the first line, then 1.
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add(""), 1);
    EXPECT_EQ(list.Text(), "a\r\n\r\n");
    TStringList copy;
    copy.Add("old");
    copy.Assign(list);
    EXPECT_EQ(LinesOf(copy), (Lines{"a", ""}));
    // Clearing the source after Assign shows that the copy holds its own lines.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 2) << "the copy does not share the other list's lines";

    TStringList taker;
    taker.Add("old");
    // Assign from an rvalue replaces the taker's old line and leaves the source empty.
    taker.Assign(std::move(copy));
    EXPECT_EQ(LinesOf(taker), (Lines{"a", ""}));
    EXPECT_EQ(copy.Count(), 0);
}

struct LookupCase {
    Lines lines;
    std::string name;
    int index;
    std::string value;
};

TEST(NameValue, FindsTheFirstLineWhoseNameMatchesIgnoringCase) {
    // The name is every byte before the first '=' and must match whole, ignoring case. A leading
    // or trailing space is part of the name, and the value is everything after that '='. A
    // searched name that holds '=' cannot match, and the high-byte rows check case folding above
    // ASCII.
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
        {{"Blooms=1", "Bloom=2"}, "Bloom", 1, "2"},
        {{"Bloo=1", "Bloom"}, "Bloom", -1, ""},
        {{"Blo=m=x"}, "Blo=m", -1, ""},
        {{"=Bloom=1"}, "Bloom", -1, ""},
        {{"BLOOM=1=2"}, "bloom", 0, "1=2"},
        {{"x", "="}, "", 1, ""},
    };
    for (const auto& c : cases) {
        const TStringList list = ListOf(c.lines);
        // The two lookups must agree: index -1 goes with an empty value.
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
    // SetValues rewrites only the first match as name=value, spelled as passed, which drops any
    // trailing note. A missing name is appended; an empty value deletes the first match or, with
    // no match, does nothing.
    const WriteCase cases[] = {
        {"replace keeps everything else",
         {"[Visual]", "bloom=True ;note", "QualityBloom=True", ""},
         "Bloom", "FALSE",
         {"[Visual]", "Bloom=FALSE", "QualityBloom=True", ""}},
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
        EXPECT_EQ(LinesOf(list), c.after) << c.label;
    }
}

TEST(NameValue, WriteChangesNoOtherByteOfTheText) {
    TStringList list;
    list.SetText("[Visual]\r\nbloom=True ;note\r\n  \t\r\nUseVsync=false\r\n");
    list.SetValues("Bloom", "FALSE");
    // Only the Bloom line changes; the whitespace-only line and the other lines come out byte for
    // byte as read.
    EXPECT_EQ(list.Text(), "[Visual]\r\nBloom=FALSE\r\n  \t\r\nUseVsync=false\r\n");
    EXPECT_EQ(list.Values("bloom"), "FALSE") << "a read after a write sees the new value";
}

// A list is one buffer of the bytes as read plus the lines written since. Every row of this table is a run of
// changes applied both to a list and to a plain vector of lines; after each change both hold the same lines
// and the same text.
struct Change {
    // Delete ignores line, and Add ignores index.
    enum Kind { Put, Add, Delete } kind;
    int index;
    std::string line;  // Put, Add: the line
};

struct ChangeRun {
    const char* label;
    std::string bytes;
    std::vector<Change> changes;
};

// The reference behaviour, assuming an index in range; the runs below keep to valid indexes.
void ApplyToModel(Lines& model, const Change& c) {
    switch (c.kind) {
    case Change::Put: model[static_cast<std::size_t>(c.index)] = c.line; break;
    case Change::Add: model.push_back(c.line); break;
    case Change::Delete: model.erase(model.begin() + c.index); break;
    }
}

TEST(Store, EveryChangeKeepsTheOtherLinesAndTheText) {
    // base mixes CR LF, LF and CR breaks, has an empty line and ends without a break, six lines in
    // all: [A], x=1, y=2, z=3, empty, last.
    const std::string base = "[A]\r\nx=1\ny=2\rz=3\r\n\r\nlast";
    // The runs rewrite a read line more than once, lengthen it past its read size, append and then
    // rewrite the appended line at index 6, delete read and rewritten lines, and work from an
    // empty list.
    const ChangeRun runs[] = {
        {"rewrite a line as read", base, {{Change::Put, 1, "x=9"}}},
        {"rewrite the same line twice", base, {{Change::Put, 1, "x=9"}, {Change::Put, 1, "x=10"}}},
        {"rewrite the first and the last", base, {{Change::Put, 0, "[B]"}, {Change::Put, 5, "end"}}},
        {"rewrite to empty and back", base, {{Change::Put, 2, ""}, {Change::Put, 2, "y=22222222222222222222"}}},
        {"add after the lines as read", base, {{Change::Add, 0, "w=4"}, {Change::Put, 6, "w=5"}}},
        {"delete a rewritten line", base, {{Change::Put, 2, "y=7"}, {Change::Delete, 2, ""}, {Change::Put, 2, "z=0"}}},
        {"delete a line as read", base, {{Change::Delete, 0, ""}, {Change::Put, 0, "x=8"}, {Change::Delete, 4, ""}}},
        {"delete every line, then add", "a\nb", {{Change::Delete, 1, ""}, {Change::Delete, 0, ""}, {Change::Add, 0, "c"}}},
        {"add to an empty list", "", {{Change::Add, 0, ""}, {Change::Add, 0, "b"}, {Change::Put, 0, "a"}}},
        {"a line of LF CR", "a\n\rb", {{Change::Put, 1, "between"}, {Change::Delete, 0, ""}}},
    };
    for (const auto& run : runs) {
        TStringList list = ListOfText(run.bytes);
        Lines model = LinesOf(list);
        for (const Change& c : run.changes) {
            switch (c.kind) {
            case Change::Put: list.Put(c.index, c.line); break;
            // Add must return the model's size before its push, which is the new line's index.
            case Change::Add: EXPECT_EQ(list.Add(c.line), static_cast<int>(model.size())) << run.label; break;
            case Change::Delete: list.Delete(c.index); break;
            }
            ApplyToModel(model, c);
            EXPECT_EQ(LinesOf(list), model) << run.label;
            // The expected text comes from a list built from the model's lines, so every line ends
            // in CR LF whatever break it was read with.
            EXPECT_EQ(list.Text(), ListOf(model).Text()) << run.label;
        }
    }
}

// Lines given whole may hold a CR or a LF of their own, as no line read from a file does: each keeps all its
// bytes, its own breaks included, through changes around it, and the text writes them as they are.
TEST(Store, LinesGivenWholeKeepTheirOwnBreaksThroughEveryChange) {
    // Lines set whole keep inner CRs and LFs, so a line's end is not where its first break falls,
    // and deleting a neighbour must leave each line's bytes intact.
    const struct {
        const char* label;
        Lines lines;
        std::vector<Change> changes;
    } runs[] = {
        {"the line after one with a CR deleted", {"a\rb", "c"}, {{Change::Delete, 1, ""}}},
        {"the line after one with a LF deleted", {"a\nb", "c", "d"}, {{Change::Delete, 1, ""}}},
        {"the line after one with a CR LF deleted", {"x", "a\r\nb", "c"},
         {{Change::Delete, 2, ""}, {Change::Add, 0, "e"}}},
        {"a line ending with its own CR", {"a\r", "b", "c"}, {{Change::Delete, 1, ""}, {Change::Delete, 1, ""}}},
        {"a line of breaks alone", {"\n\r", "b"}, {{Change::Delete, 1, ""}, {Change::Put, 0, "c"}}},
        {"a plain line before one with a break", {"a", "b\rc", "d"},
         {{Change::Delete, 1, ""}, {Change::Delete, 1, ""}}},
        {"lines with breaks side by side", {"a\rb", "c\nd", "e"}, {{Change::Delete, 2, ""}, {Change::Delete, 0, ""}}},
    };
    for (const auto& run : runs) {
        TStringList list;
        list.SetLines(run.lines);
        Lines model = run.lines;
        EXPECT_EQ(LinesOf(list), model) << run.label;
        for (const Change& c : run.changes) {
            switch (c.kind) {
            case Change::Put: list.Put(c.index, c.line); break;
            case Change::Add: list.Add(c.line); break;
            case Change::Delete: list.Delete(c.index); break;
            }
            ApplyToModel(model, c);
            EXPECT_EQ(LinesOf(list), model) << run.label;
            std::string text;
            // Expected text: each line as given followed by CR LF, its own breaks untouched.
            for (const std::string& line : model) text += line + "\r\n";
            EXPECT_EQ(list.Text(), text) << run.label;
        }
    }
}

TEST(Store, LoadingKeepsTheBytesWhereTheyAre) {
    Bytes bytes("[Picture.QualityLevels]\r\nBloom=True\r\n");
    // at + 25 is where the second line starts: "[Picture.QualityLevels]" is 23 bytes plus a 2-byte
    // CR LF.
    const char* at = bytes.Data();
    TStringList list;
    // Moving the buffer in lets the list keep these very bytes, so its line views point into them.
    list.SetText(std::move(bytes));
    EXPECT_EQ(list.Strings(0).data(), at) << "the first line is the first bytes read, not a copy";
    EXPECT_EQ(list.Strings(1).data(), at + 25);
}

// A rewrite, an addition or a deletion moves no other line's bytes: each stays where it was read.
TEST(Store, AChangeTouchesOneLineAlone) {
    std::string bytes;
    // Lines Key0=0 through Key999=999, each ended by CR LF.
    for (int i = 0; i < 1000; ++i) bytes += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    TStringList list;
    list.SetText(bytes);
    std::vector<const char*> places;
    for (int i = 0; i < list.Count(); ++i) places.push_back(list.Strings(i).data());
    // key500 is rewritten twice and the added Bloom line once. Only key500 can count as moved,
    // since Bloom had no recorded place.
    list.SetValues("key500", "TRUE");
    list.SetValues("key500", "FALSE");
    list.Add("Bloom=TRUE");
    list.SetValues("Bloom", "FALSE");
    list.Delete(10);
    places.erase(places.begin() + 10);
    ASSERT_EQ(list.Count(), 1000);
    int moved = 0;
    // Compares 999 lines: the 1000th is the added Bloom line, which has no recorded place.
    for (int i = 0; i < 999; ++i) moved += list.Strings(i).data() != places[static_cast<std::size_t>(i)];
    EXPECT_EQ(moved, 1) << "only the rewritten line lives elsewhere";
    EXPECT_EQ(list.Strings(499), "key500=FALSE");
    EXPECT_EQ(list.Strings(999), "Bloom=FALSE");
    std::string expected = bytes;
    // "Key500=500" is 10 bytes, and the rewrite spells the name as it was passed, in lower case.
    expected.replace(expected.find("Key500=500"), 10, "key500=FALSE");
    // "Key10=10" plus CR LF is 10 bytes.
    expected.erase(expected.find("Key10=10\r\n"), 10);
    EXPECT_EQ(list.Text(), expected + "Bloom=FALSE\r\n");
}

TEST(Store, ACopyAndItsOriginalChangeApart) {
    // The rewrite made before Assign shows up in the copy, and after that each side changes alone.
    TStringList original = ListOfText("a=1\r\nb=2\r\n");
    original.Put(0, "a=3");
    TStringList copy;
    copy.Assign(original);
    copy.Put(0, "a=4");
    copy.Put(1, "b=5");
    original.Add("c=6");
    EXPECT_EQ(LinesOf(original), (Lines{"a=3", "b=2", "c=6"}));
    EXPECT_EQ(LinesOf(copy), (Lines{"a=4", "b=5"}));
}

// A copy shares the bytes read and the places of the lines, which is what lets the clipboard hold the text as it
// was copied at no cost; every kind of change on either side stays on that side, and the bytes live as long as
// one side holds them.
TEST(Store, ACopySharesTheBytesAndEachChangeStaysOnItsSide) {
    const struct {
        const char* what;
        // A plain function pointer taking the base TStrings, so each change goes through that
        // interface.
        void (*change)(TStrings& lines);
    } changes[] = {
        {"a line read rewritten", [](TStrings& l) { l.Put(1, "b=9"); }},
        {"a line added", [](TStrings& l) { l.Add("d=4"); }},
        {"the line after one read deleted", [](TStrings& l) { l.Delete(2); }},
        {"the first line deleted", [](TStrings& l) { l.Delete(0); }},
        {"a value set", [](TStrings& l) { l.SetValues("c", "7"); }},
        {"other bytes read", [](TStrings& l) { l.SetText(std::string_view("x=1\n")); }},
        {"other lines set", [](TStrings& l) { l.SetLines({"y=2"}); }},
        {"cleared", [](TStrings& l) { l.Clear(); }},
    };
    const Lines read = {"a=1", "b=2", "c=3"};
    for (const auto& c : changes) {
        for (const bool onTheCopy : {false, true}) {
            // The mixed breaks give the lines a=1, b=2 and c=3, not all ended by CR LF.
            TStringList original = ListOfText("a=1\r\nb=2\nc=3\r\n");
            TStringList copy;
            copy.Assign(original);
            // Both lists hand out the same shared buffer and the same first-line address, so
            // nothing was copied.
            ASSERT_EQ(copy.SharedBytes(), original.SharedBytes()) << c.what;
            ASSERT_EQ(copy.Strings(0).data(), original.Strings(0).data()) << "the copy reads the same bytes";
            // The weak pointer watches the buffer without keeping it alive, so its expiry shows
            // when no list holds it.
            const std::weak_ptr<const Bytes> bytes = original.SharedBytes();
            TStringList& changed = onTheCopy ? copy : original;
            const TStringList& kept = onTheCopy ? original : copy;
            c.change(changed);
            EXPECT_EQ(LinesOf(kept), read) << c.what << (onTheCopy ? ", on the copy" : ", on the original");
            // Clearing the changed side must not free the buffer while the kept side still reads
            // its lines from it.
            changed.Clear();
            EXPECT_FALSE(bytes.expired()) << c.what;
            EXPECT_EQ(LinesOf(kept), read) << c.what;
        }
    }
    TStringList original = ListOfText("a=1\r\n");
    const std::weak_ptr<const Bytes> bytes = original.SharedBytes();
    {
        TStringList copy;
        copy.Assign(original);
        // With the original cleared, the copy alone holds the buffer and its line is still
        // readable.
        original.Clear();
        EXPECT_EQ(LinesOf(copy), Lines{"a=1"});
    }
    EXPECT_TRUE(bytes.expired()) << "the last list holding the bytes let them go";
}

// The first line whose name is name, by a plain scan: the reference for the remembered lookups.
int FirstNamed(const Lines& lines, const std::string& name) {
    // Lower-cases byte by byte with tolower; every name this reference is checked with here is
    // ASCII.
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The name is what comes before the first '=', so a searched name that contains '=' never
        // matches here.
        const std::size_t eq = lines[i].find('=');
        if (eq != std::string::npos && lower(lines[i].substr(0, eq)) == lower(name)) return static_cast<int>(i);
    }
    return -1;
}

// Lookups are remembered: after every kind of change each name still gives its first line, as a scan would.
TEST(NameMemo, LookupsStayExactThroughEveryChange) {
    // The names include a case variant, one missing from every run, the empty name and "x=y",
    // which can match no line.
    const std::vector<std::string> names = {"Bloom", "bloom", "A", "B", "C", "Missing", "", "x=y"};
    const ChangeRun runs[] = {
        {"rewrite keeping the name", "A=1\nBloom=2\nB=3", {{Change::Put, 1, "BLOOM=FALSE"}}},
        {"rewrite giving a name earlier", "A=1\nB=2\nBloom=3", {{Change::Put, 0, "Bloom=0"}, {Change::Put, 0, "A=1"}}},
        {"rewrite taking the first away", "Bloom=1\nA=2\nBloom=3", {{Change::Put, 0, "x"}, {Change::Put, 2, "y"}}},
        {"rewrite a later duplicate", "Bloom=1\nBloom=2", {{Change::Put, 1, "Blooms=2"}, {Change::Put, 1, "Bloom=9"}}},
        {"add a missing name", "A=1", {{Change::Add, 0, "Missing=1"}, {Change::Add, 0, "Missing=2"}}},
        {"add an empty name", "A=1", {{Change::Add, 0, "=e"}, {Change::Put, 0, "=f"}}},
        {"delete before, at and after", "A=1\nBloom=2\nB=3\nBloom=4\nC=5",
         {{Change::Delete, 4, ""}, {Change::Delete, 0, ""}, {Change::Delete, 0, ""}, {Change::Delete, 1, ""}}},
        {"delete everything", "A=1\nB=2", {{Change::Delete, 0, ""}, {Change::Delete, 0, ""}, {Change::Add, 0, "B=3"}}},
    };
    for (const auto& run : runs) {
        TStringList list = ListOfText(run.bytes);
        std::vector<std::string_view> all(names.begin(), names.end());
        // IndexNames learns these names up front; from then on each change must keep every
        // remembered answer right.
        list.IndexNames(all);
        Lines model = LinesOf(list);
        for (const std::string& name : names) EXPECT_EQ(list.IndexOfName(name), FirstNamed(model, name)) << run.label;
        for (const Change& c : run.changes) {
            switch (c.kind) {
            case Change::Put: list.Put(c.index, c.line); break;
            case Change::Add: list.Add(c.line); break;
            case Change::Delete: list.Delete(c.index); break;
            }
            ApplyToModel(model, c);
            for (const std::string& name : names)
                EXPECT_EQ(list.IndexOfName(name), FirstNamed(model, name)) << run.label << ": " << name;
        }
        // SetText replaces all lines, so anything remembered about the old ones must be dropped.
        list.SetText("Bloom=1");
        EXPECT_EQ(list.IndexOfName("A"), -1) << run.label << ": new lines, nothing remembered";
        EXPECT_EQ(list.IndexOfName("bloom"), 0) << run.label;
    }
}

// Places take 4 bytes while they fit; one that does not moves them all to 8 bytes, each kept as it was.
TEST(Store, PlacesGrowWideWhenOneNeedsIt) {
    // kApart and kEndsAtBreak are marks ORed into a stored value. large is 2^30, and each case
    // checks only that every value reads back exactly as set.
    const std::uint64_t apart = LinePlaces::kApart;
    const std::uint64_t large = std::uint64_t{1} << 30;
    const std::uint64_t ends = LinePlaces::kEndsAtBreak;
    const struct {
        const char* what;
        std::function<void(LinePlaces&)> change;
        std::vector<std::uint64_t> after;
    } cases[] = {
        {"a small place set", [](LinePlaces& p) { p.Set(1, 9); }, {0, 9, 2 | apart, 7}},
        {"a large place set", [&](LinePlaces& p) { p.Set(1, large); }, {0, large, 2 | apart, 7}},
        {"a large slot appended", [&](LinePlaces& p) { p.Append(large | apart); }, {0, 5, 2 | apart, 7, large | apart}},
        {"room for more places", [&](LinePlaces& p) { p.Reserve(8); }, {0, 5, 2 | apart, 7}},
        {"the slot erased", [](LinePlaces& p) { p.Erase(2); }, {0, 5, 7}},
        {"a mark set", [&](LinePlaces& p) { p.Set(1, 5 | ends); }, {0, 5 | ends, 2 | apart, 7}},
        {"a large marked place", [&](LinePlaces& p) { p.Set(3, large | ends); }, {0, 5, 2 | apart, large | ends}},
    };
    for (const auto& c : cases) {
        LinePlaces places;
        // The starting values are 0, 5, 2 marked apart, and 7.
        for (const std::uint64_t place : {std::uint64_t{0}, std::uint64_t{5}, 2 | apart, std::uint64_t{7}}) places.Append(place);
        c.change(places);
        std::vector<std::uint64_t> got;
        for (std::size_t i = 0; i < places.Size(); ++i) got.push_back(places.Get(i));
        EXPECT_EQ(got, c.after) << c.what;
        // Whatever width the change left, an erase and an append must still work.
        places.Erase(0);
        places.Append(3);
        EXPECT_EQ(places.Get(places.Size() - 1), 3u) << c.what << ": it takes changes as before";
    }
}


// A change made to the places and to a plain copy of them alike.
struct PlacesAndCopy {
    LinePlaces places;
    // The reference that every Get is checked against.
    std::vector<std::uint64_t> copy;
    void Append(std::uint64_t place) {
        places.Append(place);
        copy.push_back(place);
    }
    void Set(std::size_t index, std::uint64_t place) {
        places.Set(index, place);
        copy[index] = place;
    }
    void Erase(std::size_t index) {
        places.Erase(index);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

// The places of lines spread over more than 4 GiB take 4 bytes each, through every change; a block of 4096 lines
// that spans 1 GiB or more (after an erase too), or a slot numbered 2^30, moves them to 8 bytes, each kept.
TEST(Store, PlacesTakeFourBytesPastFourGiBUntilABlockSpansOneGiB) {
    // 4096 lines form a block, the group whose span, per the test's heading, decides the width.
    constexpr std::size_t kBlock = 4096;
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    // Lines of just under 256 KiB: a block of them spans just under 1 GiB, a few lines more than a block do not,
    // and five blocks more than 4 GiB.
    constexpr std::uint64_t kLine = (std::uint64_t{1} << 18) - 1024;
    const std::uint64_t apart = LinePlaces::kApart;
    const std::uint64_t ends = LinePlaces::kEndsAtBreak;
    const struct {
        const char* what;
        std::function<void(PlacesAndCopy&)> change;
        std::size_t bytesEach;
    } cases[] = {
        {"as read", [](PlacesAndCopy&) {}, 4},
        {"the first line erased, each block's first moving into the block before",
         [](PlacesAndCopy& p) { p.Erase(0); }, 4},
        {"each block's first erased",
         [](PlacesAndCopy& p) {
             // Erasing from the last block's start downwards keeps the earlier indexes valid,
             // since each erase shifts only the lines after it.
             for (std::size_t at = 4 * kBlock; at > 0; at -= kBlock) p.Erase(at);
         },
         4},
        {"the last erased, then every line of the last block",
         [](PlacesAndCopy& p) {
             while (p.copy.size() > 4 * kBlock) p.Erase(p.copy.size() - 1);
             // After the trim the list ends at a block boundary, so this place, past 4 GiB, is
             // alone in a new block.
             p.Append(4 * kBlock * kLine + 3);
         },
         4},
        {"slots at block starts and ends, then erased",
         [&](PlacesAndCopy& p) {
             // Apart-marked values go at the first and last index of block 1 and at index 0, and
             // the erases then carry them across block boundaries.
             p.Set(kBlock, 3 | apart);
             p.Set(2 * kBlock - 1, 9 | apart);
             p.Set(0, 1 | apart);
             p.Erase(kBlock - 1);
             p.Erase(0);
         },
         4},
        {"marked to end at their break, then erased",
         [&](PlacesAndCopy& p) {
             // The end mark is ORed onto places at block edges and must survive the erase that
             // shifts them by one.
             for (const std::size_t at : {std::size_t{0}, kBlock - 1, kBlock, 3 * kBlock}) p.Set(at, p.copy[at] | ends);
             p.Erase(1);
         },
         4},
        {"slots appended into a new block",
         [&](PlacesAndCopy& p) {
             while (p.copy.size() % kBlock != 0) p.Append(p.copy.size() | apart);
             p.Append(1 | apart);
             p.Append(p.copy[p.copy.size() - 2] + 5);
         },
         4},
        {"a block spanning 1 GiB", [&](PlacesAndCopy& p) { p.Set(kBlock + 1, kBlock * kLine + kGiB); }, 8},
        {"a slot numbered 2^30", [&](PlacesAndCopy& p) { p.Set(3, kGiB | apart); }, 8},
        {"an erase that makes a block span 1 GiB",
         [&](PlacesAndCopy& p) {
             p.Set(2 * kBlock, kBlock * kLine + kGiB);
             p.Erase(0);
         },
         8},
    };
    for (const auto& c : cases) {
        PlacesAndCopy p;
        // 5 * 4096 + 7 places, each kLine after the one before; the last lies past 4 GiB, as the
        // assert checks.
        for (std::uint64_t line = 0; line < 5 * kBlock + 7; ++line) p.Append(line * kLine);
        ASSERT_GT(p.copy.back(), 4 * kGiB);
        c.change(p);
        // BytesEach reports the width in use, and every place must still read back exactly at
        // either width.
        EXPECT_EQ(p.places.BytesEach(), c.bytesEach) << c.what;
        ASSERT_EQ(p.places.Size(), p.copy.size()) << c.what;
        for (std::size_t i = 0; i < p.copy.size(); ++i) ASSERT_EQ(p.places.Get(i), p.copy[i]) << c.what << ": line " << i;
    }
}

// Learning many names in one pass gives each the line a scan for it alone gives, whatever the lines' first two
// bytes: letters in either case (Windows-1252's too), names of one byte and the empty name, lines of one byte.
TEST(NameMemo, LearningFindsWhatAScanFinds) {
    // Names in mixed case, of one byte, empty, with high bytes, one never present, and one holding
    // '='.
    const std::vector<std::string> names = {"Bloom", "B", "b", "", "\xe9t\xe9", "\xc9T", "Ab", "Missing", "x=y", "\xe9"};
    const char* texts[] = {
        "A=1\r\nbloom=2\r\nBLOOM=3",
        "=\r\n=e\r\nb=1",
        "x\r\n=\r\nB",
        "\xc9T\xc9=1\r\n\xe9t=2\r\n\xc9=3",
        "Bl\r\nB\r\nB=\r\nb=",
        "Ab\r\naB=1\r\nab=2",
        "x=y=1\r\nMissing\r\nMISSINg=",
        "\r\n\r\n",
        "",
    };
    std::vector<std::string_view> all(names.begin(), names.end());
    for (const char* text : texts) {
        TStringList learned = ListOfText(text);
        learned.IndexNames(all);
        // scanned learns nothing, so each of its lookups is the single-name answer that learned
        // must match.
        const TStringList scanned = ListOfText(text);
        for (const std::string& name : names)
            EXPECT_EQ(learned.IndexOfName(name), scanned.IndexOfName(name)) << "name '" << name << "' in " << text;
    }
}

}  // namespace

namespace {

// The longest lines by their bytes, whatever ends them and wherever they are kept (read, or rewritten since).
TEST(LongestLines, FindsTheLongestFirstOfEqualsWhereverTheLinesAreKept) {
    // Lengths count a line's own bytes only. In "abc\r\nabcd\nabcd\rab" the first three lines each
    // start 5 bytes after the previous one, yet the result is index 1, the first of the two equal
    // abcd lines.
    const struct {
        const char* what;
        std::function<void(TStringList&)> make;
        std::size_t count;
        std::vector<int> longest;  // sorted
    } cases[] = {
        {"no lines", [](TStringList&) {}, 3, {}},
        {"fewer lines than asked for", [](TStringList& l) { l.SetText("a\r\nbbb"); }, 3, {0, 1}},
        {"breaks are not counted", [](TStringList& l) { l.SetText("ab\r\nabc\nabcd\r\n\r\n"); }, 2, {1, 2}},
        {"of equal lines, the first", [](TStringList& l) { l.SetText("x\nyy\nzz\nww\n"); }, 2, {1, 2}},
        {"of equal lines, the first, though a longer one comes after them",
         [](TStringList& l) { l.SetText("aaa\nbbb\nccccc\n"); }, 2, {0, 2}},
        {"the last line, ended by nothing", [](TStringList& l) { l.SetText("a\r\nb\r\nlongest"); }, 1, {2}},
        {"a rewritten line", [](TStringList& l) {
             l.SetText("aaa\r\nbb\r\ncc\r\n");
             l.Put(2, "ccccc");
         }, 1, {2}},
        {"a line made shorter", [](TStringList& l) {
             l.SetText("aaaaaa\r\nbb\r\ncccc\r\n");
             l.Put(0, "a");
         }, 1, {2}},
        {"after a deletion", [](TStringList& l) {
             l.SetText("a\r\nbbbbbb\r\ncc\r\n");
             l.Delete(1);
         }, 1, {1}},
        {"an added line", [](TStringList& l) {
             l.SetText("a\r\nbb\r\n");
             l.Add("ccc");
         }, 1, {2}},
        {"lines as far apart, their breaks of other lengths",
         [](TStringList& l) { l.SetText("abc\r\nabcd\nabcd\rab\r\n"); }, 1, {1}},
        {"a line marked to end at its break, far from the next", [](TStringList& l) {
             // After the delete, the deleted line's bytes lie between aaa and dddd, and dddd at
             // index 1 is expected to win, so those bytes must not count towards aaa.
             l.SetText("aaa\r\nbbbbbbbbbb\r\ndddd");
             l.Delete(1);
         }, 1, {1}},
    };
    for (const auto& c : cases) {
        TStringList lines;
        c.make(lines);
        std::vector<int> longest = lines.LongestLines(c.count);
        // Sorting makes the check independent of the order in which LongestLines returns its
        // indexes.
        std::sort(longest.begin(), longest.end());
        EXPECT_EQ(longest, c.longest) << c.what;
    }
}

}  // namespace
