#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_round_trip.h"
#include "files/line_files.h"
#include "files/platform.h"
#include "files/file_errors.h"
#include "support/error_of.h"
#include "support/lines_of.h"
#include "support/split_cases.h"

namespace {

using Lines = std::vector<std::string>;

TEST_F(FileRoundTrip, LoadThenSaveGivesTheLinesWithCrLf) {
    for (const auto& c : kSplitCases) {
        TStringList list;
        LoadFromFile(list, Write("in.ini", c.bytes));
        EXPECT_EQ(LinesOf(list), c.lines) << c.label;
        SaveToFile(list, PathOf("out.ini"));
        EXPECT_EQ(ReadBytes(PathOf("out.ini")), c.written) << c.label;
    }
}

// Bytes of several pieces' worth, with every kind of break, some of them across the places where a reader's
// pieces end, and a line longer than a piece.
std::string ManyPiecesOfText() {
    std::string bytes;
    const char* const breaks[] = {"\r\n", "\n", "\r", "\n\r", "\r\r\n"};
    for (int i = 0; bytes.size() < (5u << 20); ++i) {
        bytes += "Line" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x');
        bytes += breaks[i % 5];
        if (i == 20000) bytes += std::string(3u << 20, 'L') + "\r";
    }
    // CR LF pairs and lone CRs at each place where a piece of 64 KB, 1 MB or 2 MB may end.
    for (std::size_t at : {std::size_t{1} << 16, std::size_t{1} << 20, std::size_t{2} << 20})
        for (std::size_t near = at - 2; near <= at + 1; ++near) bytes[near] = near % 2 ? '\n' : '\r';
    return bytes;
}

// Several pieces' worth of lines ended by CR LF, as most files are, with a few other breaks: a lone CR and a
// lone LF just before, at and just after the places where 1 MB and 2 MB pieces may end, a CR LF across those
// places, lines longer than half a piece and than a piece, and a last line with or without a break.
std::string MostlyCrLfText(bool lastLineEnded) {
    std::string bytes;
    for (int i = 0; bytes.size() < (5u << 20); ++i) {
        bytes += "Key" + std::to_string(i) + "=" + std::string(static_cast<std::size_t>(i % 89), 'v') + "\r\n";
        if (i == 30000) bytes += std::string(600u << 10, 'h') + "\r\n";
        if (i == 40000) bytes += std::string(3u << 20, 'L') + "\r\n";
    }
    for (std::size_t at : {std::size_t{1} << 20, std::size_t{2} << 20}) {
        bytes.replace(at - 3, 6, "x\r\nx\ry");  // a CR LF across the place, then a lone CR
        bytes.replace(at + 400, 2, "\nz");       // a lone LF a little after it
    }
    bytes.replace((3u << 20) - 1, 1, "\r");       // a lone CR as the last byte of a piece
    bytes += lastLineEnded ? "last\r\n" : "last";
    return bytes;
}

TEST_F(FileRoundTrip, CopyingAFilesLinesWritesWhatLoadingAndSavingThemWould) {
    std::vector<SplitCase> cases(std::begin(kSplitCases), std::end(kSplitCases));
    TStringList many;
    many.SetText(ManyPiecesOfText());
    cases.push_back({"several pieces", ManyPiecesOfText(), LinesOf(many), many.Text()});
    for (bool lastLineEnded : {false, true}) {
        TStringList mostlyCrLf;
        mostlyCrLf.SetText(MostlyCrLfText(lastLineEnded));
        cases.push_back({lastLineEnded ? "several pieces, mostly CR LF" : "several pieces, mostly CR LF, no last break",
                         MostlyCrLfText(lastLineEnded), LinesOf(mostlyCrLf), mostlyCrLf.Text()});
    }
    for (const auto& c : cases) {
        const std::string from = Write("in.ini", c.bytes);
        ASSERT_TRUE(CopyLinesToNewFile(from, PathOf("copy.ini"))) << c.label;
        EXPECT_TRUE(ReadBytes(PathOf("copy.ini")) == c.written) << c.label;
        EXPECT_FALSE(CopyLinesToNewFile(from, PathOf("copy.ini"))) << c.label << ": a copy never replaces a file";
        ASSERT_TRUE(std::filesystem::remove(PathOf("copy.ini")));
        // Saving the lines, gathered into pieces, writes the same bytes.
        SaveToFile(ListOf(c.lines), PathOf("saved.ini"));
        EXPECT_TRUE(ReadBytes(PathOf("saved.ini")) == c.written) << c.label;
    }
}

TEST_F(FileRoundTrip, SavingLoadedLinesAfterChangesWritesEveryLineAsItIsNow) {
    const std::string path = Write("in.ini", MostlyCrLfText(false));
    const struct {
        const char* what;
        void (*change)(TStringList& lines);
    } cases[] = {
        {"nothing changed", [](TStringList&) {}},
        {"the first, a middle and the last line rewritten",
         [](TStringList& lines) {
             lines.Put(0, "First=1");
             lines.Put(lines.Count() / 2, "Middle=" + std::string(200, 'm'));
             lines.Put(lines.Count() - 1, "Last=1");
         }},
        {"a line rewritten as it was, and one made empty",
         [](TStringList& lines) {
             lines.Put(7, std::string(lines.Strings(7)));
             lines.Put(8, "");
         }},
        {"lines deleted and added",
         [](TStringList& lines) {
             lines.Delete(10);
             lines.Delete(lines.Count() / 3);
             lines.Add("Added=1");
         }},
        {"every tenth line rewritten",
         [](TStringList& lines) {
             for (int i = 0; i < lines.Count(); i += 10) lines.Put(i, std::string(lines.Strings(i)) + "!");
         }},
    };
    for (const auto& c : cases) {
        TStringList lines;
        LoadFromFile(lines, path);
        c.change(lines);
        SaveToFile(lines, PathOf("saved.ini"));
        EXPECT_TRUE(ReadBytes(PathOf("saved.ini")) == lines.Text()) << c.what;
    }
}

TEST_F(FileRoundTrip, CopyingAFileThatIsNoTextLeavesNoCopy) {
    std::string nulLate = ManyPiecesOfText();
    nulLate[nulLate.size() - 10] = '\0';
    const struct {
        const char* what;
        std::string path;
        std::string message;
    } cases[] = {
        {"a NUL byte in the last piece", Write("late.ini", nulLate),
         "Cannot open file " + PathOf("late.ini") + ": not a text file"},
        {"a NUL byte at the start", Write("utf16.ini", std::string("B\0l\0", 4)),
         "Cannot open file " + PathOf("utf16.ini") + ": not a text file"},
        {"no file", PathOf("missing.ini"), "Cannot open file " + PathOf("missing.ini")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { CopyLinesToNewFile(c.path, PathOf("copy.ini")); }), c.message) << c.what;
        EXPECT_FALSE(std::filesystem::exists(PathOf("copy.ini"))) << c.what;
    }
}

TEST_F(FileRoundTrip, SaveWritesEveryLineWithCrLfOverTheWholeFile) {
    const struct {
        const char* what;
        std::string before;  // the file's bytes before the save
        Lines lines;
        std::string after;
    } cases[] = {
        {"an empty list gives an empty file", "[Visual]\r\nBloom=True\r\n", {}, ""},
        {"an empty line in between", "[Visual]\r\nBloom=True\r\n", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"a longer file is replaced whole", std::string(1000, 'x'), {"a"}, "a\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = Write("out.ini", c.before);
        SaveToFile(ListOf(c.lines), path);
        EXPECT_EQ(ReadBytes(path), c.after) << c.what;
    }
}

TEST_F(FileRoundTrip, OpenFailuresNameTheCallersPathAndKeepTheLines) {
    const std::string nul = Write("utf16.ini", std::string("B\0l\0o\0o\0m\0", 10));
    ASSERT_TRUE(std::filesystem::create_directory(PathOf("folder.ini")));
    const struct {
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
            LoadFromFile(list, c.path);
            ADD_FAILURE() << "no exception for " << c.path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(LinesOf(list), Lines{"kept"}) << c.path;
    }
}

TEST_F(FileRoundTrip, CreateFailuresNameTheCallersPath) {
    ASSERT_TRUE(std::filesystem::create_directory(PathOf("folder.ini")));
    for (const std::string& path : {PathOf(std::string("no") + kPathSeparator + "such" + kPathSeparator + "folder.ini"), PathOf("folder.ini")}) {
        try {
            SaveToFile(ListOf({"a"}), path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file " + path);
        }
    }
}

}  // namespace
