#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "settings/exceptions.h"
#include "settings/line_list.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

TStringList ListOf(const Lines& lines) {
    TStringList list;
    list.SetLines(lines);
    return list;
}

struct SplitCase {
    const char* label;
    std::string bytes;
    Lines lines;
    std::string written;  // the text the lines give back
};

const SplitCase kSplitCases[] = {
    {"empty", "", {}, ""},
    {"lone CR LF", "\r\n", {""}, "\r\n"},
    {"CR LF", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
    {"LF", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"CR", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
    {"LF CR", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"CR CR", "a\r\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
    {"no final break", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
    {"blank lines kept", "\n\n x \t\n", {"", "", " x \t"}, "\r\n\r\n x \t\r\n"},
    {"high bytes kept", "\xE9t\xE9=\x80\xFF\n", {"\xE9t\xE9=\x80\xFF"}, "\xE9t\xE9=\x80\xFF\r\n"},
};

TEST(SplitLines, EndsLinesAtCrLfCrOrLf) {
    for (const auto& c : kSplitCases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.label;
}

TEST(JoinLines, EndsEveryLineWithCrLf) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(JoinLines(c.lines), c.written) << c.label;
        EXPECT_EQ(SplitLines(c.written), c.lines) << c.label << ": the written text reads back the same";
    }
}

class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        // A new folder under the system's temporary folder; creating it fails when the name is
        // taken, so tests running side by side never share one.
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const fs::path candidate = fs::temp_directory_path() / ("prismvale-lines-" + std::to_string(random()));
            if (fs::create_directory(candidate)) folder_ = candidate;
        }
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

using FileRoundTrip = TempFolder;

TEST_F(FileRoundTrip, LoadThenSaveGivesTheLinesWithCrLf) {
    for (const auto& c : kSplitCases) {
        TStringList list;
        list.LoadFromFile(Write("in.ini", c.bytes));
        EXPECT_EQ(list.Lines(), c.lines) << c.label;
        list.SaveToFile(PathOf("out.ini"));
        EXPECT_EQ(Read(PathOf("out.ini")), c.written) << c.label;
    }
}

TEST_F(FileRoundTrip, SaveReplacesALongerFileWhole) {
    const std::string path = Write("out.ini", std::string(1000, 'x'));
    ListOf({"a"}).SaveToFile(path);
    EXPECT_EQ(Read(path), "a\r\n");
}

TEST_F(FileRoundTrip, OpenFailuresNameTheCallersPathAndKeepTheLines) {
    const std::string nul = Write("utf16.ini", std::string("B\0l\0o\0o\0m\0", 10));
    fs::create_directory(PathOf("folder.ini"));
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {PathOf("missing.ini"), "Cannot open file " + PathOf("missing.ini")},
        {PathOf("folder.ini"), "Cannot open file " + PathOf("folder.ini")},
        {nul, "Cannot open file " + nul + ": not a text file"},
    };
    for (const auto& c : cases) {
        TStringList list = ListOf({"kept"});
        try {
            list.LoadFromFile(c.path);
            ADD_FAILURE() << "no exception for " << c.path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(list.Lines(), Lines{"kept"});
    }
}

TEST_F(FileRoundTrip, CreateFailuresNameTheCallersPath) {
    fs::create_directory(PathOf("folder.ini"));
    for (const std::string& path : {PathOf("no/such/folder.ini"), PathOf("folder.ini")}) {
        try {
            ListOf({"a"}).SaveToFile(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file " + path);
        }
    }
}

TEST_F(FileRoundTrip, ShortWriteIsStreamWriteError) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this machine has no /dev/full";
    try {
        ListOf({"a"}).SaveToFile("/dev/full");
        ADD_FAILURE() << "no exception";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), "Stream write error");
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
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add(""), 1);
    EXPECT_EQ(list.Text(), "a\r\n\r\n");
    TStringList copy;
    copy.Add("old");
    copy.Assign(list);
    EXPECT_EQ(copy.Lines(), (Lines{"a", ""}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 2) << "the copy does not share the other list's lines";

    TStringList taker;
    taker.Add("old");
    taker.Assign(std::move(copy));
    EXPECT_EQ(taker.Lines(), (Lines{"a", ""}));
    EXPECT_EQ(copy.Count(), 0);
}

struct LookupCase {
    Lines lines;
    std::string name;
    int index;
    std::string value;
};

TEST(NameValue, FindsTheFirstLineWhoseNameMatchesIgnoringCase) {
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
    list.SetLines(SplitLines("[Engine]\r\nbloom=True ;note\r\n  \t\r\nUseVsync=false\r\n"));
    list.SetValues("Bloom", "FALSE");
    EXPECT_EQ(list.Text(), "[Engine]\r\nBloom=FALSE\r\n  \t\r\nUseVsync=false\r\n");
    EXPECT_EQ(list.Values("bloom"), "FALSE") << "a read after a write sees the new value";
}

}  // namespace
