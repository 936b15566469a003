/*
 * Tests the script commands against real files in the fixture's game folder. `FileCommandsTest`
 * supplies `iniPath`, `gameDir`, `root`, `platform`, `BackupDir()` and the
 * `WriteBytes`/`ReadBytes` helpers. Each test writes bytes and runs `SetSettings`, `GetSettings`,
 * `RestoreBackup`, `ListBackups` or `RunScriptCommand`. It then checks the `ScriptAnswer`'s exit
 * code, `out` and `err`, and afterwards the file's bytes and the backup folder. The backup listing
 * test runs only off Windows, because it sets modification times with `utimensat` and the zone
 * through `TZ`.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "script/backup_commands.h"
#include "script/script_command.h"
#include "script/settings_commands.h"
#include "support/command_fixture.h"
#include "support/temp_folder.h"

namespace {

// Both the Set test and the Restore test expect their backup under exactly this name, so each test
// makes one backup at most.
const std::string kBackupName = "UTEngine.ini.-14.03.2011 0,5-.ini";  // the test platform's moment

class ScriptCommandsTest : public FileCommandsTest {
protected:
    // Checks the folder, not a file in it: a refused command must not even create the backup
    // folder.
    bool BackupFolderExists() const { return std::filesystem::exists(BackupDir()); }
};

// A refused word among good ones: nothing is written, not even a backup, and the answer names the word.
TEST_F(ScriptCommandsTest, ARefusedWordAmongGoodOnesWritesNothing) {
    const std::string text = "[Window.Layout]\r\nDetailMode=1\r\nBloom=False\r\nFullscreen=true\r\n";
    // Each word is placed between two acceptable ones, and `named` is the text `err` must contain.
    // A key missing from the file gets the "not found/defective!" message rather than the quoted
    // word.
    const struct {
        std::string word;
        std::string named;
    } refused[] = {
        {"Bogus=TRUE", "'Bogus'"},
        {"Bloom=yes", "'Bloom=yes'"},
        {"DetailMode=3", "'DetailMode=3'"},
        {"MaxAnisotropy=16", "MaxAnisotropy not found/defective!"},  // missing from the file: greyed out
        {"UseVsync", "'UseVsync'"},
    };
    for (const auto& [word, named] : refused) {
        SCOPED_TRACE(word);
        // The file is rewritten on every pass, so an earlier case can never leave changes behind.
        WriteBytes(iniPath, text);
        const ScriptAnswer answer = SetSettings({"Bloom=TRUE", word, "DetailMode=2"}, iniPath, platform);
        EXPECT_EQ(answer.exitCode, kArgumentRefused);
        EXPECT_NE(answer.err.find(named), std::string::npos) << answer.err;
        EXPECT_EQ(answer.out, "");
        // The bytes must be the same, CRLF line ends included: a refusal rewrites nothing.
        EXPECT_EQ(ReadBytes(iniPath), text);
        EXPECT_FALSE(BackupFolderExists());
    }
}

TEST_F(ScriptCommandsTest, SetSavesWithABackupAndAnswersEachLineThatChanged) {
    // This file has LF line ends, while the saved file and the backup are both expected with CRLF.
    // The backup therefore keeps the old values but is not a byte copy of this text.
    const std::string text = "[Window.Layout]\nDetailMode=1\nBloom=False\nFullscreen=true\nMaxAnisotropy=4\n";
    WriteBytes(iniPath, text);
    // `bloom=true` shows that keys match regardless of case. `DetailMode=1` equals the current
    // value, so it is left out of the answer.
    const ScriptAnswer answer = SetSettings({"bloom=true", "MaxAnisotropy=16", "DetailMode=1"}, iniPath, platform);
    ASSERT_EQ(answer.exitCode, kDone) << answer.err;
    // Fullscreen's line is the reading's rewrite, as the window's; DetailMode stays where it was.
    EXPECT_EQ(answer.out, "Fullscreen=TRUE\nBloom=TRUE\nMaxAnisotropy=16\n");
    EXPECT_EQ(ReadBytes(iniPath),
              "[Window.Layout]\r\nDetailMode=1\r\nBloom=TRUE\r\nFullscreen=TRUE\r\nMaxAnisotropy=16\r\n");
    EXPECT_EQ(ReadBytes(BackupDir() + kBackupName),
              "[Window.Layout]\r\nDetailMode=1\r\nBloom=False\r\nFullscreen=true\r\nMaxAnisotropy=4\r\n");
    EXPECT_FALSE(std::filesystem::exists(OptionsPath())) << "a script remembers no folder";
}

TEST_F(ScriptCommandsTest, GetAnswersInTheTablesOrderAndRefusesAnUnknownKey) {
    WriteBytes(iniPath, "Bloom=True\r\nDetailMode=2\r\nParticleLODBias=-1\r\n");
    // The answer follows the table's order, not the arguments' order. The repeated `Bloom` is
    // answered once, and the lowercase key is accepted.
    ScriptAnswer answer = GetSettings({"particlelodbias", "Bloom", "DetailMode", "Bloom"}, iniPath);
    EXPECT_EQ(answer.exitCode, kDone);
    EXPECT_EQ(answer.out, "DetailMode=2\nBloom=TRUE\nParticleLODBias not found/defective!\n");
    // Get never writes, so `True` stays as stored even though the answer spells it `TRUE`.
    EXPECT_EQ(ReadBytes(iniPath), "Bloom=True\r\nDetailMode=2\r\nParticleLODBias=-1\r\n");

    // One unknown key refuses the whole call, and nothing is printed for the known key.
    answer = GetSettings({"Bloom", "Blom"}, iniPath);
    EXPECT_EQ(answer.exitCode, kArgumentRefused);
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.err.find("'Blom'"), std::string::npos) << answer.err;
}

TEST_F(ScriptCommandsTest, AFileThatCannotBeReadGivesLoadsMessageAndExitCodeOne) {
    const std::string missing = gameDir + "missing.ini";
    const std::string utf16 = gameDir + "utf16.ini";
    // The length 10 is given because the literal holds NUL bytes, which would otherwise end the
    // string at the first byte.
    WriteBytes(utf16, std::string("B\0l\0o\0o\0m\0", 10));
    const struct {
        std::string file;
        std::string message;
    } cases[] = {{missing, "Cannot open file " + missing + "\n"},
                 {utf16, "Cannot open file " + utf16 + ": not a text file\n"}};
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        // Get and Set must fail the same way for the same unreadable file.
        for (const ScriptAnswer& answer : {GetSettings({}, file), SetSettings({"Bloom=TRUE"}, file, platform)}) {
            EXPECT_EQ(answer.exitCode, kFileFailed);
            EXPECT_EQ(answer.err, message);
        }
    }
    EXPECT_FALSE(BackupFolderExists());
}

TEST_F(ScriptCommandsTest, RestorePutsABackupsBytesBackAfterABackupOfTheFileAsItIs) {
    const std::string kept = root.Path() + "kept.ini";
    WriteBytes(kept, "[Window.Layout]\r\nBloom=True\r\n");
    WriteBytes(iniPath, "[Window.Layout]\nBloom=FALSE\n");
    // The backup is taken from outside the backup folder. Its bytes are written unchanged, and the
    // file's former content is backed up first.
    const ScriptAnswer answer = RestoreBackup(kept, iniPath, platform);
    ASSERT_EQ(answer.exitCode, kDone) << answer.err;
    // As it stands: no reading of the settings rewrites True.
    EXPECT_EQ(ReadBytes(iniPath), "[Window.Layout]\r\nBloom=True\r\n");
    EXPECT_EQ(ReadBytes(BackupDir() + kBackupName), "[Window.Layout]\r\nBloom=FALSE\r\n");
}

TEST_F(ScriptCommandsTest, RestoreRefusesABackupThatIsNoTextFileAndWritesNothing) {
    const std::string binary = root.Path() + "binary.ini";
    WriteBytes(binary, std::string("B\0l\0o\0o\0m\0", 10));
    WriteBytes(iniPath, "Bloom=FALSE\r\n");
    const ScriptAnswer answer = RestoreBackup(binary, iniPath, platform);
    EXPECT_EQ(answer.exitCode, kFileFailed);
    EXPECT_EQ(answer.err, "Cannot open file " + binary + ": not a text file\n");
    EXPECT_EQ(ReadBytes(iniPath), "Bloom=FALSE\r\n");
    EXPECT_FALSE(BackupFolderExists());
}

#ifndef _WIN32
// Gives the file at path the modification time seconds after the epoch.
void Touch(const std::string& path, time_t seconds) {
    // The first entry is the access time and the second the modification time; both are set to
    // `seconds` with zero nanoseconds.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(ScriptCommandsTest, BackupsAreListedNewestFirstWithTheirTimeAndTheirFilesName) {
    std::filesystem::create_directories(BackupDir());
    const std::string older = "UTEngine.ini.-14.03.2011 0,25-.ini", newer = "UTEngine.ini.-14.03.2011 0,75-.ini";
    const std::string other = "Other.ini.-15.03.2011 0,5-.ini", loose = "notes.txt";
    const time_t day = 1300060800;  // 14 March 2011, 00:00 UTC
    // Offsets from `day`: 6 × 3600 gives 06:00, 18 × 3600 gives 18:00, and 36 × 3600 gives 12:00
    // on the next day. The list must come out newest first.
    for (const auto& [name, at] : {std::pair{older, day + 6 * 3600}, std::pair{newer, day + 18 * 3600},
                                   std::pair{other, day + 36 * 3600}, std::pair{loose, day}}) {
        WriteBytes(BackupDir() + name, "x\r\n");
        Touch(BackupDir() + name, at);
    }
    // The times are formatted in UTC so that the expected strings hold on any machine. `TZ` is
    // unset again at the end.
    setenv("TZ", "UTC", 1);
    tzset();
    ScriptAnswer answer = ListBackups(std::nullopt, platform);
    EXPECT_EQ(answer.out, "15.03.2011 12:00:00  Other.ini  " + BackupDir() + other + "\n" +
                              "14.03.2011 18:00:00  UTEngine.ini  " + BackupDir() + newer + "\n" +
                              "14.03.2011 06:00:00  UTEngine.ini  " + BackupDir() + older + "\n" +
                              "14.03.2011 00:00:00  -  " + BackupDir() + loose + "\n");
    // The filter is given in lowercase yet matches the `UTEngine.ini` backups, and it excludes
    // `Other.ini` and the loose file.
    answer = ListBackups(gameDir + "utengine.ini", platform);
    EXPECT_EQ(answer.out, "14.03.2011 18:00:00  UTEngine.ini  " + BackupDir() + newer + "\n" +
                              "14.03.2011 06:00:00  UTEngine.ini  " + BackupDir() + older + "\n");
    unsetenv("TZ");
    tzset();
}
#endif

TEST(ScriptCommand, AMistakeGivesTheOptionsUsageAndExitCodeTwo) {
    const SystemPlatform platform;
    const struct {
        std::vector<std::string> arguments;
        std::string what;
        std::string usage;
    } mistakes[] = {
        {{"prismvale", "--get"}, "--get needs a FILE.", "--get [KEY...] FILE"},
        {{"prismvale", "--set", "UTEngine.ini"}, "--set needs a KEY=VALUE.", "--set KEY=VALUE... FILE"},
        {{"prismvale", "--backups", "a.ini", "b.ini"}, "--backups takes one FILE at most.", "--backups [FILE]"},
        {{"prismvale", "--restore", "a.ini"}, "--restore needs a BACKUP and a FILE.", "--restore BACKUP FILE"},
    };
    for (const auto& [arguments, what, usage] : mistakes) {
        const ScriptAnswer answer = RunScriptCommand(arguments, platform);
        EXPECT_EQ(answer.exitCode, kArgumentRefused);
        EXPECT_EQ(answer.out, "");
        // Each message is followed by the command's usage line and the hint to run `--help`, all
        // on `err`.
        EXPECT_EQ(answer.err, "prismvale: " + what + "\nUsage: prismvale " + usage +
                                  "\nTry 'prismvale --help' for more information.\n");
    }
}

}  // namespace
