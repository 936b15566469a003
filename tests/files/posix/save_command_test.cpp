// The Save cases that lean on what only POSIX systems have: symbolic links, hard links, owners and other users,
// permission bits, forked copies, file size limits and injected write faults.
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "command_fixtures.h"
#include "file_facts.h"
#include "files/backup_name.h"
#include "support/child_process.h"
#include "support/faulty_io.h"

namespace {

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

// Whether user nobody may open each file for reading: "open" or "closed" for each, in order.
std::string OpenToNobody(const std::vector<std::string>& paths) {
    const ChildResult child = RunAsNobody([&] {
        std::string seen;
        for (const std::string& path : paths) {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            seen += fd >= 0 ? "open " : "closed ";
            if (fd >= 0) close(fd);
        }
        return seen;
    });
    return child.ran ? child.output : "not run: " + child.skipReason;
}

// The game folder and the Backup folder give every file made in them an access control list that lets user
// nobody read it; the file, of mode 0640, has none and is closed to nobody. After Save, neither it nor its
// backup is open to nobody, whichever way each was written (renamed into place, or written where it stands
// when the renames fail).
TEST_F(Save, OpensNeitherTheFileNorItsBackupToAUserTheFileWasClosedTo) {
    ASSERT_EQ(mkdir(BackupDir().c_str(), 0755), 0);
    for (const std::string& folder : {gameDir, BackupDir()}) {
        const std::string command = "setfacl -d -m u:nobody:rwx '" + folder + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            GTEST_SKIP() << "setfacl failed (package acl missing, or no ACL support)";
    }
    OpenToEveryone();
    ASSERT_EQ(chmod(iniPath.c_str(), 0640), 0);
    const std::string probe = gameDir + "probe";
    WriteBytes(probe, "");
    const std::string before = OpenToNobody({iniPath, probe});
    if (before.rfind("not run", 0) == 0) GTEST_SKIP() << before;
    ASSERT_EQ(before, "closed open ") << "a file made in the folder should be open to nobody";
    int minute = 0;
    for (const bool renamesFail : {false, true}) {
        FaultyIo io(renamesFail ? std::vector<Fault>{{Fault::Kind::RenameFails, kAllFiles}} : std::vector<Fault>{});
        platform.now.minute = ++minute;
        EXPECT_EQ(ErrorOf([&] { SaveCommand(window, platform, io); }), "no error");
        const std::string backup = BackupPath(BackupFileName(platform.now, platform));
        EXPECT_EQ(ReadBytes(backup), minute == 1 ? kOnDiskAsLines : Edited());
        EXPECT_EQ(OpenToNobody({iniPath, backup}), "closed closed ") << (renamesFail ? "renames fail" : "renamed");
        EXPECT_EQ(AccessBits(iniPath), "640");
        EXPECT_EQ(AccessBits(backup), "640");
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
