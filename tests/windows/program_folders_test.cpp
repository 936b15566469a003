// Where Options.ini and Backup go on Windows: beside prismvale.exe where a file can be created there, else in
// the user's local application data folder, as the Linux build uses the XDG folders.
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/program_files.h"
#include "support/command_fixture.h"
#include "support/error_of.h"
#include "windows_files.h"

namespace {

// The trial must leave no file behind. It fails for a missing folder and for a device name.
TEST(WindowsProgramFolders, TheTrialCreatesAFileWhereItCanAndLeavesNothing) {
    TempFolder folder;
    const SystemPlatform platform;
    EXPECT_TRUE(platform.CanCreateFileIn(folder.Path()));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{});
    EXPECT_FALSE(platform.CanCreateFileIn(folder.Path() + "missing\\"));
    EXPECT_FALSE(platform.CanCreateFileIn("NUL\\"));
}

TEST(WindowsProgramFolders, TheUsersFolderIsPrismvaleInTheLocalApplicationData) {
    const char* local = std::getenv("LOCALAPPDATA");
    ASSERT_NE(local, nullptr);
    // Settings and data both go to the same folder under LOCALAPPDATA.
    const UserFolders folders = SystemPlatform().ProgramUserFolders();
    EXPECT_EQ(folders.settings, std::string(local) + "\\Prismvale\\");
    EXPECT_EQ(folders.data, folders.settings);
}

// A program folder like Program Files, which this user cannot write; its local application data folder is
// one of the test's own.
class NotWritable : public TestPlatform {
public:
    // This refuses only the folder set as programFolder and asks the real system about any other
    // folder.
    bool CanCreateFileIn(const std::string& folder) const override {
        return folder != programFolder && SystemPlatform::CanCreateFileIn(folder);
    }
    // Both folders lie under the test's own appData, which nothing creates in advance.
    UserFolders ProgramUserFolders() const override { return {appData + "Prismvale\\", appData + "Prismvale\\"}; }
    std::string programFolder, appData;
};

class PerUserFiles : public FileCommandsTest {
protected:
    void SetUp() override {
        // perUser shares the fixture's executable path, so its program folder is programDir, the
        // very folder it refuses.
        perUser.executablePath = platform.executablePath;
        perUser.programFolder = programDir;
        perUser.appData = root.Path() + "AppData\\Local\\";
        WriteBytes(iniPath, EngineIni());
    }
    NotWritable perUser;
};

// With the program folder refused, Load's Options.ini and Save's backup both go to the user's
// folder. A fresh window then reads the remembered folder from there.
TEST_F(PerUserFiles, LoadRemembersAndSaveBacksUpInTheUsersFolderAndTheNextStartReadsIt) {
    LoadAtStart(window, perUser);
    window.choices = {iniPath};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, perUser); }), "no error");
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, perUser); }), "no error");
    HeadlessFileWindow nextStart;
    EXPECT_EQ(ErrorOf([&] { LoadAtStart(nextStart, perUser); }), "no error");
    EXPECT_EQ(nextStart.iniFileName, gameDir + "\\UTEngine.ini");
    const std::string mine = perUser.appData + "Prismvale\\";
    EXPECT_EQ(ReadBytes(mine + "Options.ini"), gameDir + "\r\n");
    EXPECT_EQ(FolderEntries(mine + "Backup\\"), std::vector<std::string>{"UTEngine.ini.-14.03.2011 0,5-.ini"});
    // Nothing is written beside the program.
    EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{});
}

TEST_F(PerUserFiles, AWritableProgramFolderKeepsThemBesideTheExe) {
    // A programFolder that matches no folder lets every trial reach the real system, which
    // succeeds for programDir.
    perUser.programFolder = "a folder of no one";
    LoadAtStart(window, perUser);
    window.choices = {iniPath};
    LoadCommand(window, perUser);
    SaveCommand(window, perUser);
    EXPECT_EQ(FolderEntries(programDir), (std::vector<std::string>{"Backup", "Options.ini"}));
    // The user's folder is never created when the program folder can be used.
    EXPECT_FALSE(perUser.DirectoryExists(perUser.appData));
}

}  // namespace
