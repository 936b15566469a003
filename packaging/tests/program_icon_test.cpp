// The window icon the program gives itself at its start: every drawn size, read without Qt's image format
// plugins, which the first paint has no use for (the icon is PNG, which Qt reads by itself).
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include "ui/shell/native.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The files of Qt's image format plugin folder mapped into this process.
QStringList ImageFormatPluginsLoaded() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/");
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(/proc/self/maps unreadable)")};
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0) continue;
        const QString file = QFile::decodeName(line.mid(path));
        if (file.startsWith(folder) && !loaded.contains(file)) loaded.append(file);
    }
    return loaded;
}

TEST(ProgramIcon, EverySizeReadWithoutTheImageFormatPlugins) {
    int argc = 1;
    char name[] = "program_icon_test";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    UseProgramIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }
    EXPECT_EQ(ImageFormatPluginsLoaded().join(QStringLiteral(", ")).toStdString(), "");
}

}  // namespace
