#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

#include "files/file_io.h"
#include "support/headless_file_window.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

// The size of the engine ini that Save is stressed with.
inline constexpr std::size_t kIniSize = 64 * 1024;

// Where Save writes, below the scene's root folder: the files a Fault names.
inline const std::string kBackupFiles = "program/Backup/";
inline const std::string kEditedFiles = "game/";

// What Save showed where it ran.
struct SaveResult {
    std::string error;   // the message shown, "no error", or how a killed process ended
    std::string window;  // kKept or kChanged; kNotSeen where the process was killed

    // One field a line, to carry the result out of a child process.
    std::string ToText() const;
    static SaveResult FromText(const std::string& text);
};

// A program folder and a game folder in a fresh temporary folder. The game folder's UTEngine.ini, exactly
// 64 KiB with CR LF line ends (so its backup holds the same bytes), is loaded through the Load command and
// edited into a different, slightly longer text.
class SaveScene {
public:
    SaveScene();
    SaveScene(const SaveScene&) = delete;
    SaveScene& operator=(const SaveScene&) = delete;

    // Runs the Save command through io, or the command that a case put in its place.
    SaveResult Save(FileIo& io);
    // Makes the file on disk hold bytes instead, as if another program had changed it after the Load.
    void ChangeFileOnDisk(const std::string& bytes);
    // Makes the edited text shorter than the file on disk: its last lines are deleted.
    void ShortenTheEdit();
    // Takes note of which file UTEngine.ini is (or that there is none), to tell afterwards whether Save
    // wrote that file or put a new one in its place.
    void NoteFileBeforeSave();
    // Lets the unprivileged user reach the program and game folders.
    void LetEveryoneIn() const;
    // Lets the unprivileged user reach the folders and create the Backup folder.
    void OpenProgramFolderToEveryone() const;

    TempFolder root;
    std::string programDir, gameDir, iniPath, backupDir, backupName;
    std::string oldBytes;  // the file on disk before Save; a complete backup holds its lines, each with CR LF
    std::string newBytes;  // the edited text
    std::string secondName;  // a second name (hard link) of the edited file that a case made, if any
    HeadlessFileWindow window;
    TestPlatform platform;
    // What runs in place of the Save command, when set: it writes the edited file and its backup through io as
    // Save does, and gives the message it would show ("no error" when none).
    std::function<std::string(SaveScene&, FileIo&)> command;
    dev_t deviceBefore = 0;  // which file UTEngine.ini was, as NoteFileBeforeSave found it; 0, 0 for none
    ino_t inodeBefore = 0;
};

// What a case left behind, in words that a table can show and a test can compare.
struct Observation {
    std::string error;      // as SaveResult
    std::string window;     // as SaveResult
    std::string file;       // the edited file: "old bytes", "new bytes", "new text cut at N B", PartWay(...), ...
    std::string size;       // its size, "N B", or "-" when it is missing or no regular file
    std::string identity;   // "same file", "new file" (one put in its place) or "no file"
    std::string backup;     // "complete", "absent", "no Backup folder", "partial, N B", ...
    std::string leftovers;  // names in the game or Backup folder that Save should not leave, or "none"

    // One field a line, to carry an observation out of a child process.
    std::string ToText() const;
    static Observation FromText(const std::string& text);
};

// Looks at the scene's folders; the error is shown with the temporary folder as "<tmp>/".
Observation Observe(const SaveScene& scene, const SaveResult& result);

// How an in-place write that was stopped part way left the file: the new text up to newPart bytes (as far as
// it matches), the old text after it, and NUL bytes up to size where room was set aside beyond the old end.
std::string PartWay(std::size_t newPart, std::size_t size);

// The words Observe uses for a file as it would find bytes there.
std::string DescribeFile(const SaveScene& scene, const std::string& bytes);

// The words SaveResult and Observe use.
inline const std::string kKept = "kept";
inline const std::string kChanged = "changed";
inline const std::string kNotSeen = "not seen";
inline const std::string kOldBytes = "old bytes";
inline const std::string kNewBytes = "new bytes";
inline const std::string kMissing = "missing";
inline const std::string kNotRegular = "no regular file";
inline const std::string kSameFile = "same file";
inline const std::string kNewFile = "new file";
inline const std::string kNoFile = "no file";
inline const std::string kComplete = "complete";
inline const std::string kAbsent = "absent";
inline const std::string kNoBackupFolder = "no Backup folder";
inline const std::string kNone = "none";
std::string CutAt(std::size_t bytes);  // the new text as far as an in-place write got
