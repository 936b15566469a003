// The script commands that write, --set and --restore, under the faults of Save's table that a full disk or a
// failing write makes: each must leave the edited file as it was (or wholly new) and its backup whole or absent.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "fault_case.h"
#include "fault_runners.h"
#include "fault_words.h"
#include "script/backup_commands.h"
#include "script/settings_commands.h"
#include "support/temp_folder.h"

namespace {

using ScriptFaultKind = Fault::Kind;

// The message of a script command's answer, as the window's error box would show it.
std::string MessageOf(const ScriptAnswer& answer) {
    if (answer.exitCode == kDone) return "no error";
    std::string message = answer.err;
    if (!message.empty() && message.back() == '\n') message.pop_back();
    return message;
}

// The scene's edits, as --set words them.
const std::vector<std::string> kAssignments = {"Bloom=TRUE",      "MotionBlur=TRUE", "DepthOfField=TRUE",
                                               "Fullscreen=TRUE", "UseVsync=TRUE",   "DetailMode=2"};

// --set makes the scene's edits, which its controls can make: all but the line the scene adds.
void BySet(SaveScene& scene) {
    scene.window.document.Delete(scene.window.document.Count() - 1);
    scene.newBytes = scene.window.document.Text();
    scene.command = [](SaveScene& s, FileIo& io) {
        return MessageOf(SetSettings(kAssignments, s.iniPath, s.platform, io));
    };
}

// --restore puts back a kept text: the scene's edited text, from a file outside the folders Save writes.
void ByRestore(SaveScene& scene) {
    const std::string kept = scene.root.Path() + "kept.ini";
    WriteBytes(kept, scene.newBytes);
    scene.command = [kept](SaveScene& s, FileIo& io) {
        return MessageOf(RestoreBackup(kept, s.iniPath, s.platform, io));
    };
}

// Save's cases of a full disk and a failing write, each run with the command that prepare puts in Save's place.
std::vector<FaultCase> FullDiskCases(const std::string& command, void (*prepare)(SaveScene&)) {
    std::vector<FaultCase> cases;
    const auto named = [&](const std::string& name) { return command + ": " + name; };
    const std::size_t newSize = [&] {
        SaveScene scene;
        prepare(scene);
        return scene.newBytes.size();
    }();
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, kMiddle, kIniSize - 1})
        cases.push_back({named("backup: write stops at " + At(at)), "write seam", Route::Replacing,
                         {kStreamWriteError, kOldBytes, kAbsent}, ThroughSeam({{ScriptFaultKind::WriteStops, kBackupFiles, at}}),
                         prepare});
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, kMiddle, newSize - 1})
        cases.push_back({named("edited file: write stops at " + At(at)), "write seam", Route::Replacing,
                         {kStreamWriteError, kOldBytes, kComplete}, ThroughSeam({{ScriptFaultKind::WriteStops, kEditedFiles, at}}),
                         prepare});
    const auto hardLinked = [prepare](SaveScene& scene) {
        prepare(scene);
        HardLink(scene);
    };
    const auto gameFolder = [](const SaveScene& scene) { return scene.gameDir; };
    const auto backupFolder = [](const SaveScene& scene) { return scene.backupDir; };
    const auto withBackupFolder = [prepare](SaveScene& scene) {
        prepare(scene);
        ASSERT_EQ(mkdir(scene.backupDir.c_str(), 0755), 0);
    };
    const FaultCase more[] = {
        {named("backup: flush fails"), "write seam", Route::Replacing, {kStreamWriteError, kOldBytes, kAbsent},
         ThroughSeam({{ScriptFaultKind::SyncFails, kBackupFiles}}), prepare},
        {named("edited file: flush fails"), "write seam", Route::Replacing, {kStreamWriteError, kOldBytes, kComplete},
         ThroughSeam({{ScriptFaultKind::SyncFails, kEditedFiles}}), prepare},
        {named("edited file: rename fails"), "write seam", Route::InPlace, {"no error", kNewBytes, kComplete},
         ThroughSeam({{ScriptFaultKind::RenameFails, kEditedFiles}}), prepare},
        {named("hard-linked: write stops at " + At(kMiddle)), "write seam", Route::InPlace,
         {kStreamWriteError, kOldBytes, kComplete}, ThroughSeam({{ScriptFaultKind::WriteStops, kEditedFiles, kMiddle}}),
         hardLinked},
        {named("file size limit 32 KiB: the backup is larger"), "RLIMIT_FSIZE", Route::Replacing,
         {kStreamWriteError, kOldBytes, kAbsent}, UnderFileSizeLimit(kMiddle), prepare},
        {named("game folder on a 96 KiB disk"), "tmpfs", Route::Replacing, {kStreamWriteError, kOldBytes, kComplete},
         OnSmallTmpfs(gameFolder, 96 * 1024), prepare},
        {named("Backup folder on a 32 KiB disk"), "tmpfs", Route::Replacing, {kStreamWriteError, kOldBytes, kAbsent},
         OnSmallTmpfs(backupFolder, 32 * 1024), withBackupFolder},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    return cases;
}

TEST(ScriptUnderFaults, SetLeavesTheFileOldOrNewAndItsBackupWholeOrAbsent) {
    for (const FaultCase& c : FullDiskCases("--set", BySet)) RunFaultCase(c);
}

TEST(ScriptUnderFaults, RestoreLeavesTheFileOldOrNewAndItsBackupWholeOrAbsent) {
    for (const FaultCase& c : FullDiskCases("--restore", ByRestore)) RunFaultCase(c);
}

}  // namespace
