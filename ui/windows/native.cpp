#include "ui/native.h"

// The file commands hold paths as UTF-8 and reach the system through its wide calls, so every path, in any
// script, comes through whole; QFile::encodeName would give the ANSI code page.
QString PathText(const std::string& path) { return QString::fromStdString(path); }

std::string PathOfText(const QString& text) { return text.toStdString(); }

std::string DesignInitialDir() { return "C:\\"; }

QString AllFilesPattern() { return QStringLiteral("*.*"); }
