#pragma once

#include <string>
#include <vector>

// What the script commands meet of the system's console, written once per system: script/posix/console.cpp
// and script/windows/console.cpp, which also write the answers (console_answer.h).

// The program's arguments as text, its name first, as the file commands hold paths (the bytes as given on
// POSIX systems, UTF-8 on Windows).
std::vector<std::string> ProgramArguments(int argc, char** argv);
