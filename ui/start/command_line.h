#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

// The program's command line, read with Qt's parser:
//
//   prismvale [options] [file]
//     file            an engine ini to open at start, as Load opens it, instead of the UTEngine.ini of the
//                     folder remembered; without it the start is as it always was
//     -h, --help      the help on standard output
//     -v, --version   "Prismvale <version>" on standard output
//     --get, --set, --backups, --restore
//                     the script commands, run before this parser (script/script_command.h); named here for
//                     the help, and a mistake anywhere but first
//
// Anything else (an option of neither this program nor Qt, a Qt option without its value, a second file) is a
// mistake: a short usage goes to standard error and the program ends with 2.
struct CommandLine {
    bool startsWindow = true;
    // Made absolute against the current folder, as a file dialog's answer is, and held as the file commands
    // hold paths (ui/native.h).
    std::optional<std::string> file;
    // Qt's -platform option's value, which comes before QT_QPA_PLATFORM; empty when not given.
    QString platform;
    // When no window starts: what to print, on standard output for exit code 0, on standard error for 2.
    QString answer;
    int exitCode = 0;
};

// Reads the arguments as text (the program's name first, Qt's own options still among them); pathOf gives the
// path of the file's argument as the file commands hold it.
CommandLine ReadArguments(const QStringList& texts, const std::function<std::string(const QString&)>& pathOf);

// Reads argc and argv as they stand (program name first), Qt's own options still among them. Needs no
// application object, only the application's name and version (NameApplication).
CommandLine ReadCommandLine(int argc, char** argv);

// Shows the answer of a command line that starts no window where its user sees it.
void PrintAnswer(const CommandLine& command);

// Shows the command line's answer (the help, the version, or a mistake's usage when isMistake) where the user
// who started the program sees it: standard output, or standard error for a mistake, as the script commands
// answer (script/console_answer.h: on Windows the console it was started from, a file, or a message box).
void ShowCommandLineAnswer(const QString& text, bool isMistake);
