#pragma once

#include <QString>

#include <optional>
#include <string>

// The program's command line, read with Qt's parser:
//
//   prismvale [options] [file]
//     file            an engine ini to open at start, as Load opens it, instead of the UTEngine.ini of the
//                     folder remembered; without it the start is as it always was
//     -h, --help      the help on standard output
//     -v, --version   "Prismvale <version>" on standard output
//
// Anything else (an option of neither this program nor Qt, a second file) is a mistake: a short usage goes
// to standard error and the program ends with 2.
struct CommandLine {
    bool startsWindow = true;
    std::optional<std::string> file;  // as given, held as the file commands hold paths (ui/native.h)
    // When no window starts: what to print, on standard output for exit code 0, on standard error for 2.
    QString answer;
    int exitCode = 0;
};

// Reads argc and argv as they stand (program name first). Needs the application object, for its name.
CommandLine ReadCommandLine(int argc, char** argv);

// Whether the command line asks for the help or the version, which need no display.
bool AsksForHelpOrVersion(int argc, char** argv);

// Prints the answer of a command line that starts no window, to the stream its exit code calls for.
void PrintAnswer(const CommandLine& command);
