#pragma once

#include <string>

// Where the program's answers go, written once per system in script/posix/console.cpp and
// script/windows/console.cpp. The script commands and the command line's help, version and mistakes (ui/start/)
// both answer through it.

// Writes an answer where the user who started the program sees it: out (its text) to standard output, err
// (its messages) to standard error, both UTF-8. A Windows program has no console of its own: it writes to the
// one it was started from, or to the files its output goes to, else shows what found no place in a message box.
void ShowConsoleAnswer(const std::string& out, const std::string& err);
