#include "ui/start/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "ui/shell/native.h"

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

CommandLine Mistake(const QString& what) {
    const QString program = QCoreApplication::arguments().value(0, QStringLiteral("prismvale"));
    CommandLine command;
    command.startsWindow = false;
    command.exitCode = 2;
    command.answer = QStringLiteral("%1: %2\nUsage: %1 [options] [file]\nTry '%1 --help' for more information.\n")
                         .arg(program, what);
    return command;
}

CommandLine Answer(const QString& text) {
    CommandLine command;
    command.startsWindow = false;
    command.answer = text;
    return command;
}

}  // namespace

bool AsksForHelpOrVersion(int argc, char** argv) {
    Parser p;
    p.parser.parse(ArgumentTexts(argc, argv));
    return p.parser.isSet(QStringLiteral("help")) || p.parser.isSet(QStringLiteral("version"));
}

CommandLine ReadCommandLine(int argc, char** argv) {
    Parser p;
    const bool understood = p.parser.parse(ArgumentTexts(argc, argv));
    if (p.parser.isSet(QStringLiteral("help"))) return Answer(p.parser.helpText());
    if (p.parser.isSet(QStringLiteral("version")))
        return Answer(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                      QLatin1Char('\n'));
    if (!understood) return Mistake(p.parser.errorText());
    const QStringList files = p.parser.positionalArguments();
    if (files.size() > 1) return Mistake(QStringLiteral("Only one file can be opened."));
    CommandLine command;
    if (!files.isEmpty()) command.file = ArgumentPath(argc, argv, files.first());
    return command;
}

void PrintAnswer(const CommandLine& command) {
    std::FILE* stream = command.exitCode == 0 ? stdout : stderr;
    std::fputs(command.answer.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
