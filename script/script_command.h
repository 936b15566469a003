#pragma once

#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/platform.h"
#include "script/script_answer.h"

// The program from a script, without its window: its command line when the first argument is one of
//
//   --get [KEY...] FILE        each of the 28 settings, or those named, as the window shows them
//   --set KEY=VALUE... FILE    the settings changed as by their controls, and saved with a backup as by Save
//   --backups [FILE]           the backups Save made, newest first; with FILE, those of its name
//   --restore BACKUP FILE      BACKUP's text saved over FILE, after a backup of FILE
//
// A command line of another form is a mistake: a short usage and exit code 2.

// Whether the arguments (as the program got them, its name first) ask for a script command.
bool IsScriptCommand(int argc, char** argv);

// Runs the script command of the arguments (as text, the program's name first): its answer, every message
// beginning with the program's name.
ScriptAnswer RunScriptCommand(const std::vector<std::string>& arguments, const Platform& platform,
                              FileIo& io = SystemFileIo());
