#include "ui/start/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "files/absolute_path.h"
#include "script/console_answer.h"
#include "ui/shell/native.h"
#include "ui/start/qt_options.h"

namespace {

// The script commands, with their help; each is answered without a window.
struct ScriptOptionHelp {
    const char* name;
    const char* words;  // what follows it
    const char* description;
};
constexpr ScriptOptionHelp kScriptOptions[] = {
    {"get", "[KEY...] FILE",
     "Prints each of the 28 settings of FILE, or the KEYs named, one Key=Value line each, as the window shows "
     "them; a setting the window greys out as its message. Changes nothing."},
    {"set", "KEY=VALUE... FILE",
     "Sets each KEY as its control would (TRUE or FALSE; a level the control can take) and saves FILE with a "
     "backup, as Save does; prints each line that changed. All or nothing: an unknown KEY, a VALUE the control "
     "cannot take or a setting the window greys out writes nothing."},
    {"backups", "[FILE]", "Lists the backups Save made, newest first; with FILE, those of its name."},
    {"restore", "BACKUP FILE", "Saves BACKUP's text over FILE, after a backup of FILE, as Save does."},
};

struct Parser {
    Parser() {
        parser.setApplicationDescription(
            QStringLiteral("View and change the graphics settings in a game engine's UTEngine.ini."));
        // Qt's own help option would offer --help-all for Qt's options, which only Qt's exiting help prints.
        parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                            QStringLiteral("Displays help on commandline options.")));
        parser.addVersionOption();
        // The script commands are run before this parser sees the command line (ui/main.cpp); they are named
        // here for the help, and as a mistake anywhere but first.
        for (const ScriptOptionHelp& option : kScriptOptions)
            parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                                QString::fromLatin1(option.description)));
        parser.addPositionalArgument(
            QStringLiteral("file"),
            QStringLiteral("The engine ini to open, as Load opens it, instead of the UTEngine.ini in the folder "
                           "remembered."),
            QStringLiteral("[file]"));
    }
    QCommandLineParser parser;
};

QString UsageLine(const QString& program) { return QStringLiteral("Usage: %1 [options] [file]\n").arg(program); }

// The forms of the script commands, under the usage line.
QString ScriptUsageLines(const QString& program) {
    QString lines;
    for (const ScriptOptionHelp& option : kScriptOptions)
        lines += QStringLiteral("  or:  %1 --%2 %3\n")
                     .arg(program, QLatin1String(option.name), QLatin1String(option.words));
    return lines;
}

// Qt's help names the program through the application object, which is not made for an answer (on Windows it
// would make a window for its events): the usage lines are the program's own, the rest Qt's.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    return UsageLine(program) + ScriptUsageLines(program) + parser.helpText().section(QLatin1Char('\n'), 1);
}

CommandLine Mistake(const QString& program, const QString& what) {
    CommandLine command;
    command.startsWindow = false;
    command.exitCode = 2;
    command.answer = QStringLiteral("%1: %2\n%3Try '%1 --help' for more information.\n")
                         .arg(program, what, UsageLine(program));
    return command;
}

CommandLine Answer(const QString& text) {
    CommandLine command;
    command.startsWindow = false;
    command.answer = text;
    return command;
}

}  // namespace

CommandLine ReadArguments(const QStringList& texts, const std::function<std::string(const QString&)>& pathOf) {
    const ProgramArguments arguments = WithoutQtOptions(texts);
    const QString program = arguments.own.value(0, QStringLiteral("prismvale"));
    Parser p;
    const bool understood = p.parser.parse(arguments.own);
    if (p.parser.isSet(QStringLiteral("help"))) return Answer(HelpText(p.parser, program));
    if (p.parser.isSet(QStringLiteral("version")))
        return Answer(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                      QLatin1Char('\n'));
    if (!arguments.missingValue.isEmpty())
        return Mistake(program, QStringLiteral("Missing value after '%1'.").arg(arguments.missingValue));
    if (!understood) return Mistake(program, p.parser.errorText());
    for (const ScriptOptionHelp& option : kScriptOptions)
        if (p.parser.isSet(QString::fromLatin1(option.name)))
            return Mistake(program,
                           QStringLiteral("'--%1' comes first, before its words.").arg(QLatin1String(option.name)));
    const QStringList files = p.parser.positionalArguments();
    if (files.size() > 1) return Mistake(program, QStringLiteral("Only one file can be opened."));
    CommandLine command;
    command.platform = arguments.platform;
    if (!files.isEmpty()) command.file = AbsolutePath(pathOf(files.first()));
    return command;
}

CommandLine ReadCommandLine(int argc, char** argv) {
    return ReadArguments(ArgumentTexts(argc, argv),
                         [argc, argv](const QString& text) { return ArgumentPath(argc, argv, text); });
}

void ShowCommandLineAnswer(const QString& text, bool isMistake) {
    const std::string answer = text.toStdString();
    ShowConsoleAnswer(isMistake ? std::string() : answer, isMistake ? answer : std::string());
}

void PrintAnswer(const CommandLine& command) { ShowCommandLineAnswer(command.answer, command.exitCode != 0); }
