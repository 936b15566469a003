#pragma once

#include <optional>
#include <string>

#include "files/file_io.h"
#include "files/platform.h"
#include "script/script_answer.h"

// The backups Save makes, from a script: listed, and put back. Paths are absolute.

// --backups: the backups in the Backup folder that Save uses for this user (the window's rule), newest first,
// one a line: when it was written, in the user's short date format and the time of day, the name of the file
// it came from, and its path. With file, only the backups of that file's name. Writes nothing.
ScriptAnswer ListBackups(const std::optional<std::string>& file, const Platform& platform);

// --restore: puts backup's text back into file, as Save would save it: first a backup of file as it is now,
// then the text written over file with Save's safe writer. A backup that Load would refuse (not a text file,
// say) is refused with Load's message, and nothing is written.
ScriptAnswer RestoreBackup(const std::string& backup, const std::string& file, const Platform& platform,
                           FileIo& io = SystemFileIo());
