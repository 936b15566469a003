// The GUI tests' main: one QApplication for all tests, headless unless the caller chose a platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/appearance.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitializeApplication(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
