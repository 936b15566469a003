#pragma once

#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/platform.h"
#include "script/script_answer.h"

// The settings of one file from a script, read and changed through the same controls, change handlers and
// Save as the window's. file is an absolute path.

// --get: reads file as Load does and answers each of the 28 settings, or those keys names, in the table's
// order: "Key=TRUE" or "Key=FALSE" for a switch, "Key=<number>" for a level, as the window shows them, and the
// window's message for a setting it would grey out. Writes nothing.
ScriptAnswer GetSettings(const std::vector<std::string>& keys, const std::string& file);

// --set: reads file as Load does, sets each KEY=VALUE as a user operating its control would, and saves with a
// backup as Save does; answers each line that changed. All or nothing: an unknown key, a value the control
// cannot take or a setting the window would grey out is refused before anything is written.
ScriptAnswer SetSettings(const std::vector<std::string>& assignments, const std::string& file,
                         const Platform& platform, FileIo& io = SystemFileIo());
