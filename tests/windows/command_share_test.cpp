// The rows of start-up loading, Load and Save that name another program holding a file.
#include <gtest/gtest.h>

#include "held_file.h"
#include "support/command_fixture.h"
#include "support/error_of.h"

namespace {

// The start-up path joins the remembered folder, which already ends with a separator, to one more
// separator and the file name. This string spells that extra separator in the expected message.
const std::string kSeparator(1, kPathSeparator);

class CommandsWithAnotherProgram : public FileCommandsTest {
protected:
    void SetUp() override {
        WriteBytes(OptionsPath(), gameDir + "\r\n");  // an ASCII folder: the same bytes in any code page
        // UTEngine.ini starts with LF line ends. A save writes CR LF lines, so any save would
        // change these bytes.
        WriteBytes(iniPath, EngineIni({}, "\n"));
    }
};

// The holder lets others read and write, yet the start-up read still fails. The window keeps only
// the program folder and the remembered folder, with no file name or text.
TEST_F(CommandsWithAnotherProgram, AtStartAUTEngineIniBeingWrittenIsReportedAndNothingLoads) {
    const HeldFile held("write", iniPath);
    // The test stops here if the holder could not open the file, since every later check depends
    // on the file being held.
    ASSERT_EQ(held.State(), "held");
    EXPECT_EQ(ErrorOf([&] { LoadAtStart(window, platform); }),
              "Cannot open file " + gameDir + kSeparator + "UTEngine.ini");  // the path as built, doubled separator
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    expected.choiceFolder = gameDir;
    EXPECT_EQ(window.State(), expected.State());
}

TEST_F(CommandsWithAnotherProgram, LoadOfAFileBeingWrittenChangesNothing) {
    LoadAtStart(window, platform);
    const std::string other = gameDir + "Other.ini";
    WriteBytes(other, "Bloom=False\r\n");
    // This is taken before the file is held, so the check below shows that the failed Load left
    // the window exactly as it was.
    const std::string before = window.State();
    const HeldFile held("write", other);
    ASSERT_EQ(held.State(), "held");
    window.choices = {other};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform); }), "Cannot open file " + other);
    EXPECT_EQ(window.State(), before);
    // Options.ini still names the game folder, because a folder is remembered only after its file
    // has been read.
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

// Options.ini is held for reading, so it can be read but not replaced. The chosen file still loads
// into the window; only remembering its folder fails, and the old line stays.
TEST_F(CommandsWithAnotherProgram, LoadWithOptionsIniHeldOpenLoadsButDoesNotRemember) {
    LoadAtStart(window, platform);
    const HeldFile held("read", OptionsPath());
    ASSERT_EQ(held.State(), "held");
    window.choices = {iniPath};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform); }), "Cannot create file " + OptionsPath());
    EXPECT_EQ(window.iniFileName, iniPath);
    EXPECT_EQ(window.document.Text(), EngineIni());
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

TEST_F(CommandsWithAnotherProgram, SaveOfAFileBeingWrittenWritesNothing) {
    LoadAtStart(window, platform);
    const HeldFile held("write", iniPath);
    ASSERT_EQ(held.State(), "held");
    // The message is an open failure and no Backup folder exists. Save therefore stops at reading
    // the file for its backup, before anything is created.
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot open file " + window.iniFileName);
    EXPECT_FALSE(platform.DirectoryExists(BackupDir())) << "the Backup folder is not created";
    EXPECT_EQ(ReadBytes(iniPath), EngineIni({}, "\n"));
}

TEST_F(CommandsWithAnotherProgram, SaveOfAFileHeldOpenKeepsTheBackupAndTheFile) {
    LoadAtStart(window, platform);
    // This edit gives the save a changed document to write.
    window.document.SetValues("Bloom", "TRUE");
    const HeldFile held("read", iniPath);
    ASSERT_EQ(held.State(), "held");
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot create file " + window.iniFileName);
    // The backup is written before the refused write. It holds the lines as read, in EngineIni()'s
    // default form, not the LF bytes on disk.
    EXPECT_EQ(ReadBytes(BackupDir() + "UTEngine.ini.-14.03.2011 0,5-.ini"), EngineIni());
    EXPECT_EQ(ReadBytes(iniPath), EngineIni({}, "\n"));
    // No half-written file is left beside the original.
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
}

}  // namespace
