// SystemPlatform on Windows: the program's own path, files and folders, the clock, and the user's short date
// as a pattern.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/platform.h"
#include "support/temp_folder.h"
#include "windows_files.h"

namespace {

TEST(WindowsPlatform, ExecutablePathIsTheRunningFileWhateverTheWorkingFolder) {
    const std::string path = SystemPlatform().ExecutablePath();
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;  // a drive and the system's separator
    EXPECT_EQ(path.substr(path.rfind('\\') + 1), "windows_files_tests.exe");
    EXPECT_TRUE(SystemPlatform().FileExists(path));
    TempFolder elsewhere;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(WideOf(elsewhere.Path())));
    const std::string fromElsewhere = SystemPlatform().ExecutablePath();
    std::filesystem::current_path(before);
    EXPECT_EQ(fromElsewhere, path);
}

TEST(WindowsPlatform, TellsFilesFromFoldersInAnyScript) {
    TempFolder folder;
    const std::string ivan = folder.Path() + "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD";
    const std::string file = ivan + "\\UTEngine.ini";
    const SystemPlatform platform;
    EXPECT_TRUE(platform.CreateDirectory(ivan + "\\", FolderAccess::Usual));
    EXPECT_FALSE(platform.CreateDirectory(ivan + "\\", FolderAccess::OwnerOnly)) << "already there";
    EXPECT_FALSE(platform.CreateDirectory(folder.Path() + "no\\such\\parent\\", FolderAccess::Usual));
    WriteBytes(file, "a\r\n");
    EXPECT_TRUE(platform.FileExists(file));
    EXPECT_FALSE(platform.FileExists(ivan));
    EXPECT_FALSE(platform.FileExists(ivan + "\\missing.ini"));
    EXPECT_TRUE(platform.DirectoryExists(ivan));
    EXPECT_TRUE(platform.DirectoryExists(ivan + "\\"));
    EXPECT_FALSE(platform.DirectoryExists(file));
    EXPECT_FALSE(platform.DirectoryExists(folder.Path() + "no"));
}

TEST(WindowsPlatform, ClockGivesTheLocalDateAndTimeWithMilliseconds) {
    const LocalDateTime now = SystemPlatform().Now();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
}

// The system's own formatter writes the date by a Windows date picture; these pictures hold no names, so
// the result is the same in every language.
TEST(WindowsPlatform, FormatDateWritesTheDateByAWindowsPicture) {
    const struct {
        const char* picture;
        LocalDateTime when;
        const char* text;
    } cases[] = {
        {"dd.MM.yyyy", {2011, 3, 14}, "14.03.2011"},  // German
        {"M/d/yyyy", {2011, 3, 4}, "3/4/2011"},       // US English
        {"M/d/yyyy", {2011, 12, 24}, "12/24/2011"},
        {"dd/MM/yy", {2009, 1, 5}, "05/01/09"},
        {"yyyy-MM-dd", {2011, 3, 14}, "2011-03-14"},
        {"yyyy'\xE5\xB9\xB4'M'\xE6\x9C\x88'd'\xE6\x97\xA5'", {2011, 3, 14},
         "2011\xE5\xB9\xB4" "3\xE6\x9C\x88" "14\xE6\x97\xA5"},  // quoted text, kept as it stands
        {"'It''s' d", {2011, 3, 14}, "It's 14"},                  // two quotes inside quotes are one
    };
    for (const auto& c : cases) EXPECT_EQ(SystemPlatform().FormatDate(c.when, c.picture), c.text) << c.picture;
}

}  // namespace
