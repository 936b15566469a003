#include "ui/shell/native.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "ui/shell/display_check.h"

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

// "MS Sans Serif" where it is installed, else "Liberation Sans" (Debian's fonts-liberation2), which has the design
// face's metrics. Only the faces the font listing holds are named (the listing is made for the first text anyway):
// for a missing first face Qt would rank every installed font as its stand-in before it tried the second. Where
// neither is there, both, so Qt's stand-ins stay those for "MS Sans Serif".
QStringList WindowFontFamilies() {
    const QStringList design = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
    QStringList installed = QFontDatabase::families();
    // A family made by several foundries is listed once for each as "Family [Foundry]".
    for (QString& family : installed) family = family.section(QStringLiteral(" ["), 0, 0);
    QStringList present;
    for (const QString& family : design)
        if (installed.contains(family, Qt::CaseInsensitive)) present.append(family);
    return present.isEmpty() ? design : present;
}

namespace {

// The sizes, in pixels square, at which the icon is drawn into the program (packaging/icons).
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

// Read as PNG by name: a reader left to find the format itself loads every image format plugin installed (GIF,
// JPEG and more, with their libraries) to ask each whether it reads PNG, before the first paint.
void UseProgramIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        QImageReader reader(QStringLiteral(":/icons/prismvale-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(icon);
}

void UseFixedSingleBorder(QWidget&) {}

bool FitFrameIntoWorkArea(QWidget&) { return false; }

void FollowMonitorScale(QWidget&) {}

QString WhyNoWindowCanOpen(const QString& platformOption) {
    const QString platforms = platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    return NoDisplayMessage(platforms, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
}
