#include "ui/native.h"

#include <QCoreApplication>

// The file commands hold paths as UTF-8 and reach the system through its wide calls, so every path, in any
// script, comes through whole; QFile::encodeName would give the ANSI code page.
QString PathText(const std::string& path) { return QString::fromStdString(path); }

std::string PathOfText(const QString& text) { return text.toStdString(); }

std::string DesignInitialDir() { return "C:\\"; }

QString AllFilesPattern() { return QStringLiteral("*.*"); }

// argv holds the arguments in the ANSI code page, which loses every other character; the application
// object reads them from the wide command line (and takes out Qt's own options), so its list is used once it
// exists. Before, only --help and --version are looked for, which argv holds well enough.
QStringList ArgumentTexts(int argc, char** argv) {
    if (QCoreApplication::instance()) return QCoreApplication::arguments();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::string ArgumentPath(int, char**, const QString& text) { return PathOfText(text); }
