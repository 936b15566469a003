#include "ui/native.h"

#include <QFile>

// File names are bytes in the locale's encoding, which Qt's own file calls use too.
QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathOfText(const QString& text) { return QFile::encodeName(text).toStdString(); }

// There is no drive C: here; the dialog starts in the home folder.
std::string DesignInitialDir() { return {}; }

// "*.*" would hide every file without a dot in its name.
QString AllFilesPattern() { return QStringLiteral("*"); }
