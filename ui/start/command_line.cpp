#include "ui/start/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "files/absolute_path.h"
#include "ui/shell/native.h"
#include "ui/start/qt_options.h"

namespace {

struct Parser {
    Parser() {
        parser.setApplicationDescription(
            QStringLiteral("View and change the graphics settings in a game engine's UTEngine.ini."));
        // Qt's own help option would offer --help-all for Qt's options, which only Qt's exiting help prints.
        parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                            QStringLiteral("Displays help on commandline options.")));
        parser.addVersionOption();
        parser.addPositionalArgument(
            QStringLiteral("file"),
            QStringLiteral("The engine ini to open, as Load opens it, instead of the UTEngine.ini in the folder "
                           "remembered."),
            QStringLiteral("[file]"));
    }
    QCommandLineParser parser;
};

QString UsageLine(const QString& program) { return QStringLiteral("Usage: %1 [options] [file]\n").arg(program); }

// Qt's help names the program through the application object, which is not made for an answer (on Windows it
// would make a window for its events): the usage line is the program's own, the rest Qt's.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    return UsageLine(program) + parser.helpText().section(QLatin1Char('\n'), 1);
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

void PrintAnswer(const CommandLine& command) { ShowCommandLineAnswer(command.answer, command.exitCode != 0); }
