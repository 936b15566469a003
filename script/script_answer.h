#pragma once

#include <string>

// What a script command answers: its text for standard output, its messages for standard error (one per line,
// each ended with "\n") and the program's exit code.
struct ScriptAnswer {
    std::string out;
    std::string err;
    int exitCode = 0;
};

// The exit codes of the script commands.
inline constexpr int kDone = 0;
inline constexpr int kFileFailed = 1;      // the file could not be read or saved
inline constexpr int kArgumentRefused = 2;  // a word of the command line was refused; nothing was written
