#pragma once

#include <string>

#include "support/headless_file_window.h"
#include "files/file_io.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

// The size of the engine ini that Save is stressed with.
inline constexpr std::size_t kIniSize = 64 * 1024;

// A program folder and a game folder in a fresh temporary folder. The game folder's UTEngine.ini, exactly
// 64 KiB with CR LF line ends (so its backup holds the same bytes), is loaded through the Load command and
// edited into a different, slightly longer text.
class SaveScene {
public:
    SaveScene();
    SaveScene(const SaveScene&) = delete;
    SaveScene& operator=(const SaveScene&) = delete;

    // Runs the Save command through io; the message it raised, or "no error".
    std::string Save(FileIo& io);
    // Lets the unprivileged user reach the folders and create the Backup folder.
    void OpenProgramFolderToEveryone() const;

    TempFolder root;
    std::string programDir, gameDir, iniPath, backupDir, backupName;
    std::string oldBytes;  // the file on disk before Save, and what a complete backup holds
    std::string newBytes;  // the edited text
    HeadlessFileWindow window;
    TestPlatform platform;
};

// What a case left behind, in words that a table can show and a test can compare.
struct Observation {
    std::string error;      // the message shown, "no error", or how a killed process ended
    std::string file;       // the edited file: "old bytes", "new bytes", "new text cut at N B", ...
    std::string backup;     // "complete", "absent", "partial, N B", ...
    std::string leftovers;  // names in the game or Backup folder that Save should not leave, or "none"

    // One field a line, to carry an observation out of a child process.
    std::string ToText() const;
    static Observation FromText(const std::string& text);
};

// Looks at the scene's folders; the error is shown with the temporary folder as "<tmp>/".
Observation Observe(const SaveScene& scene, const std::string& error);

// The words Observe uses.
inline const std::string kOldBytes = "old bytes";
inline const std::string kNewBytes = "new bytes";
inline const std::string kComplete = "complete";
inline const std::string kAbsent = "absent";
inline const std::string kNone = "none";
std::string CutAt(std::size_t bytes);  // the new text as far as an in-place write got
