#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_round_trip.h"
#include "files/line_files.h"
#include "files/platform.h"
#include "settings/exceptions.h"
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

TEST_F(FileRoundTrip, SaveWritesEveryLineWithCrLfOverTheWholeFile) {
    const struct {
        const char* what;
        std::string before;  // the file's bytes before the save
        Lines lines;
        std::string after;
    } cases[] = {
        {"an empty list gives an empty file", "[Engine]\r\nBloom=True\r\n", {}, ""},
        {"an empty line in between", "[Engine]\r\nBloom=True\r\n", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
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
