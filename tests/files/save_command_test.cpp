#include <unistd.h>

#include "support/child_process.h"
#include "support/command_fixture.h"
#include "file_facts.h"

namespace {

const std::string kOnDisk = "[Engine.Engine]\nBloom=True\nDetailMode=1";  // LF line ends, no final break
const std::string kOnDiskAsLines = "[Engine.Engine]\r\nBloom=True\r\nDetailMode=1\r\n";
const std::string kBackupAtNoon = "UTEngine.ini.-14.03.2011 0,5-.ini";

// A file loaded through the Load command, so the window holds it as the document with its settings read.
class Save : public FileCommandsTest {
protected:
    void SetUp() override {
        WriteBytes(iniPath, kOnDisk);
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        LoadCommand(window, platform);
        window.document.SetValues("DetailMode", "2");  // an edit
    }
    std::string Edited() const { return "[Engine.Engine]\r\nBloom=TRUE\r\nDetailMode=2\r\n"; }
    std::string BackupPath(const std::string& name = kBackupAtNoon) const { return BackupDir() + name; }
};

TEST_F(Save, BacksUpTheFileAsOnDiskThenWritesTheDocument) {
    const std::string before = window.State();
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    EXPECT_EQ(FolderEntries(BackupDir()), std::vector<std::string>{kBackupAtNoon});
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
    EXPECT_EQ(window.State(), before);
    EXPECT_EQ(platform.clockReadings, 1);
}

TEST_F(Save, EachSaveAddsOneBackupHoldingWhatWasOnDiskJustBefore) {
    SaveCommand(window, platform);
    platform.now.hour = 18;
    SaveCommand(window, platform);  // nothing edited since
    EXPECT_EQ(FolderEntries(BackupDir()),
              (std::vector<std::string>{kBackupAtNoon, "UTEngine.ini.-14.03.2011 0,75-.ini"}));
    EXPECT_EQ(ReadBytes(BackupPath("UTEngine.ini.-14.03.2011 0,75-.ini")), Edited());
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    EXPECT_EQ(platform.foldersCreated, 1);  // the Backup folder, by the first Save only
}

TEST_F(Save, ABackupOfTheSameNameIsReplaced) {
    SaveCommand(window, platform);
    WriteBytes(iniPath, "changed by another program\r\n");
    SaveCommand(window, platform);
    EXPECT_EQ(FolderEntries(BackupDir()), std::vector<std::string>{kBackupAtNoon});
    EXPECT_EQ(ReadBytes(BackupPath()), "changed by another program\r\n");
    EXPECT_EQ(ReadBytes(iniPath), Edited());
}

TEST_F(Save, UsesAnExistingBackupFolderAsItIs) {
    ASSERT_EQ(mkdir(BackupDir().c_str(), 0700), 0);
    WriteBytes(BackupDir() + "older backup", "kept");
    SaveCommand(window, platform);
    EXPECT_EQ(FolderEntries(BackupDir()), (std::vector<std::string>{"UTEngine.ini.-14.03.2011 0,5-.ini", "older backup"}));
    EXPECT_EQ(ReadBytes(BackupDir() + "older backup"), "kept");
    EXPECT_EQ(StatOf(BackupDir()).st_mode & 0777, 0700u);
}

TEST_F(Save, BackupsOfAFileOfAnotherNameStillStartWithUTEngineIni) {
    const std::string other = root.Path() + "elsewhere/Custom.ini";
    ASSERT_EQ(mkdir((root.Path() + "elsewhere").c_str(), 0755), 0);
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
        {"midnight", {2011, 3, 14, 0, 0, 0, 0}, {"%d.%m.%Y", ","}, "UTEngine.ini.-14.03.2011 0-.ini"},
        {"first seconds of the day", {2011, 3, 14, 0, 0, 4, 320}, {"%d.%m.%Y", ","}, "UTEngine.ini.-14.03.2011 5E-5-.ini"},
        {"month/day/year", {2011, 3, 14, 12, 0, 0, 0}, {"%m/%d/%Y", "."}, "UTEngine.ini.-03-14-2011 0.5-.ini"},
    };
    for (const auto& c : cases) {
        platform.now = c.now;
        platform.regional = c.regional;
        EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "no error") << c.what;
        EXPECT_EQ(ReadBytes(BackupPath(c.name)), kOnDiskAsLines) << c.what;
        WriteBytes(iniPath, kOnDisk);
    }
}

TEST_F(Save, KeepsTheLinksOfAHardLinkedFile) {
    const std::string second = gameDir + "second name.ini";
    ASSERT_EQ(link(iniPath.c_str(), second.c_str()), 0);
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(second), Edited());
    EXPECT_EQ(StatOf(iniPath).st_nlink, 2u);
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
}

TEST_F(Save, KeepsTheOwnerOfAFileOfAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner here";
    ASSERT_EQ(chown(iniPath.c_str(), 12345, 23456), 0);
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    EXPECT_EQ(StatOf(iniPath).st_uid, 12345u);
    EXPECT_EQ(StatOf(iniPath).st_gid, 23456u);
}

TEST_F(Save, AnotherUsersSaveWritesARootFileInPlaceKeepingItsOwner) {
    chmod(iniPath.c_str(), 0666);
    chmod(gameDir.c_str(), 0777);
    chmod(programDir.c_str(), 0777);
    OpenToEveryone();
    const ino_t before = StatOf(iniPath).st_ino;
    const ChildResult child = RunAsNobody([&] { return ErrorOf([&] { SaveCommand(window, platform); }); });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error");
    EXPECT_EQ(ReadBytes(iniPath), Edited());
    EXPECT_EQ(StatOf(iniPath).st_uid, 0u);
    EXPECT_EQ(StatOf(iniPath).st_ino, before);
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
}

}  // namespace
