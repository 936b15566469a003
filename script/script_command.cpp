/*
 * Dispatches a script command line. RunScriptCommand finds the option named by the second
 * argument, and Run checks the word count for that option. Run then makes each path absolute and
 * calls the settings or backup command. Named prefixes each message line with the program's name.
 * A wrong word count answers with a usage text and kArgumentRefused, and any std::exception
 * becomes one message with kFileFailed.
 */
#include "script/script_command.h"

#include <array>
#include <optional>
#include <sstream>
#include <string_view>

#include "files/absolute_path.h"
#include "script/backup_commands.h"
#include "script/settings_commands.h"

namespace {

struct ScriptOption {
    std::string_view name;
    std::string_view usage;  // what follows the option
};

constexpr std::array<ScriptOption, 4> kScriptOptions{{
    {"--get", "[KEY...] FILE"},
    {"--set", "KEY=VALUE... FILE"},
    {"--backups", "[FILE]"},
    {"--restore", "BACKUP FILE"},
}};

// Each message line of the answer begins with the program's name, as a mistake's does.
ScriptAnswer Named(ScriptAnswer answer, const std::string& program) {
    std::istringstream lines(answer.err);
    std::string named;
    // getline splits on newlines, so "a\nb\n" becomes "prog: a\nprog: b\n", and a last line
    // without a newline gains one.
    for (std::string line; std::getline(lines, line);) named += program + ": " + line + "\n";
    answer.err = named;
    return answer;
}

ScriptAnswer Mistake(const std::string& program, const ScriptOption& option, const std::string& what) {
    return {"",
            program + ": " + what + "\nUsage: " + program + " " + std::string(option.name) + " " +
                std::string(option.usage) + "\nTry '" + program + " --help' for more information.\n",
            kArgumentRefused};
}

ScriptAnswer Run(const ScriptOption& option, const std::vector<std::string>& words, const std::string& program,
                 const Platform& platform, FileIo& io) {
    const std::string name(option.name);
    if (name == "--get" || name == "--set") {
        if (words.empty()) return Mistake(program, option, name + " needs a FILE.");
        // The last word is the file and every word before it is a key or a KEY=VALUE, so "--get
        // FILE" passes an empty list.
        const std::vector<std::string> settings(words.begin(), words.end() - 1);
        if (name == "--set" && settings.empty()) return Mistake(program, option, "--set needs a KEY=VALUE.");
        const std::string file = AbsolutePath(words.back());
        return Named(name == "--get" ? GetSettings(settings, file) : SetSettings(settings, file, platform, io),
                     program);
    }
    if (name == "--backups") {
        if (words.size() > 1) return Mistake(program, option, "--backups takes one FILE at most.");
        return Named(ListBackups(words.empty() ? std::nullopt : std::optional(AbsolutePath(words.front())), platform),
                     program);
    }
    // Only --restore reaches this point, because OptionNamed yields one of four options and the
    // other three have returned.
    if (words.size() != 2) return Mistake(program, option, "--restore needs a BACKUP and a FILE.");
    return Named(RestoreBackup(AbsolutePath(words[0]), AbsolutePath(words[1]), platform, io), program);
}

const ScriptOption* OptionNamed(std::string_view argument) {
    for (const ScriptOption& option : kScriptOptions)
        if (option.name == argument) return &option;
    return nullptr;
}

}  // namespace

bool IsScriptCommand(int argc, char** argv) { return argc > 1 && OptionNamed(argv[1]) != nullptr; }

ScriptAnswer RunScriptCommand(const std::vector<std::string>& arguments, const Platform& platform, FileIo& io) {
    // With an empty argument list, the messages still get a program name.
    const std::string program = arguments.empty() ? "prismvale" : arguments.front();
    const ScriptOption* option = arguments.size() > 1 ? OptionNamed(arguments[1]) : nullptr;
    if (!option) return {"", program + ": no script command.\n", kArgumentRefused};
    // An option is found only when there are at least two arguments, so begin() + 2 never passes
    // end().
    const std::vector<std::string> words(arguments.begin() + 2, arguments.end());
    try {
        return Run(*option, words, program, platform, io);
    } catch (const std::exception& e) {
        // Errors raised by the commands, or by AbsolutePath, become a single named message instead
        // of leaving the program.
        return {"", program + ": " + e.what() + "\n", kFileFailed};
    }
}
