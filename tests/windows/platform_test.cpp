// SystemPlatform on Windows: the program's own path, files and folders, the clock, and the user's short date
// as a pattern.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/platform.h"
#include "files/windows/date_picture.h"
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
    EXPECT_TRUE(platform.CreateDirectory(ivan + "\\"));
    EXPECT_FALSE(platform.CreateDirectory(ivan + "\\")) << "already there";
    EXPECT_FALSE(platform.CreateDirectory(folder.Path() + "no\\such\\parent\\"));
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

TEST(DatePicture, BecomesTheBackupNamesDatePattern) {
    const struct {
        const char* picture;
        const char* pattern;
    } cases[] = {
        {"dd.MM.yyyy", "%d.%m.%Y"},          // German
        {"M/d/yyyy", "%-m/%-d/%Y"},          // US English
        {"dd/MM/yy", "%d/%m/%y"},
        {"yyyy-MM-dd", "%Y-%m-%d"},
        {"d. M. y", "%-d. %-m. %-y"},
        {"yyyy'年'M'月'd'日'", "%Y\xE5\xB9\xB4%-m\xE6\x9C\x88%-d\xE6\x97\xA5"},  // quoted text, kept as it stands
        {"dd 'de' MMMM", "%d de %m"},        // a month name becomes its number
        {"'It''s' d", "It's %-d"},           // two quotes inside quotes are one
        {"gg yyyy 100%", " %Y 100%%"},       // no era; a per cent sign stays one
    };
    for (const auto& c : cases) EXPECT_EQ(PatternOfDatePicture(c.picture), c.pattern) << c.picture;
}

}  // namespace
