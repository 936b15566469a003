#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "fault_case.h"
#include "fault_runners.h"
#include "fault_words.h"
#include "killed_child.h"

namespace {

using Kind = Fault::Kind;


// The size of the edited text, which every scene makes alike.
std::size_t NewSize() {
    static const std::size_t size = SaveScene().newBytes.size();
    return size;
}

// Where a write is made to stop: at nothing, after one byte, at every 4 KiB boundary inside the file,
// and just before its last byte.
std::vector<std::size_t> StopPoints(std::size_t size) {
    std::vector<std::size_t> points = {0, 1};
    for (std::size_t at = 4096; at < size; at += 4096) points.push_back(at);
    points.push_back(size - 1);
    return points;
}

// A second name beside the edited file, on whatever file system its folder is.
void HardLinkBeside(SaveScene& scene) {
    scene.secondName = scene.gameDir + "second name.ini";
    ASSERT_EQ(link(scene.iniPath.c_str(), scene.secondName.c_str()), 0);
}

// The file on disk ends its lines with LF alone (the edited text keeps CR LF): what is put back must be
// those very bytes, not its lines.
void LfOnly(SaveScene& scene) {
    std::string text = scene.oldBytes;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    scene.ChangeFileOnDisk(text);
}

void HardLinkedLfOnly(SaveScene& scene) {
    LfOnly(scene);
    HardLink(scene);
}

void HardLinkedShorterEdit(SaveScene& scene) {
    scene.ShortenTheEdit();
    HardLink(scene);
}

// The words for what a kill at byte `at` of an in-place write leaves, in a scene made as prepare makes it:
// the new text to there, the old text after it, and, where room for the new text was set aside first, NUL
// bytes up to the new size.
std::string LeftByKillAt(std::size_t at, void (*prepare)(SaveScene&), bool reserved = true) {
    SaveScene scene;
    prepare(scene);
    std::string bytes = scene.newBytes.substr(0, at);
    if (at < scene.oldBytes.size()) bytes += scene.oldBytes.substr(at);
    if (reserved && bytes.size() < scene.newBytes.size()) bytes.resize(scene.newBytes.size(), '\0');
    return DescribeFile(scene, bytes);
}

// A FIFO, a socket or a link to a device where the edited file was.
std::function<void(SaveScene&)> ReplacedBy(std::function<std::string(const std::string&)> make) {
    return [make](SaveScene& scene) {
        ASSERT_EQ(unlink(scene.iniPath.c_str()), 0);
        ASSERT_EQ(make(scene.iniPath), "");
    };
}

// The unprivileged user owns the edited file but may not add a file beside it.
void FolderWithoutRoom(SaveScene& scene) {
    scene.OpenProgramFolderToEveryone();
    ASSERT_EQ(chown(scene.iniPath.c_str(), kNobody, kNobody), 0);
}

TEST(SaveUnderFaults, AWriteThatStopsAnywhereLeavesTheFileOldAndTheBackupWholeOrAbsent) {
    for (std::size_t at : StopPoints(kIniSize))
        RunFaultCase({"backup: write stops at " + At(at), "write seam", Route::Replacing,
                      {kStreamWriteError, kOldBytes, kAbsent},
                      ThroughSeam({{Kind::WriteStops, kBackupFiles, at}})});
    for (std::size_t at : StopPoints(NewSize()))
        RunFaultCase({"edited file: write stops at " + At(at), "write seam", Route::Replacing,
                      {kStreamWriteError, kOldBytes, kComplete},
                      ThroughSeam({{Kind::WriteStops, kEditedFiles, at}})});
}

TEST(SaveUnderFaults, AFailedFlushOrRenameLosesNothing) {
    const FaultCase cases[] = {
        {"backup: flush fails", "write seam", Route::Replacing, {kStreamWriteError, kOldBytes, kAbsent},
         ThroughSeam({{Kind::SyncFails, kBackupFiles}})},
        {"edited file: flush fails", "write seam", Route::Replacing, {kStreamWriteError, kOldBytes, kComplete},
         ThroughSeam({{Kind::SyncFails, kEditedFiles}})},
        // A failed rename falls back to writing in place, after the backup is complete.
        {"backup: rename fails", "write seam", Route::Replacing, {"no error", kNewBytes, kComplete},
         ThroughSeam({{Kind::RenameFails, kBackupFiles}})},
        {"edited file: rename fails", "write seam", Route::InPlace, {"no error", kNewBytes, kComplete},
         ThroughSeam({{Kind::RenameFails, kEditedFiles}})},
        {"every rename fails", "write seam", Route::InPlace, {"no error", kNewBytes, kComplete},
         ThroughSeam({{Kind::RenameFails, kAllFiles}})},
        {"backup: rename fails, then in place stops at " + At(kMiddle), "write seam", Route::Replacing,
         {kStreamWriteError, kOldBytes, kAbsent},
         ThroughSeam({{Kind::RenameFails, kBackupFiles}, {Kind::WriteStops, kBackupFiles, kMiddle, 2}})},
        {"edited file: rename fails, then in place stops at " + At(kMiddle), "write seam", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete},
         ThroughSeam({{Kind::RenameFails, kEditedFiles},
                      {Kind::WriteStops, kEditedFiles, kMiddle, 2}})},
        {"hard-linked: flush fails", "write seam", Route::InPlace, {kStreamWriteError, kOldBytes, kComplete},
         ThroughSeam({{Kind::SyncFails, kEditedFiles}}), HardLink},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, AKilledProcessLeavesTheFileOldAndTheBackupWholeOrAbsent) {
    const FaultCase cases[] = {
        {"killed between backup and replacement", "SIGKILL", Route::Replacing, {kKilled, kOldBytes, kComplete},
         KilledBy({Kind::KilledAfterRename, kBackupFiles})},
        {"killed inside the replacement's write at " + At(kMiddle), "SIGKILL", Route::Replacing,
         {kKilled, kOldBytes, kComplete}, KilledBy({Kind::KilledInWrite, kEditedFiles, kMiddle})},
        {"killed inside the backup's write at " + At(kMiddle), "SIGKILL", Route::Replacing,
         {kKilled, kOldBytes, kAbsent}, KilledBy({Kind::KilledInWrite, kBackupFiles, kMiddle})},
        {"killed right after the replacement's rename", "SIGKILL", Route::Replacing, {kKilled, kNewBytes, kComplete},
         KilledBy({Kind::KilledAfterRename, kEditedFiles})},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, AKillDuringAnInPlaceWriteLeavesNoFewerBytesThanTheShorterText) {
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, kMiddle, NewSize() - 1})
        RunFaultCase({"hard-linked: killed inside the in-place write at " + At(at), "SIGKILL", Route::InPlace,
                      {kKilled, LeftByKillAt(at, HardLink), kComplete},
                      KilledBy({Kind::KilledInWrite, kEditedFiles, at}), HardLink});
    const FaultCase cases[] = {
        {"hard-linked, LF only: killed inside the in-place write at " + At(kMiddle), "SIGKILL", Route::InPlace,
         {kKilled, LeftByKillAt(kMiddle, HardLinkedLfOnly), kComplete},
         KilledBy({Kind::KilledInWrite, kEditedFiles, kMiddle}), HardLinkedLfOnly},
        {"hard-linked, shorter edit: killed inside the in-place write at " + At(kMiddle), "SIGKILL", Route::InPlace,
         {kKilled, LeftByKillAt(kMiddle, HardLinkedShorterEdit), kComplete},
         KilledBy({Kind::KilledInWrite, kEditedFiles, kMiddle}), HardLinkedShorterEdit},
        {"hard-linked, no room set aside: killed inside the in-place write at " + At(kMiddle),
         "SIGKILL, no fallocate", Route::InPlace, {kKilled, LeftByKillAt(kMiddle, HardLink, false), kComplete},
         KilledBy(std::vector<Fault>{{Kind::ReserveUnsupported, kEditedFiles},
                                     {Kind::KilledInWrite, kEditedFiles, kMiddle}}),
         HardLink},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, ARealSizeLimitedFileSystemLeavesTheFileOldOrTheBackupWhole) {
    const auto gameFolder = [](const SaveScene& scene) { return scene.gameDir; };
    const auto backupFolder = [](const SaveScene& scene) { return scene.backupDir; };
    const auto makeBackupFolder = [](SaveScene& scene) { ASSERT_EQ(mkdir(scene.backupDir.c_str(), 0755), 0); };
    const FaultCase cases[] = {
        {"file size limit 64 KiB: the edited text is larger", "RLIMIT_FSIZE", Route::Replacing,
         {kStreamWriteError, kOldBytes, kComplete}, UnderFileSizeLimit(kIniSize)},
        {"file size limit 32 KiB: the backup is larger", "RLIMIT_FSIZE", Route::Replacing,
         {kStreamWriteError, kOldBytes, kAbsent}, UnderFileSizeLimit(kMiddle)},
        {"hard-linked, file size limit 64 KiB", "RLIMIT_FSIZE", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete}, UnderFileSizeLimit(kIniSize), HardLink},
        // Room for the old file alone: the new text, a page longer, cannot be set aside.
        {"hard-linked, game folder on a 64 KiB disk", "tmpfs", Route::InPlace, {kStreamWriteError, kOldBytes, kComplete},
         OnSmallTmpfs(gameFolder, 64 * 1024, HardLinkBeside)},
        {"hard-linked, LF only, game folder on a 64 KiB disk", "tmpfs", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete}, OnSmallTmpfs(gameFolder, 64 * 1024, HardLinkBeside), LfOnly},
        // Room for the old file and half of the new one beside it.
        {"game folder on a 96 KiB disk", "tmpfs", Route::Replacing, {kStreamWriteError, kOldBytes, kComplete},
         OnSmallTmpfs(gameFolder, 96 * 1024)},
        {"Backup folder on a 32 KiB disk", "tmpfs", Route::Replacing, {kStreamWriteError, kOldBytes, kAbsent},
         OnSmallTmpfs(backupFolder, 32 * 1024), makeBackupFolder},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, AnInPlaceWriteThatStopsPutsTheOldBytesBack) {
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, kMiddle, NewSize() - 1}) {
        RunFaultCase({"hard-linked: write stops at " + At(at), "write seam", Route::InPlace,
                      {kStreamWriteError, kOldBytes, kComplete},
                      ThroughSeam({{Kind::WriteStops, kEditedFiles, at}}), HardLink});
        RunFaultCase({"hard-linked, LF only: write stops at " + At(at), "write seam", Route::InPlace,
                      {kStreamWriteError, kOldBytes, kComplete},
                      ThroughSeam({{Kind::WriteStops, kEditedFiles, at}}), HardLinkedLfOnly});
        RunFaultCase({"folder without room for a temporary file: write stops at " + At(at), "write seam, uid 65534",
                      Route::InPlace, {kStreamWriteError, kOldBytes, kComplete},
                      ThroughSeamAsNobody({{Kind::WriteStops, kEditedFiles, at}}), FolderWithoutRoom});
    }
    const FaultCase cases[] = {
        {"hard-linked, no room set aside: write stops at " + At(kMiddle), "write seam, no fallocate", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete},
         ThroughSeam({{Kind::ReserveUnsupported, kEditedFiles}, {Kind::WriteStops, kEditedFiles, kMiddle}}), HardLink},
        {"hard-linked, shorter edit: write stops at " + At(kMiddle), "write seam", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete}, ThroughSeam({{Kind::WriteStops, kEditedFiles, kMiddle}}),
         HardLinkedShorterEdit},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

// The old bytes to 4 KiB, the new text to the middle, the old bytes after it: as far as each write got.
std::string PutBackAsFarAsItGot(const SaveScene& scene) {
    const std::string expected =
        scene.oldBytes.substr(0, 4096) + scene.newBytes.substr(4096, kMiddle - 4096) + scene.oldBytes.substr(kMiddle);
    return ReadBytes(scene.iniPath) == expected ? "" : "the file is not as the two writes left it";
}

TEST(SaveUnderFaults, AFileWhoseOldBytesCannotBePutBackIsReportedWithItsBackup) {
    const std::string incomplete = "Stream write error: <tmp>/game/UTEngine.ini may be incomplete; restore it from "
                                   "<tmp>/program/Backup/UTEngine.ini.-14.03.2011 0,5-.ini";
    RunFaultCase({"hard-linked: write stops at " + At(kMiddle) + ", putting back stops at " + At(4096), "write seam",
                  Route::InPlace, {incomplete, "OTHER, " + At(kIniSize), kComplete},
                  ThroughSeam({{Kind::WriteStops, kEditedFiles, kMiddle, 1}, {Kind::WriteStops, kEditedFiles, 4096, 2}}),
                  HardLink, PutBackAsFarAsItGot});
}

// A write that raises part way, as a byte source that runs out of memory building a piece does: written in
// place, the file gets its old bytes back as after any failed write; replaced, it is never touched and the
// exception's own message is shown.
TEST(SaveUnderFaults, AWriteThatRaisesPartWayLeavesTheFileOld) {
    const std::string raises = "write seam raises std::bad_alloc";
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, kMiddle, NewSize() - 1}) {
        RunFaultCase({"hard-linked: the write raises at " + At(at), raises, Route::InPlace,
                      {kStreamWriteError, kOldBytes, kComplete}, ThroughSeam({{Kind::Throws, kEditedFiles, at}}),
                      HardLink});
        RunFaultCase({"folder without room for a temporary file: the write raises at " + At(at), raises + ", uid 65534",
                      Route::InPlace, {kStreamWriteError, kOldBytes, kComplete},
                      ThroughSeamAsNobody({{Kind::Throws, kEditedFiles, at}}), FolderWithoutRoom});
    }
    const std::string incomplete = "Stream write error: <tmp>/game/UTEngine.ini may be incomplete; restore it from "
                                   "<tmp>/program/Backup/UTEngine.ini.-14.03.2011 0,5-.ini";
    const FaultCase cases[] = {
        {"hard-linked: the write raises at " + At(kMiddle) + ", putting back stops at " + At(4096), raises,
         Route::InPlace, {incomplete, "OTHER, " + At(kIniSize), kComplete},
         ThroughSeam({{Kind::Throws, kEditedFiles, kMiddle, 1}, {Kind::WriteStops, kEditedFiles, 4096, 2}}),
         HardLink, PutBackAsFarAsItGot},
        {"edited file: the write raises at " + At(kMiddle), raises, Route::Replacing,
         {"std::bad_alloc", kOldBytes, kComplete}, ThroughSeam({{Kind::Throws, kEditedFiles, kMiddle}})},
        {"backup: the write raises at " + At(kMiddle), raises, Route::Replacing,
         {"std::bad_alloc", kOldBytes, kAbsent}, ThroughSeam({{Kind::Throws, kBackupFiles, kMiddle}})},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

// The game folder and the Backup folder give each file made in them a default access control list that lets
// user nobody in.
void FoldersWithDefaultLists(SaveScene& scene) {
    ASSERT_EQ(mkdir(scene.backupDir.c_str(), 0755), 0);
    for (const std::string& folder : {scene.gameDir, scene.backupDir}) {
        const std::string command = "setfacl -d -m u:nobody:rwx '" + folder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
}

// Neither the edited file nor its backup took an access control list from its folder: the file had none.
std::string NoListTaken(const SaveScene& scene) {
    for (const std::string& path : {scene.iniPath, scene.backupDir + scene.backupName})
        if (getxattr(path.c_str(), "system.posix_acl_access", nullptr, 0) >= 0 || errno != ENODATA)
            return path.substr(scene.root.Path().size()) + " has an access control list";
    return "";
}

TEST(SaveUnderFaults, NeitherTheFileNorItsBackupTakesItsFoldersDefaultList) {
    const FaultCase cases[] = {
        {"folders with a default ACL: both renamed into place", "setfacl -d", Route::Replacing,
         {"no error", kNewBytes, kComplete}, ThroughSeam({}), FoldersWithDefaultLists, NoListTaken},
        {"folders with a default ACL: every rename fails", "setfacl -d, write seam", Route::InPlace,
         {"no error", kNewBytes, kComplete}, ThroughSeam({{Kind::RenameFails, kAllFiles}}), FoldersWithDefaultLists,
         NoListTaken},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, AFileThatCannotBeReadStopsSaveBeforeItWritesAnything) {
    const std::string utf16("[\0E\0n\0g\0]\0\r\0\n\0", 14);
    const FaultCase cases[] = {
        {"edited file gone", "unlink", Route::Unread,
         {"Cannot open file <tmp>/game/UTEngine.ini", kMissing, kNoBackupFolder}, ThroughSeam({}),
         [](SaveScene& scene) { ASSERT_EQ(unlink(scene.iniPath.c_str()), 0); }},
        {"edited file now UTF-16", "NUL bytes", Route::Unread,
         {"Cannot open file <tmp>/game/UTEngine.ini: not a text file", kOldBytes, kNoBackupFolder}, ThroughSeam({}),
         [&](SaveScene& scene) { scene.ChangeFileOnDisk(utf16); }},
        {"edited file unreadable for its user", "mode 0, uid 65534", Route::Unread,
         {"Cannot open file <tmp>/game/UTEngine.ini", kOldBytes, kNoBackupFolder}, ThroughSeamAsNobody({}),
         [](SaveScene& scene) {
             scene.OpenProgramFolderToEveryone();
             ASSERT_EQ(chmod(scene.iniPath.c_str(), 0), 0);
         }},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

TEST(SaveUnderFaults, AFifoASocketOrADeviceIsRefusedWithoutWaitingAndNothingIsWritten) {
    const std::string refused = "Cannot open file <tmp>/game/UTEngine.ini: not a regular file";
    const FaultCase cases[] = {
        {"edited file now a FIFO", "mkfifo", Route::Unread, {refused, kNotRegular, kNoBackupFolder},
         ThroughSeamWithHangGuard({}), ReplacedBy(MakeFifo)},
        {"edited file now a socket", "bind", Route::Unread, {refused, kNotRegular, kNoBackupFolder},
         ThroughSeamWithHangGuard({}), ReplacedBy(MakeSocket)},
        {"edited file now a link to /dev/zero", "symlink", Route::Unread, {refused, kNotRegular, kNoBackupFolder},
         ThroughSeamWithHangGuard({}), ReplacedBy([](const std::string& path) { return MakeLinkTo("/dev/zero", path); })},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

// The file named Backup that stands where the Backup folder should be must stay as it was.
std::string FileInTheWayKept(const SaveScene& scene) {
    return ReadBytes(scene.programDir + "Backup") == "in the way" ? "" : "the file named Backup changed";
}

TEST(SaveUnderFaults, AFileThatCannotBeCreatedIsNamedByTheCallersPath) {
    const std::string backupPath = "<tmp>/program/Backup/UTEngine.ini.-14.03.2011 0,5-.ini";
    const FaultCase cases[] = {
        {"a file named Backup where the folder should be", "file in the way", Route::Replacing,
         {"Cannot create file " + backupPath, kOldBytes, kNoBackupFolder}, ThroughSeam({}),
         [](SaveScene& scene) { WriteBytes(scene.programDir + "Backup", "in the way"); }, FileInTheWayKept},
        {"program folder allows no Backup folder", "uid 65534", Route::Replacing,
         {"Cannot create file " + backupPath, kOldBytes, kNoBackupFolder}, ThroughSeamAsNobody({}),
         [](SaveScene& scene) {
             scene.LetEveryoneIn();
             // The edited file would be written, were Save to get that far.
             ASSERT_EQ(chown(scene.gameDir.c_str(), kNobody, kNobody), 0);
             ASSERT_EQ(chown(scene.iniPath.c_str(), kNobody, kNobody), 0);
         }},
        {"Backup folder allows no new file", "uid 65534", Route::Replacing,
         {"Cannot create file " + backupPath, kOldBytes, kAbsent},
         ThroughSeamAsNobody({}),
         [](SaveScene& scene) {
             scene.OpenProgramFolderToEveryone();
             ASSERT_EQ(mkdir(scene.backupDir.c_str(), 0755), 0);
         }},
        {"edited file read-only", "mode 0444", Route::Replacing,
         {"Cannot create file <tmp>/game/UTEngine.ini", kOldBytes, kComplete}, ThroughSeam({}),
         [](SaveScene& scene) { ASSERT_EQ(chmod(scene.iniPath.c_str(), 0444), 0); }},
        {"edited file not writable for its user, its folder open to all", "uid 65534", Route::Replacing,
         {"Cannot create file <tmp>/game/UTEngine.ini", kOldBytes, kComplete}, ThroughSeamAsNobody({}),
         [](SaveScene& scene) {
             scene.OpenProgramFolderToEveryone();
             // A rename would be possible there: the file's own access must still decide.
             ASSERT_EQ(chmod(scene.gameDir.c_str(), 0777), 0);
         }},
    };
    for (const FaultCase& c : cases) RunFaultCase(c);
}

}  // namespace
