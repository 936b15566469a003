// Links in a sticky folder that everyone may write (a program kept in /tmp, say), where another user may have
// placed them to make the program write wherever they point. As the kernel does with the links it follows,
// the program follows one there only when this user or the folder's owner owns it. Only root can give links to
// other users, and root is the user here.
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_facts.h"
#include "support/command_fixture.h"
#include "support/error_of.h"

namespace {

constexpr uid_t kFolderOwner = 12345;
constexpr uid_t kOtherUser = 23456;

const struct LinkCase {
    const char* what;
    mode_t folderMode;  // of the program's folder, which kFolderOwner owns
    uid_t linkOwner;
    bool followed;
} kCases[] = {
    {"another user's link in a sticky folder everyone may write", 01777, kOtherUser, false},
    {"the folder owner's link there", 01777, kFolderOwner, true},
    {"the user's own link there", 01777, 0, true},
    {"another user's link in a folder that is not sticky", 0777, kOtherUser, true},
    {"another user's link in a sticky folder only its group may write", 01775, kOtherUser, true},
};

// The program's folder taken as one this user put the program in, whoever owns it: the links are checked by the
// file layer wherever the program writes, and these cases, a folder of another owner's among them, test that check.
class PlacedByUser : public TestPlatform {
public:
    bool IsPlacedByUser(const std::string&) const override { return true; }
};

class PlantedLink : public FileCommandsTest {
protected:
    PlantedLink() { placedByUser.executablePath = platform.executablePath; }
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only root can give links to other users";
        ASSERT_EQ(chown(programDir.c_str(), kFolderOwner, kFolderOwner), 0);
        ASSERT_EQ(mkdir(victimDir.c_str(), 0755), 0);
        WriteBytes(iniPath, EngineIni());
    }
    // Gives the program's folder the case's mode and puts a link of the case's owner named name in it.
    void Plant(const LinkCase& c, const std::string& name, const std::string& target) const {
        ASSERT_EQ(chmod(programDir.c_str(), c.folderMode), 0);
        ASSERT_EQ(symlink(target.c_str(), (programDir + name).c_str()), 0);
        ASSERT_EQ(lchown((programDir + name).c_str(), c.linkOwner, c.linkOwner), 0);
    }
    // Removes what a case left, and gives the other user's file its own text again.
    void Reset() const {
        unlink(OptionsPath().c_str());
        unlink((programDir + "Backup").c_str());
        for (const std::string& name : FolderEntries(victimDir)) unlink((victimDir + name).c_str());
        WriteBytes(victimFile, "its own\r\n");
    }

    PlacedByUser placedByUser;
    std::string victimDir = root.Path() + "victim/";
    std::string victimFile = victimDir + "settings.ini";
};

TEST_F(PlantedLink, IsNotFollowedByLoadOrSaveWhenAnotherUserMayHavePlacedIt) {
    for (const LinkCase& c : kCases) {
        Reset();
        Plant(c, "Options.ini", victimFile);
        HeadlessFileWindow started;
        const std::string load = ErrorOf([&] { LoadAtStart(started, placedByUser, iniPath); });
        ASSERT_EQ(started.iniFileName, iniPath) << c.what;  // the file opens either way
        const std::string victimAfterLoad = ReadBytes(victimFile);
        Plant(c, "Backup", victimDir);
        const std::string save = ErrorOf([&] { SaveCommand(started, placedByUser); });
        const std::string backup = "UTEngine.ini.-14.03.2011 0,5-.ini";
        if (c.followed) {
            EXPECT_EQ(load, "no error") << c.what;
            EXPECT_EQ(victimAfterLoad, gameDir + "\r\n") << c.what;
            EXPECT_EQ(save, "no error") << c.what;
            EXPECT_EQ(FolderEntries(victimDir), (std::vector<std::string>{backup, "settings.ini"})) << c.what;
        } else {
            EXPECT_EQ(load, "Cannot create file " + OptionsPath()) << c.what;
            EXPECT_EQ(victimAfterLoad, "its own\r\n") << c.what;
            EXPECT_EQ(save, "Cannot create file " + BackupDir() + backup) << c.what;
            EXPECT_EQ(FolderEntries(victimDir), std::vector<std::string>{"settings.ini"}) << c.what;
            EXPECT_EQ(ReadBytes(iniPath), EngineIni()) << c.what;  // Save stopped before the file
        }
        EXPECT_TRUE(IsSymlink(OptionsPath()) && IsSymlink(programDir + "Backup")) << c.what;
    }
}

// A dangling link another user placed is not followed either: Load would make the file it names.
TEST_F(PlantedLink, ToAFileNotThereYetMakesNoFile) {
    Reset();
    LoadAtStart(window, placedByUser);
    Plant(kCases[0], "Options.ini", victimDir + "new.ini");
    window.choices = {iniPath};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, placedByUser); }), "Cannot create file " + OptionsPath());
    EXPECT_EQ(window.iniFileName, iniPath);
    EXPECT_EQ(FolderEntries(victimDir), std::vector<std::string>{"settings.ini"});
}

}  // namespace
