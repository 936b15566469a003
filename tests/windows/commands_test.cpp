// Start-up loading, Load and Save on Windows, through the real file system: backslashes throughout, the
// backup in Backup\ beside the program, CR LF lines, and the read-only attribute.
#include <gtest/gtest.h>

#include "support/command_fixture.h"
#include "support/error_of.h"
#include "windows_files.h"

namespace {

const std::string kOnDisk = "[Window.Layout]\nBloom=True\nDetailMode=1";  // LF line ends, no final break
// This is what the backup holds: the lines as read, rewritten with CR LF ends and a final break.
const std::string kOnDiskAsLines = "[Window.Layout]\r\nBloom=True\r\nDetailMode=1\r\n";
// This is the document's text after SetUp's edit, which is what Save is expected to write.
const std::string kEdited = "[Window.Layout]\r\nBloom=TRUE\r\nDetailMode=2\r\n";
const std::string kBackup = "UTEngine.ini.-14.03.2011 0,5-.ini";

// The program remembers the game folder; its UTEngine.ini is loaded at start and edited.
class WindowsCommands : public FileCommandsTest {
protected:
    // Every test begins with the game folder loaded at start and one unsaved edit: DetailMode
    // changed from 1 to 2.
    void SetUp() override {
        WriteBytes(OptionsPath(), gameDir + "\r\n");
        WriteBytes(iniPath, kOnDisk);
        LoadAtStart(window, platform);
        window.document.SetValues("DetailMode", "2");
    }
};

TEST_F(WindowsCommands, StartUpJoinsTheRememberedFolderWithABackslash) {
    EXPECT_EQ(window.exeDir, programDir);
    EXPECT_EQ(window.exeDir.back(), '\\');
    EXPECT_EQ(window.iniFileName, gameDir + "\\UTEngine.ini");  // the doubled separator is kept
    // The status line shows the folder and file name with a single separator, unlike the stored
    // path above.
    EXPECT_EQ(window.statusText, gameDir + "UTEngine.ini");
    EXPECT_EQ(window.document.Text(), kEdited);
}

TEST_F(WindowsCommands, SaveBacksUpIntoBackupBesideTheProgramThenWritesCrLfLines) {
    SaveCommand(window, platform);
    EXPECT_TRUE(platform.DirectoryExists(programDir + "Backup\\"));
    EXPECT_EQ(FolderEntries(BackupDir()), std::vector<std::string>{kBackup});
    EXPECT_EQ(ReadBytes(BackupDir() + kBackup), kOnDiskAsLines);
    EXPECT_EQ(ReadBytes(iniPath), kEdited);
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
}

// The backup is made before the write is refused, so it survives. The file keeps its LF bytes and
// its read-only attribute.
TEST_F(WindowsCommands, SaveOfAReadOnlyFileKeepsItAndItsBackup) {
    ASSERT_TRUE(SetAttributes(iniPath, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot create file " + window.iniFileName);
    EXPECT_EQ(ReadBytes(BackupDir() + kBackup), kOnDiskAsLines);
    EXPECT_EQ(ReadBytes(iniPath), kOnDisk);
    EXPECT_EQ(AttributesOf(iniPath) & FILE_ATTRIBUTE_READONLY, DWORD(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
    // Windows refuses to delete a read-only file, so the attribute is cleared before the fixture
    // removes its folder.
    SetAttributes(iniPath, FILE_ATTRIBUTE_NORMAL);
}

// A file named Backup blocks the backup folder. The error names the backup file's path and the ini
// is untouched, which shows the backup comes before any write.
TEST_F(WindowsCommands, ABackupFolderThatIsAFileStopsSaveBeforeTheFileIsWritten) {
    WriteBytes(programDir + "Backup", "a file where the folder should be");
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot create file " + BackupDir() + kBackup);
    EXPECT_EQ(ReadBytes(iniPath), kOnDisk);
}

TEST_F(WindowsCommands, LoadRemembersTheFoldersBackslash) {
    const std::string other = root.Path() + "other\\";
    ASSERT_TRUE(MakeFolder(other));
    WriteBytes(other + "Custom.ini", "Bloom=False\r\n");
    window.choices = {other + "Custom.ini"};
    LoadCommand(window, platform);
    EXPECT_EQ(ReadBytes(OptionsPath()), other + "\r\n");
    // The one dialog that Load opened started in the previously remembered game folder.
    EXPECT_EQ(window.choiceStartFolders, std::vector<std::string>{gameDir});
}

}  // namespace
