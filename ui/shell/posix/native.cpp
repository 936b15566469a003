#include "ui/shell/native.h"

#include <QFile>

// File names are bytes in the locale's encoding, which Qt's own file calls use too.
QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathOfText(const QString& text) { return QFile::encodeName(text).toStdString(); }

// There is no drive C: here; the dialog starts in the home folder.
std::string DesignInitialDir() { return {}; }

// Qt's own: the desktop's dialog, through a portal or a desktop's platform theme, would differ from one desktop
// to the next and hide the filters' order and names.
bool UsesSystemFileDialog() { return false; }

// "*.*" would hide every file without a dot in its name.
QString AllFilesPattern() { return QStringLiteral("*"); }

QStringList ArgumentTexts(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// A file name is taken byte for byte, even where it is not valid text in the user's encoding.
std::string ArgumentPath(int argc, char** argv, const QString& text) {
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromLocal8Bit(argv[i]) == text) return argv[i];
    return PathOfText(text);
}

QString SystemStyleName() { return QStringLiteral("Fusion"); }

// A family list, not a look-up in the font listing: listing every installed font slows the start, and Qt falls
// back to the second face by itself where the first is missing. "Liberation Sans" (Debian's fonts-liberation2)
// has the design face's metrics.
QStringList WindowFontFamilies() { return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}; }

void UseFixedSingleBorder(QWidget&) {}

void FollowMonitorScale(QWidget&) {}
