/*
 * Runs SaveCommand on the Save fixture's window and fake platform over temporary folders. Each
 * save first copies the file as it is on disk into the program's Backup folder, then writes the
 * edited document over the file. Backup names come from the platform's clock and regional
 * settings. When a name is taken, the time moves on one millisecond, for up to kBackupNameTries
 * names, and when none is free the save fails before the file is written.
 */
#include <filesystem>

#include "command_fixtures.h"
#include "files/backup_name.h"
#include "support/error_of.h"
#include "support/german_regional.h"

namespace {

TEST_F(Save, BacksUpTheFileAsOnDiskThenWritesTheDocument) {
    const std::string before = window.State();
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    // The backup goes to the program's Backup folder, and after the save the game folder holds
    // nothing but the ini.
    EXPECT_EQ(FolderEntries(BackupDir()), std::vector<std::string>{kBackupAtNoon});
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
    EXPECT_EQ(window.State(), before);
    // One clock reading serves the whole save when the first name is free.
    EXPECT_EQ(platform.clockReadings, 1);
}

TEST_F(Save, EachSaveAddsOneBackupHoldingWhatWasOnDiskJustBefore) {
    SaveCommand(window, platform);
    platform.now.hour = 18;
    SaveCommand(window, platform);  // nothing edited since
    // At 18:00 the day's fraction is 0,75, written with the German decimal comma, so the second
    // name differs from the noon one and both files stay.
    EXPECT_EQ(FolderEntries(BackupDir()),
              (std::vector<std::string>{kBackupAtNoon, "UTEngine.ini.-14.03.2011 0,75-.ini"}));
    // The second backup holds what the first save wrote, because nothing changed on disk in
    // between.
    EXPECT_EQ(ReadBytes(BackupPath("UTEngine.ini.-14.03.2011 0,75-.ini")), Edited());
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    EXPECT_EQ(platform.foldersCreated, 1);  // the Backup folder, by the first Save only
}

TEST_F(Save, ABackupOfTheSameNameIsKeptAndTheNextMillisecondNamesTheNewOne) {
    // The clock does not move: both Saves read 12:00:00.000.
    SaveCommand(window, platform);
    WriteBytes(iniPath, "changed by another program\r\n");
    SaveCommand(window, platform);
    // With the clock stopped, the first name is taken, so the name moves to 12:00:00.001: 0.5 +
    // 1/86400000 of the day, written with a comma.
    const std::string second = "UTEngine.ini.-14.03.2011 0,500000011574074-.ini";
    EXPECT_EQ(FolderEntries(BackupDir()), (std::vector<std::string>{kBackupAtNoon, second}));
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);  // the text from before the edit
    EXPECT_EQ(ReadBytes(BackupPath(second)), "changed by another program\r\n");
    EXPECT_EQ(ReadBytes(iniPath), Edited());
}

TEST_F(Save, GivesUpWhenEveryNameItMayTakeIsTaken) {
    ASSERT_TRUE(std::filesystem::create_directory(BackupDir()));
    LocalDateTime moment = platform.now;
    std::string last;
    // Occupies every name from the current moment to kBackupNameTries - 1 milliseconds later, so
    // no name is left for the save to take.
    for (int taken = 0; taken < kBackupNameTries; ++taken, moment = NextMillisecond(moment)) {
        last = BackupPath(BackupFileName(moment, platform));
        WriteBytes(last, "an older backup");
    }
    // The message names the last name tried. The ini keeps its on-disk bytes because the failed
    // backup stops the save before the write.
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot create file " + last + ": a file of that name exists");
    EXPECT_EQ(ReadBytes(iniPath), kOnDisk);
    EXPECT_EQ(ReadBytes(BackupPath()), "an older backup");
    EXPECT_EQ(FolderEntries(BackupDir()).size(), static_cast<std::size_t>(kBackupNameTries));
}

TEST_F(Save, BackupsOfAFileOfAnotherNameStillStartWithUTEngineIni) {
    const std::string other = root.Path() + "elsewhere" + kPathSeparator + "Custom.ini";
    ASSERT_TRUE(std::filesystem::create_directory(root.Path() + "elsewhere"));
    WriteBytes(other, "a\nb\n");
    window.choices = {other};
    LoadCommand(window, platform);
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(BackupPath()), "a\r\nb\r\n");  // in the program's Backup folder, not beside the file
    EXPECT_EQ(FolderEntries(root.Path() + "elsewhere"), std::vector<std::string>{"Custom.ini"});
}

TEST_F(Save, NamesTheBackupInEveryLocale) {
    const struct {
        const char* what;
        LocalDateTime now;
        RegionalSettings regional;
        const char* name;
    } cases[] = {
        {"midnight", {2011, 3, 14, 0, 0, 0, 0}, GermanRegional(), "UTEngine.ini.-14.03.2011 0-.ini"},
        {"first seconds of the day", {2011, 3, 14, 0, 0, 4, 320}, GermanRegional(), "UTEngine.ini.-14.03.2011 5E-5-.ini"},
        {"month/day/year", {2011, 3, 14, 12, 0, 0, 0}, UnitedStatesRegional(), "UTEngine.ini.-03-14-2011 0.5-.ini"},
    };
    for (const auto& c : cases) {
        platform.now = c.now;
        platform.regional = c.regional;
        EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "no error") << c.what;
        EXPECT_EQ(ReadBytes(BackupPath(c.name)), kOnDiskAsLines) << c.what;
        // Restores the on-disk text so the next case's backup again holds kOnDiskAsLines rather
        // than the edited document.
        WriteBytes(iniPath, kOnDisk);
    }
}

}  // namespace
