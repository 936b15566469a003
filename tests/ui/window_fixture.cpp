/*
 * Helper and fixture bodies for the window tests. SetUp points the test platform's executable into
 * the temporary folder, builds the window through CreateForm1 and keeps the global Form1, then
 * shows it and waits for it to be exposed. TearDown deletes that same global. Read, LineOf and
 * PaneLineOf all go through the window's DocumentLines, so document indexes double as pane rows.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>

#include "ui/start/application.h"
#include "ui/shell/native.h"

bool WaitUntil(const std::function<bool()>& pred, int ms) {
    QElapsedTimer timer;
    timer.start();
    // Events are processed in 10 ms steps between checks of pred.
    while (!pred()) {
        // Past the limit pred is asked once more, so a condition met during the last wait still
        // counts.
        if (timer.elapsed() > ms) return pred();
        QTest::qWait(10);
    }
    return true;
}

std::string NativePath(const QString& path) { return PathOfText(QDir::toNativeSeparators(path)); }

void WindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    // The executable lies in the fresh temporary folder, so the program finds its folder empty.
    platform_.executablePath = NativePath(folder_.filePath(QStringLiteral("prismvale")));
    CreateForm1(platform_);
    form_ = Form1;
    ASSERT_NE(form_, nullptr);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
}

void WindowTest::TearDown() {
    delete Form1;
    // Deleting the window is expected to reset the global Form1 to null.
    EXPECT_EQ(Form1, nullptr);
}

void WindowTest::Read(const std::vector<std::string>& lines) {
    form_->DocumentLines().SetLines(lines);
    form_->ParseSettings();
}

std::string WindowTest::LineOf(const std::string& key) const {
    const TStrings& lines = form_->DocumentLines();
    const int index = lines.IndexOfName(key);
    return index < 0 ? "<none>" : std::string(lines.Strings(index));
}

QString WindowTest::PaneLine(int index) const { return form_->Memo1->LineText(index); }

QString WindowTest::PaneLineOf(const std::string& key) const {
    const int index = form_->DocumentLines().IndexOfName(key);
    return index < 0 ? QStringLiteral("<none>") : PaneLine(index);
}

void WindowTest::ShowPageOf(QWidget* widget) {
    // Assumes the widget sits directly on its tab page, since its parent is made the current page.
    form_->PageControl1->setCurrentWidget(widget->parentWidget());
    // Lets the page switch take effect before the test acts on the widget.
    QApplication::processEvents();
}

void WindowTest::Activate() {
    form_->activateWindow();
    QApplication::setActiveWindow(form_);
    // Fails the test unless the window becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
}

std::vector<std::string> GoodSettings() {
    return {"[PictureOptions]",
            "StaticDecals=True",
            "DynamicDecals=True",
            "DynamicLights=True",
            "DynamicShadows=True",
            "MotionBlur=False",
            "DepthOfField=False",
            "Bloom=True",
            "QualityBloom=False",
            "Distortion=True",
            "DropParticleDistortion=False",
            "SpeedTreeLeaves=True",
            "SpeedTreeFronds=True",
            "OnlyStreamInTextures=False",
            "LensFlares=True",
            "FogVolumes=True",
            "Trilinear=True",
            "OneFrameThreadLag=True",
            "Fullscreen=False",
            "EnableHighPolyChars=True",
            "CompositeDynamicLights=False",
            "DirectionalLightmaps=True",
            "bSmoothFrameRate=True",
            "UseVsync=False",
            "DetailMode=1",
            "SkeletalMeshLODBias=0",
            "ParticleLODBias=1",
            "ShadowFilterQualityBias=0",
            "MaxAnisotropy=0",
            "Wide=1280"};
}
