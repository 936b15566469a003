#pragma once

#include <string>
#include <vector>

#include "files/platform.h"

// Where the program keeps its own files: Options.ini and the Backup folder.
struct ProgramFilePlaces {
    std::string optionsFile;   // the full path of Options.ini
    std::string backupFolder;  // the Backup folder, ending with a separator
    // Who may use the Backup folder, when the program makes it: beside a portable program whoever may use the
    // program's folder; in the user's own folders the user alone, for a backup of a private file is private.
    FolderAccess backupAccess = FolderAccess::Usual;
    bool operator==(const ProgramFilePlaces&) const = default;
};

// Both beside the program, in its folder exeDir (ending with a separator): a portable install.
ProgramFilePlaces BesideProgram(const std::string& exeDir);

// Where they go, decided once at start: beside the program where the user put it there (Platform::IsPlacedByUser)
// and a file can be created in exeDir, else in the user's own folders (on Linux $XDG_CONFIG_HOME/prismvale/Options.ini
// and $XDG_DATA_HOME/prismvale/Backup/). A program installed for every user could otherwise never remember a folder
// nor make a backup where it may not write, and would write into the system's folders where it may (as root), where
// no uninstall removes them.
ProgramFilePlaces PlaceProgramFiles(const Platform& platform, const std::string& exeDir);

// Creates folder, with that access, and every missing folder above it, with the usual access, top down.
// Whether it worked is not looked at: a failure shows when a file is written there. Gives the folders it made,
// top down, without their final separator.
std::vector<std::string> CreateFolderWithParents(const Platform& platform, const std::string& folder,
                                                 FolderAccess access);
