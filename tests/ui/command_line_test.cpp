// The command line as the program reads it, before any platform is up: its own options, Qt's options with
// their values left to Qt, mistakes, and the file named on it made absolute.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "files/platform.h"
#include "ui/start/command_line.h"
#include "ui/shell/native.h"

namespace {

CommandLine Read(const QStringList& arguments) {
    return ReadArguments(QStringList{QStringLiteral("prismvale")} + arguments, PathOfText);
}

// The first line of a mistake's usage: "prismvale: <what>".
QString MistakeOf(const CommandLine& command) { return command.answer.section(QLatin1Char('\n'), 0, 0); }

// The current folder with the file commands' separator at its end.
std::string CurrentFolder() { return PathOfText(QDir::toNativeSeparators(QDir::currentPath())) + kPathSeparator; }

}  // namespace

TEST(CommandLine, MistakesEndWithTwoAndTheUsage) {
    const struct {
        QStringList arguments;
        QString mistake;
    } cases[] = {
        {{"--bogus"}, "prismvale: Unknown option 'bogus'."},
        {{"-style"}, "prismvale: Missing value after '-style'."},
        {{"--platform"}, "prismvale: Missing value after '--platform'."},
        {{"-style", "fusion", "--bogus"}, "prismvale: Unknown option 'bogus'."},
        {{"one.ini", "two.ini"}, "prismvale: Only one file can be opened."},
        {{"-platform", "offscreen", "one.ini", "-reverse", "two.ini"}, "prismvale: Only one file can be opened."},
        // The script commands run only when they come first (ui/main.cpp).
        {{"one.ini", "--get"}, "prismvale: '--get' comes first, before its words."},
        {{"-style", "fusion", "--set", "Bloom=TRUE", "one.ini"}, "prismvale: '--set' comes first, before its words."},
        {{"--backups", "--bogus"}, "prismvale: Unknown option 'bogus'."},
    };
    for (const auto& c : cases) {
        const CommandLine command = Read(c.arguments);
        const std::string named = c.arguments.join(' ').toStdString();
        EXPECT_FALSE(command.startsWindow) << named;
        EXPECT_EQ(command.exitCode, 2) << named;
        EXPECT_EQ(MistakeOf(command), c.mistake) << named;
        EXPECT_TRUE(command.answer.contains("\nUsage: prismvale [options] [file]\n")) << named;
    }
}

// Qt's options take their values with them, so a value is never read as the file or as an option of ours.
TEST(CommandLine, QtsOptionsAndTheirValuesAreLeftToQt) {
    const struct {
        QStringList arguments;
        bool opensFile;
    } cases[] = {
        {{"-style", "fusion"}, false},
        {{"--style", "-v"}, false},
        {{"-style=fusion", "-reverse"}, false},
        {{"-platform", "offscreen", "-platformtheme", "x", "-stylesheet", "a.qss"}, false},
        {{"-qwindowtitle", "t", "a.ini"}, true},
        {{"a.ini", "-widgetcount"}, true},
    };
    for (const auto& c : cases) {
        const CommandLine command = Read(c.arguments);
        const std::string named = c.arguments.join(' ').toStdString();
        EXPECT_TRUE(command.startsWindow) << named << ": " << command.answer.toStdString();
        EXPECT_EQ(command.file.has_value(), c.opensFile) << named;
    }
}

// Qt's -platform option decides whether a window needs a display; Qt takes the last one given.
TEST(CommandLine, QtsPlatformOptionIsKeptForTheDisplayCheck) {
    const struct {
        QStringList arguments;
        QString platform;
    } cases[] = {
        {{}, ""},
        {{"a.ini"}, ""},
        {{"-platform", "offscreen"}, "offscreen"},
        {{"--platform", "minimal", "a.ini"}, "minimal"},
        {{"-platform", "xcb", "-style", "fusion", "-platform", "offscreen"}, "offscreen"},
        {{"-platformtheme", "x", "a.ini"}, ""},
    };
    for (const auto& c : cases) {
        const CommandLine command = Read(c.arguments);
        const std::string named = c.arguments.join(' ').toStdString();
        ASSERT_TRUE(command.startsWindow) << named << ": " << command.answer.toStdString();
        EXPECT_EQ(command.platform, c.platform) << named;
    }
}

TEST(CommandLine, HelpAndVersionWinOverMistakes) {
    for (const QStringList& arguments : {QStringList{"--help", "-style"}, QStringList{"--bogus", "-h"}}) {
        const CommandLine command = Read(arguments);
        EXPECT_FALSE(command.startsWindow);
        EXPECT_EQ(command.exitCode, 0);
        EXPECT_TRUE(command.answer.startsWith("Usage: prismvale [options] [file]\n")) << command.answer.toStdString();
        EXPECT_TRUE(command.answer.contains("-v, --version")) << command.answer.toStdString();
    }
    const CommandLine version = Read({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.answer, QStringLiteral("Prismvale %1\n").arg(QCoreApplication::applicationVersion()));
}

// The help gives the forms of the script commands under the usage line, and names each among the options.
TEST(CommandLine, TheHelpNamesTheScriptCommands) {
    const QString help = Read({"--help"}).answer;
    EXPECT_TRUE(help.startsWith("Usage: prismvale [options] [file]\n"
                                "  or:  prismvale --get [KEY...] FILE\n"
                                "  or:  prismvale --set KEY=VALUE... FILE\n"
                                "  or:  prismvale --backups [FILE]\n"
                                "  or:  prismvale --restore BACKUP FILE\n"))
        << help.toStdString();
    for (const char* option : {"\n  --get ", "\n  --set ", "\n  --backups ", "\n  --restore "})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

// A relative file is taken against the current folder, as the next start, from another folder, will need it;
// an absolute one stays as it is.
TEST(CommandLine, TheFileIsMadeAbsolute) {
    const std::string here = CurrentFolder();
    const std::string separator(1, kPathSeparator);
    const std::string absolute = here + "game" + separator + "UTEngine.ini";
    const struct {
        QString argument;
        std::string file;
    } cases[] = {
        {"UTEngine.ini", here + "UTEngine.ini"},
        {"game/UTEngine.ini", here + "game" + separator + "UTEngine.ini"},
        {"./game//UTEngine.ini", here + "game" + separator + "UTEngine.ini"},
        {QString::fromStdString(absolute), absolute},
        {"--", ""},
    };
    for (const auto& c : cases) {
        const CommandLine command = Read({c.argument});
        ASSERT_TRUE(command.startsWindow) << c.argument.toStdString();
        EXPECT_EQ(command.file.value_or(""), c.file) << c.argument.toStdString();
    }
}
