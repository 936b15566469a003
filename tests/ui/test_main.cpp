// The GUI tests' main: one QApplication for all tests, headless unless the caller chose a platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include "ui/shell/appearance.h"

namespace {

// Qt's offscreen screen is 800 x 600, smaller than the window's laid-out place reaches (1137 x 856): the
// window would move to fit it. The tests' screen is a common desktop's instead, 1920 x 1080.
void UseADesktopSizedOffscreenScreen(QTemporaryFile& config) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open()) return;
    config.write(R"({"screens": [{"name": "Desktop", "width": 1920, "height": 1080}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(QFileInfo(config.fileName()).fileName()));
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // In the working folder, named relative to it: Qt reads ':' as the end of a platform option, and a full
    // path on Windows has one after its drive letter.
    QTemporaryFile screenConfig(QStringLiteral("prismvale-screens-XXXXXX.json"));
    UseADesktopSizedOffscreenScreen(screenConfig);
    // The style as the program takes it: -style NAME (which Qt takes out of argv) or QT_STYLE_OVERRIDE, so the
    // layout tests run in another style than the system's too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString style = AskedStyle(arguments, qEnvironmentVariable("QT_STYLE_OVERRIDE"));
    QApplication application(argc, argv);
    InitializeApplication(application, style);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
