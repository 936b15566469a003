/*
 * Tests WriteFileSafely on POSIX. By default it writes a new file beside the target and renames it
 * into place, so the inode changes and nothing is left beside the file. A hard-linked file, a file
 * of another owner, a folder that takes no temporary file, or a failed rename make it write in
 * place instead, putting the old bytes back if that write fails. Each test starts from the
 * SafeWrite fixture's fresh folder holding UTEngine.ini with kOld. FaultyIo injects faults,
 * SourceThatThrows fails a streamed source, and child processes contain hangs, size limits and
 * runs as user nobody.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "file_facts.h"
#include "files/safe_write.h"
#include "support/faulty_io.h"
#include "support/non_regular_files.h"
#include "support/source_that_throws.h"
#include "support/temp_folder.h"

namespace {

// kOld is 22 bytes and kNew 37, so in-place failures can stop past the old end and must also cut
// the file back to 22 bytes.
const std::string kOld = "[Visual]\r\nBloom=True\r\n";
const std::string kNew = "[Visual]\r\nBloom=FALSE\r\nDetailMode=2\r\n";

class SafeWrite : public ::testing::Test {
protected:
    // Every test gets its own folder, so no earlier test's leftovers can satisfy a FolderEntries
    // check.
    void SetUp() override {
        path = folder.Path() + "UTEngine.ini";
        WriteBytes(path, kOld);
    }

    TempFolder folder;
    std::string path;
};

TEST_F(SafeWrite, ReplacesTheFileWholeAndLeavesNothingBesideIt) {
    // A rename brings a new inode and an in-place write keeps the old one, so comparing st_ino
    // tells which path ran.
    const ino_t before = StatOf(path).st_ino;
    WriteFileSafely(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_NE(StatOf(path).st_ino, before) << "a new file should have taken the old one's place";
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

TEST_F(SafeWrite, CreatesAMissingFileWithTheUsualMode) {
    // With umask 022 a created file gets 0666 & ~022 = 0644; the old mask is restored at once so
    // later tests are unaffected.
    const mode_t mask = umask(022);
    WriteFileSafely(folder.Path() + "Options.ini", "/game/\r\n");
    umask(mask);
    EXPECT_EQ(ReadBytes(folder.Path() + "Options.ini"), "/game/\r\n");
    EXPECT_EQ(StatOf(folder.Path() + "Options.ini").st_mode & 07777, 0644u);
}

TEST_F(SafeWrite, KeepsThePermissionBits) {
    // 0604 gives others more than the group, which no single umask produces, so only copying the
    // old bits passes every case.
    for (mode_t mode : {0600u, 0640u, 0755u, 0604u}) {
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        WriteFileSafely(path, kNew);
        EXPECT_EQ(StatOf(path).st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST_F(SafeWrite, KeepsAnotherOwnerThatItCanGiveBack) {
    // Only root may chown to another user; elsewhere the test is skipped rather than failed.
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner here";
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0);
    WriteFileSafely(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(StatOf(path).st_uid, 12345u);
    EXPECT_EQ(StatOf(path).st_gid, 23456u);
}

TEST_F(SafeWrite, WritesThroughSymbolicLinksAndKeepsThem) {
    const std::string target = folder.Path() + "real/UTEngine.ini";
    ASSERT_EQ(mkdir((folder.Path() + "real").c_str(), 0755), 0);
    WriteBytes(target, kOld);
    const std::string relative = folder.Path() + "relative.ini";
    const std::string chained = folder.Path() + "chained.ini";
    // The relative link is resolved against its own folder, and the chained link points at it, so
    // the write follows two links before reaching real/UTEngine.ini.
    ASSERT_EQ(symlink("real/UTEngine.ini", relative.c_str()), 0);
    ASSERT_EQ(symlink(relative.c_str(), chained.c_str()), 0);
    WriteFileSafely(chained, kNew);
    EXPECT_TRUE(IsSymlink(chained));
    EXPECT_TRUE(IsSymlink(relative));
    EXPECT_EQ(ReadBytes(target), kNew);
    // The replacement is made beside the final target, so real/ must hold only the one file
    // afterwards.
    EXPECT_EQ(FolderEntries(folder.Path() + "real"), std::vector<std::string>{"UTEngine.ini"});
}

TEST_F(SafeWrite, ALinkToNothingGetsItsFile) {
    const std::string link = folder.Path() + "dangling.ini";
    // The dangling link's target is resolved from the link's folder, so the file appears as
    // made.ini beside it and the link stays.
    ASSERT_EQ(symlink("made.ini", link.c_str()), 0);
    WriteFileSafely(link, kNew);
    EXPECT_TRUE(IsSymlink(link));
    EXPECT_EQ(ReadBytes(folder.Path() + "made.ini"), kNew);
}

// A rename would split the two names apart; writing in place keeps the inode and st_nlink at 2.
TEST_F(SafeWrite, WritesAHardLinkedFileInPlaceSoItKeepsItsLinks) {
    const std::string other = folder.Path() + "second name.ini";
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    const ino_t before = StatOf(path).st_ino;
    WriteFileSafely(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(ReadBytes(other), kNew);
    EXPECT_EQ(StatOf(path).st_ino, before);
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
}

// Each target is refused with the path as passed in: a read-only file, a link to it, a folder, and
// a file in a missing folder.
TEST_F(SafeWrite, RefusesWhatMayNotBeWrittenWithTheCallersPath) {
    const std::string link = folder.Path() + "link.ini";
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);  // binds root too, as a read-only attribute does
    ASSERT_EQ(mkdir((folder.Path() + "a folder").c_str(), 0755), 0);
    const std::string refused[] = {path, link, folder.Path() + "a folder", folder.Path() + "no such folder/UTEngine.ini"};
    for (const std::string& target : refused)
        EXPECT_EQ(ErrorOf([&] { WriteFileSafely(target, kNew); }), "Cannot create file " + target);
    EXPECT_EQ(ReadBytes(path), kOld);
    // No temporary file remains beside the refused targets.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"UTEngine.ini", "a folder", "link.ini"}));
}

using Kind = Fault::Kind;

// Each fault stops the write into the new file: at 0, at 1, or at 36 of kNew's 37 bytes, or at the
// flush; the rename never happens.
TEST_F(SafeWrite, AWriteThatStopsPartWayLeavesTheFileAsItWas) {
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {
        {"nothing written", {Kind::WriteStops, kAllFiles, 0}},
        {"one byte written", {Kind::WriteStops, kAllFiles, 1}},
        {"all but the last byte", {Kind::WriteStops, kAllFiles, kNew.size() - 1}},
        {"the flush to disk fails", {Kind::SyncFails, kAllFiles}},
    };
    for (const auto& c : cases) {
        FaultyIo io({c.fault});
        EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew, io); }), "Stream write error") << c.what;
        EXPECT_EQ(ReadBytes(path), kOld) << c.what;
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"}) << c.what;
    }
}

// When the rename fails, the same bytes go into the existing inode, and the temporary file is
// gone.
TEST_F(SafeWrite, AFailedRenameFallsBackToWritingInPlace) {
    FaultyIo io({{Kind::RenameFails, kAllFiles}});
    const ino_t before = StatOf(path).st_ino;
    WriteFileSafely(path, kNew, io);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(StatOf(path).st_ino, before);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

// The old text with LF alone after each line: a file that is put back must come back as it was, not as lines.
const std::string kOldLf = "[Visual]\nBloom=True\n";

// The hard link forces the in-place path. Stopping at kOld.size() + 3 = 25 bytes runs past the old
// 22-byte end, so putting back must also truncate.
TEST_F(SafeWrite, AnInPlaceWriteThatStopsPutsTheOldBytesBack) {
    const struct {
        const char* what;
        std::vector<Fault> faults;
    } cases[] = {
        {"nothing written", {{Kind::WriteStops, kAllFiles, 0}}},
        {"one byte written", {{Kind::WriteStops, kAllFiles, 1}}},
        {"past the old end", {{Kind::WriteStops, kAllFiles, kOld.size() + 3}}},
        {"all but the last byte", {{Kind::WriteStops, kAllFiles, kNew.size() - 1}}},
        {"the flush to disk fails", {{Kind::SyncFails, kAllFiles}}},
        {"no room set aside, then a write stops", {{Kind::ReserveUnsupported, kAllFiles}, {Kind::WriteStops, kAllFiles, 5}}},
    };
    // The second name is made once; each case rewrites the old bytes through the first name.
    ASSERT_EQ(link(path.c_str(), (folder.Path() + "second.ini").c_str()), 0);
    const ino_t before = StatOf(path).st_ino;
    // Both line-end forms are checked, so putting back must copy bytes, not rebuild lines.
    for (const std::string& old : {kOld, kOldLf}) {
        for (const auto& c : cases) {
            WriteBytes(path, old);
            FaultyIo io(c.faults);
            EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew, io); }), "Stream write error") << c.what;
            EXPECT_EQ(ReadBytes(path), old) << c.what;  // byte for byte, line ends included
            EXPECT_EQ(StatOf(path).st_ino, before) << c.what;
            EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"UTEngine.ini", "second.ini"})) << c.what;
        }
    }
}

TEST_F(SafeWrite, AnInPlaceWriteWhoseSourceThrowsPutsTheOldBytesBack) {
    ASSERT_EQ(link(path.c_str(), (folder.Path() + "second.ini").c_str()), 0);
    const ino_t before = StatOf(path).st_ino;
    for (const std::string& old : {kOld, kOldLf}) {
        // Before the first piece (room set aside, nothing written), after one piece, and past the old end.
        const std::size_t pastTheOldEnd = kOld.size() / SourceThatThrows::kPiece + 1;
        for (const std::size_t throwAt : {std::size_t{0}, std::size_t{1}, pastTheOldEnd}) {
            WriteBytes(path, old);
            SourceThatThrows source(kNew, throwAt);
            // A source failing mid-way in place is reported as a write error, unlike a
            // replacement, where the source's own exception passes through.
            EXPECT_EQ(MessageOf([&] { WriteFileSafely(path, source); }), "Stream write error") << throwAt;
            EXPECT_EQ(ReadBytes(path), old) << throwAt;  // byte for byte, size included
            EXPECT_EQ(StatOf(path).st_ino, before) << throwAt;
        }
    }
}

TEST_F(SafeWrite, AnInPlaceWriteWhoseSourceThrowsAndCannotPutBackSaysTheFileMayBeIncomplete) {
    ASSERT_EQ(link(path.c_str(), (folder.Path() + "second.ini").c_str()), 0);
    // Three pieces reach the file; putting the old bytes back stops at byte 3.
    FaultyIo io({{Kind::WriteStops, kAllFiles, 3, 2}});
    SourceThatThrows source(kNew, 3);
    EXPECT_EQ(MessageOf([&] { WriteFileSafely(path, source, io); }),
              "Stream write error: " + path + " may be incomplete");
    // Bytes 0 to 2 are put back, 3 to 11 remain from the three pieces, and the untouched tail from
    // 12 is still kOld.
    EXPECT_EQ(ReadBytes(path), kOld.substr(0, 3) + kNew.substr(3, 9) + kOld.substr(12));
}

// A replacement that the source fails leaves the file as it was and no temporary file; the source's own
// exception is what is raised.
TEST_F(SafeWrite, AReplacementWhoseSourceThrowsLeavesTheFileAsItWas) {
    SourceThatThrows source(kNew, 1);
    // On the replacement path the source's std::bad_alloc is raised as it is, and the temporary
    // file is removed.
    EXPECT_EQ(MessageOf([&] { WriteFileSafely(path, source); }), "std::bad_alloc");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

TEST_F(SafeWrite, AnInPlaceWriteThatCannotPutTheOldBytesBackSaysTheFileMayBeIncomplete) {
    ASSERT_EQ(link(path.c_str(), (folder.Path() + "second.ini").c_str()), 0);
    // The new text stops at byte 20; putting the old bytes back stops at byte 3.
    FaultyIo io({{Kind::WriteStops, kAllFiles, 20, 1}, {Kind::WriteStops, kAllFiles, 3, 2}});
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew, io); }), "Stream write error: " + path + " may be incomplete");
    // The result is kOld's first 3 bytes, kNew's bytes 3 to 19, then kOld's last 2 bytes from
    // index 20.
    EXPECT_EQ(ReadBytes(path), kOld.substr(0, 3) + kNew.substr(3, 17) + kOld.substr(20));
}

// Opening a FIFO for writing can block, so each case runs in a child that the hang guard ends
// after 10 seconds.
TEST_F(SafeWrite, RefusesWhatIsNoRegularFileWithoutWaiting) {
    const struct {
        const char* what;
        std::function<std::string(const std::string& path)> make;
    } cases[] = {
        {"a FIFO nobody reads", MakeFifo},
        {"a FIFO with a reader waiting", [](const std::string& at) {
             const std::string why = MakeFifo(at);
             // A non-blocking read end opened here gives the FIFO a waiting reader, so the write
             // side would open without blocking.
             return why.empty() && open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) < 0 ? "open failed" : why;
         }},
        {"a socket", MakeSocket},
        {"a link to /dev/zero", [](const std::string& at) { return MakeLinkTo("/dev/zero", at); }},
        {"a link to /dev/null", [](const std::string& at) { return MakeLinkTo("/dev/null", at); }},
        {"a link to /dev/full", [](const std::string& at) { return MakeLinkTo("/dev/full", at); }},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string target = folder.Path() + "special" + std::to_string(++index) + ".ini";
        const ChildResult child = RunWithHangGuard(10, [&] {
            const std::string why = c.make(target);
            if (!why.empty()) return "not made: " + why;
            const std::string error = ErrorOf([&] { WriteFileSafely(target, kNew); });
            // If the special file turned into a regular file, the message gains a suffix, so
            // replacing the special file fails the expectation.
            return error + (IsSymlink(target) || !S_ISREG(StatOf(target).st_mode) ? "" : " (replaced by a file)");
        });
        ASSERT_TRUE(child.ran) << c.what << ": " << child.skipReason;
        EXPECT_EQ(child.output, "Cannot create file " + target + ": not a regular file") << c.what;
    }
    // None of the special cases may touch the fixture's own file.
    EXPECT_EQ(ReadBytes(path), kOld);
}

TEST_F(SafeWrite, AFullDiskLeavesTheFileAsItWas) {
    const std::string big(200000, 'x');
    // The 200000-byte text cannot fit under a 65536-byte size limit, so writing the temporary file
    // fails as on a full disk.
    const ChildResult child = RunWithFileSizeLimit(65536, [&] {
        return ErrorOf([&] { WriteFileSafely(path, big); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Stream write error");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

// Cases where another user runs the program: the folder is open to everyone, the file belongs to root.
class SafeWriteAsAnotherUser : public SafeWrite {
protected:
    void SetUp() override {
        SafeWrite::SetUp();
        // A folder open to everyone lets user nobody create and rename files beside the root-owned
        // file.
        chmod(folder.Path().c_str(), 0777);
    }
};

// The file is 0644 and root's, so nobody may not write it; a rename over it would succeed in the
// open folder and must not be tried.
TEST_F(SafeWriteAsAnotherUser, NeverRenamesOverAFileItMayNotWrite) {
    chmod(path.c_str(), 0644);
    const ChildResult child = RunAsNobody([&] { return ErrorOf([&] { WriteFileSafely(path, kNew); }); });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Cannot create file " + path);
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(StatOf(path).st_uid, 0u);
}

// Mode 0666 lets nobody write the file; a rename would hand it to nobody, so it is written in
// place and keeps uid and gid 0.
TEST_F(SafeWriteAsAnotherUser, WritesAFileOfAnotherOwnerInPlaceSoItKeepsItsOwner) {
    chmod(path.c_str(), 0666);
    const ino_t before = StatOf(path).st_ino;
    const ChildResult child = RunAsNobody([&] { return ErrorOf([&] { WriteFileSafely(path, kNew); }); });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error");
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(StatOf(path).st_uid, 0u);
    EXPECT_EQ(StatOf(path).st_gid, 0u);
    EXPECT_EQ(StatOf(path).st_ino, before);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

TEST_F(SafeWriteAsAnotherUser, WritesInPlaceWhereTheFolderTakesNoTemporaryFile) {
    // The folder becomes root's 0755 again, so nobody can create no temporary file there and can
    // only write the file it owns in place.
    chmod(folder.Path().c_str(), 0755);
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    const ChildResult child = RunAsNobody([&] { return ErrorOf([&] { WriteFileSafely(path, kNew); }); });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error");
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

}  // namespace
