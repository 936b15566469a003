#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "files/line_files.h"
#include "settings/exceptions.h"
#include "support/child_process.h"
#include "support/split_cases.h"
#include "support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

TStringList ListOf(const Lines& lines) {
    TStringList list;
    list.SetLines(lines);
    return list;
}

class FileRoundTrip : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path() + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        WriteBytes(PathOf(name), bytes);
        return PathOf(name);
    }

    TempFolder folder;
};

TEST_F(FileRoundTrip, LoadThenSaveGivesTheLinesWithCrLf) {
    for (const auto& c : kSplitCases) {
        TStringList list;
        LoadFromFile(list, Write("in.ini", c.bytes));
        EXPECT_EQ(list.Lines(), c.lines) << c.label;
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
    ASSERT_EQ(mkdir(PathOf("folder.ini").c_str(), 0755), 0);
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
        EXPECT_EQ(list.Lines(), Lines{"kept"}) << c.path;
    }
}

TEST_F(FileRoundTrip, CreateFailuresNameTheCallersPath) {
    ASSERT_EQ(mkdir(PathOf("folder.ini").c_str(), 0755), 0);
    for (const std::string& path : {PathOf("no/such/folder.ini"), PathOf("folder.ini")}) {
        try {
            SaveToFile(ListOf({"a"}), path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot create file " + path);
        }
    }
}

TEST_F(FileRoundTrip, ShortWriteIsStreamWriteError) {
    // A file may grow to 10 bytes only: the first write stops short, the next fails.
    const ChildResult child = RunWithFileSizeLimit(10, [&] {
        return ErrorOf([&] { SaveToFile(ListOf({"a line longer than ten bytes"}), PathOf("out.ini")); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Stream write error");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{});
}

TEST_F(FileRoundTrip, ADeviceIsNoFileToSaveTo) {
    struct stat info {};
    if (stat("/dev/full", &info) != 0) GTEST_SKIP() << "this machine has no /dev/full";
    try {
        SaveToFile(ListOf({"a"}), "/dev/full");
        ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file /dev/full: not a regular file");
    }
}

}  // namespace
