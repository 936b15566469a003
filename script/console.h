#pragma once

#include <string>
#include <vector>

#include "script/script_answer.h"

// What the script commands meet of the system's console, written once per system: script/posix/console.cpp
// and script/windows/console.cpp.

// The program's arguments as text, its name first, as the file commands hold paths (the bytes as given on
// POSIX systems, UTF-8 on Windows).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Writes the answer's text to standard output and its messages to standard error. A Windows program has no
// console of its own: it writes to the one it was started from, or to the files its output goes to, else
// shows a message box, as the help does.
void ShowScriptAnswer(const ScriptAnswer& answer);
