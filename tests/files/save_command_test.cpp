#include <sys/wait.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/command_fixture.h"
#include "file_facts.h"
#include "files/backup_name.h"
#include "support/faulty_io.h"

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

TEST_F(Save, ABackupOfTheSameNameIsKeptAndTheNextMillisecondNamesTheNewOne) {
    // The clock does not move: both Saves read 12:00:00.000.
    SaveCommand(window, platform);
    WriteBytes(iniPath, "changed by another program\r\n");
    SaveCommand(window, platform);
    const std::string second = "UTEngine.ini.-14.03.2011 0,500000011574074-.ini";
    EXPECT_EQ(FolderEntries(BackupDir()), (std::vector<std::string>{kBackupAtNoon, second}));
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);  // the text from before the edit
    EXPECT_EQ(ReadBytes(BackupPath(second)), "changed by another program\r\n");
    EXPECT_EQ(ReadBytes(iniPath), Edited());
}

TEST_F(Save, NeverTakesTheNameOfAnythingThatIsThere) {
    ASSERT_EQ(mkdir(BackupDir().c_str(), 0755), 0);
    // A link to nothing and a folder hold the first two names; neither is followed or written into.
    ASSERT_EQ(symlink((root.Path() + "planted").c_str(), BackupPath().c_str()), 0);
    ASSERT_EQ(mkdir(BackupPath("UTEngine.ini.-14.03.2011 0,500000011574074-.ini").c_str(), 0755), 0);
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(BackupPath("UTEngine.ini.-14.03.2011 0,500000023148148-.ini")), kOnDiskAsLines);
    EXPECT_EQ(access((root.Path() + "planted").c_str(), F_OK), -1);
    EXPECT_EQ(FolderEntries(BackupDir()).size(), 3u);
}

TEST_F(Save, GivesUpWhenEveryNameItMayTakeIsTaken) {
    ASSERT_EQ(mkdir(BackupDir().c_str(), 0755), 0);
    LocalDateTime moment = platform.now;
    std::string last;
    for (int taken = 0; taken < kBackupNameTries; ++taken, moment = NextMillisecond(moment)) {
        last = BackupPath(BackupFileName(moment, platform));
        WriteBytes(last, "an older backup");
    }
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform); }), "Cannot create file " + last + ": a file of that name exists");
    EXPECT_EQ(ReadBytes(iniPath), kOnDisk);
    EXPECT_EQ(ReadBytes(BackupPath()), "an older backup");
    EXPECT_EQ(FolderEntries(BackupDir()).size(), static_cast<std::size_t>(kBackupNameTries));
}

TEST_F(Save, TwoRunningCopiesWithAFrozenClockEachKeepTheirBackup) {
    // Two processes that Save the same file at the same moment, let go together when the gate closes.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> copies;
    for (const char* result : {"first copy", "second copy"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(gate[1]);
            char byte;
            (void)!read(gate[0], &byte, 1);
            WriteBytes(root.Path() + result, ErrorOf([&] { SaveCommand(window, platform); }));
            _exit(0);
        }
        copies.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t pid : copies) waitpid(pid, nullptr, 0);
    for (const char* result : {"first copy", "second copy"}) EXPECT_EQ(ReadBytes(root.Path() + result), "no error");
    const std::vector<std::string> backups = FolderEntries(BackupDir());
    ASSERT_EQ(backups.size(), 2u);
    // Each copy backed up the file as it found it: before either wrote, or after the other had.
    for (const std::string& name : backups) {
        const std::string bytes = ReadBytes(BackupPath(name));
        EXPECT_TRUE(bytes == kOnDiskAsLines || bytes == Edited()) << name << ": " << bytes;
    }
    EXPECT_EQ(ReadBytes(iniPath), Edited());
}

TEST_F(Save, AFileThatCannotBePutBackNamesTheBackupToRestoreItFrom) {
    ASSERT_EQ(link(iniPath.c_str(), (gameDir + "second name.ini").c_str()), 0);  // written in place
    // Writing in place stops at byte 20; putting the old bytes back stops at byte 3.
    FaultyIo io({{Fault::Kind::WriteStops, "game/", 20, 1}, {Fault::Kind::WriteStops, "game/", 3, 2}}, root.Path());
    EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform, io); }),
              "Stream write error: " + iniPath + " may be incomplete; restore it from " + BackupPath());
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
}

TEST_F(Save, PastTheFileSizeLimitFailsAsAFullDiskDoesAndLosesNothing) {
    window.document.Add(std::string(4096, 'x'));  // the edited text outgrows the limit, the backup does not
    // SIGXFSZ is at its default in the child, which would end it: the program itself must ignore it.
    const ChildResult child = RunWithFileSizeLimitAndItsSignal(1024, [&] {
        return ErrorOf([&] { SaveCommand(window, platform); });
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output, "Stream write error");
    EXPECT_EQ(ReadBytes(iniPath), kOnDisk);
    EXPECT_EQ(ReadBytes(BackupPath()), kOnDiskAsLines);
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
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

// A backup is open to no one the file it copies is closed to: it takes the file's access bits, whichever way
// it is written (renamed into place, or made where it stands when the rename fails).
TEST_F(Save, ABackupTakesTheAccessBitsOfTheFileItCopies) {
    int minute = 0;
    for (const std::string bits : {"600", "640", "604", "644", "660", "400"}) {
        for (const bool renameFails : {false, true}) {
            FaultyIo io(renameFails ? std::vector<Fault>{{Fault::Kind::RenameFails, "Backup/"}} : std::vector<Fault>{},
                        programDir);
            ASSERT_EQ(chmod(iniPath.c_str(), std::stoi(bits, nullptr, 8)), 0);
            platform.now.minute = ++minute;
            const std::string error = ErrorOf([&] { SaveCommand(window, platform, io); });
            // A read-only file is backed up, then not written.
            EXPECT_EQ(error, bits == "400" ? "Cannot create file " + iniPath : "no error");
            const std::string backup = BackupPath(BackupFileName(platform.now, platform));
            EXPECT_EQ(AccessBits(backup), bits) << (renameFails ? "rename fails" : "renamed");
        }
    }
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
