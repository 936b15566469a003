#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "files/platform.h"
#include "support/test_platform.h"
#include "ui/window/Unit1.h"
#include "ui/shell/error_box.h"
#include "ui/pane/text_pane.h"

// The separator of the system's paths, as text.
inline const std::string kSeparator(1, kPathSeparator);

// A path as the file commands hold it, with the system's own separators.
std::string NativePath(const QString& path);

// Processes events until pred holds or ms have passed; gives pred's last answer. The limit only keeps a
// failing test from hanging: a loaded machine (two cores, a sanitized build) may take seconds.
bool WaitUntil(const std::function<bool()>& pred, int ms = 20000);

// A main window created as the program creates it (CreateForm1), in a fresh program folder without
// Options.ini, shown and exposed. Error boxes are recorded, not shown.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes lines the document and reads the settings, as a load does.
    void Read(const std::vector<std::string>& lines);
    // The document's line with that key (name before '='), or "<none>".
    std::string LineOf(const std::string& key) const;
    // The text the pane paints in row `index`.
    QString PaneLine(int index) const;
    // The pane line showing key=..., or "<none>".
    QString PaneLineOf(const std::string& key) const;
    // Shows the page holding widget.
    void ShowPageOf(QWidget* widget);
    // Activates the window so it takes keyboard focus.
    void Activate();

    QTemporaryDir folder_;
    TestPlatform platform_;
    ErrorBox::Recorder boxes_;
    TForm1* form_ = nullptr;
};

// A settings text in which every setting reads well.
std::vector<std::string> GoodSettings();
