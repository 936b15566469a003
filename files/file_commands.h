#pragma once

#include "files/file_window.h"
#include "files/platform.h"
#include "files/file_io.h"

#include <optional>
#include <string>

// Each command raises the program's Exception family on failure, leaving done what came before.

// The program's folder and where Options.ini and the backups go, decided by the one rule and given to the
// window: the first step of window creation, and of each script command that writes or lists backups.
void DecideProgramFiles(FileWindow& window, const Platform& platform);

// The file part of window creation: the program's folder and where Options.ini and the backups go (decided
// here, once, by DecideProgramFiles); then either fileToOpen, the file named on the command line, opened as Load opens a chosen
// file (Options.ini written through io), or the remembered folder's UTEngine.ini.
void LoadAtStart(FileWindow& window, const Platform& platform,
                 const std::optional<std::string>& fileToOpen = std::nullopt, FileIo& io = SystemFileIo());

// The Load button: pick a file, make it the document, read its settings, remember its folder.
// Files are written through io.
void LoadCommand(FileWindow& window, const Platform& platform, FileIo& io = SystemFileIo());

// How many names, one millisecond apart, a backup tries before Save gives up: a second's worth.
inline constexpr int kBackupNameTries = 1000;

// The Save button: back up the file as it is on disk into a new backup, named after the moment or the first
// later millisecond whose name is free, then write the document over it through io. When writing the file in
// place fails and its old bytes cannot be put back, the message names the backup to restore it from.
void SaveCommand(FileWindow& window, const Platform& platform, FileIo& io = SystemFileIo());
