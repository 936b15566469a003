// Accessibility: names and descriptions through Qt's accessibility interface, and the Tab key's way through
// the window.
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "window_fixture.h"

namespace {

using AccessibilityTest = WindowTest;

// The name the accessibility layer reports for the widget, the text a screen reader would
// announce.
QString Name(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }
QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST_F(AccessibilityTest, EveryControlAndPaneHasANameAndItsHintAsDescription) {
    // Every check box in the form must be named by its visible text and described by its tooltip,
    // with neither empty, and must report the CheckBox role.
    for (CheckBox* box : form_->findChildren<CheckBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_NE(QAccessible::queryAccessibleInterface(box), nullptr);
        EXPECT_EQ(Name(box), box->text());
        EXPECT_FALSE(Name(box).isEmpty());
        EXPECT_EQ(Description(box), box->toolTip());
        EXPECT_FALSE(Description(box).isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::CheckBox);
    }
    // Slider names are fixed labels rather than object names, so each is compared with the exact
    // text expected.
    const std::pair<TrackBar*, const char*> bars[] = {
        {form_->tb_DetailMode, "DetailMode (0 to 2)"},
        {form_->tb_SkeletalMeshLODBias, "SkeletalMeshLODBias (Best to whorst)"},
        {form_->tb_MaxAnisotropy, "Anisotrop Filtering (0 to 16)"},
        {form_->tb_ShadowFilterQualityBias, "ShadowFilterQualityBias (-1 to 1)"},
        {form_->tb_ParticleLODBias, "ParticleLODBias (best to whorst)"}};
    for (const auto& [bar, label] : bars) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(Name(bar), label);
        EXPECT_EQ(Description(bar), bar->toolTip());
        EXPECT_FALSE(Description(bar).isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::Slider);
    }
    EXPECT_EQ(Name(form_->btnLoad), "Load");
    EXPECT_EQ(Name(form_->btnSave), "Save");
    // A button without a hint has an empty description.
    EXPECT_TRUE(Description(form_->btnLoad).isEmpty());
    EXPECT_EQ(Name(form_->Memo1), "Settings file");
    EXPECT_EQ(Name(form_->Memo2), "Messages");
    EXPECT_EQ(Name(form_->PageControl1), "Settings pages");
    EXPECT_EQ(Name(form_->StatusBar1), "File");
    // Plain labels also pass their tooltip on as their description.
    for (const char* name : {"Lab_DetailMode", "Lab_MaxAnisotropy"}) {
        QWidget* label = form_->Component(name);
        EXPECT_EQ(Description(label), label->toolTip());
    }
}

TEST_F(AccessibilityTest, ATrackBarTellsItsValue) {
    Read(GoodSettings());
    auto* value = QAccessible::queryAccessibleInterface(form_->tb_DetailMode)->valueInterface();
    ASSERT_NE(value, nullptr);
    // Reading the good settings sets DetailMode to 1, on a bar whose maximum is 2.
    EXPECT_EQ(value->currentValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 2);
    // A value set by an assistive tool is a change by the user: the handler writes it.
    value->setCurrentValue(2);
    // The value set through the interface reaches the document as the file's line.
    EXPECT_EQ(LineOf("DetailMode"), "DetailMode=2");
}

QAccessibleValueInterface* ValueOf(TrackBar* bar) {
    return QAccessible::queryAccessibleInterface(bar)->valueInterface();
}

// A slider tells the value the file holds, as a number and as its text, whatever position shows it.
TEST_F(AccessibilityTest, EverySliderTellsTheValueTheFileHolds) {
    // A pointer to member picks each bar from form_ at run time, after Read.
    const struct {
        const char* line;
        TrackBar* TForm1::*bar;
        int value, minimum, maximum;
    } cases[] = {
        {"DetailMode=2", &TForm1::tb_DetailMode, 2, 0, 2},
        {"SkeletalMeshLODBias=1", &TForm1::tb_SkeletalMeshLODBias, 1, 0, 1},
        {"ShadowFilterQualityBias=-1", &TForm1::tb_ShadowFilterQualityBias, -1, -1, 1},
        {"ParticleLODBias=2000000000", &TForm1::tb_ParticleLODBias, 2000000000, 0, 2147483647},
        {"MaxAnisotropy=4", &TForm1::tb_MaxAnisotropy, 4, 0, 16},  // position 3
        {"MaxAnisotropy=16", &TForm1::tb_MaxAnisotropy, 16, 0, 16},
        {"MaxAnisotropy=0", &TForm1::tb_MaxAnisotropy, 0, 0, 16},
        {"MaxAnisotropy=12", &TForm1::tb_MaxAnisotropy, 8, 0, 16},  // shown at the level of 8: says what it shows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = GoodSettings();
        // The key is the text before '=': "DetailMode=2" gives "DetailMode".
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find('='));
        for (std::string& line : lines)
            if (line.rfind(key + "=", 0) == 0) line = c.line;
        Read(lines);
        TrackBar* bar = form_->*c.bar;
        QAccessibleValueInterface* value = ValueOf(bar);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        // The Value text is the same number in decimal.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value), QString::number(c.value));
    }
    // The anisotropy bar moved by the user: its value follows what is written.
    form_->tb_MaxAnisotropy->setValue(3);
    EXPECT_EQ(LineOf("MaxAnisotropy"), "MaxAnisotropy=4");
    EXPECT_EQ(ValueOf(form_->tb_MaxAnisotropy)->currentValue().toInt(), 4);
}

// A value set by an assistive tool is written as the file's value; one between two levels goes on to the
// next level in the direction it was set, so stepping by one always gets somewhere.
TEST_F(AccessibilityTest, AValueSetOnTheAnisotropySliderIsALevel) {
    // Trace: from 4, setting 5 lies between 4 and 8 and was set upward, so 8 is written; setting 3
    // goes down to 2. Beyond the ends, 100 gives 16 and -7 gives 0. The written values in these
    // cases are 0, 1, 2, 4, 8 and 16.
    const struct {
        int from, set, written;
    } cases[] = {
        {4, 8, 8}, {4, 5, 8}, {4, 3, 2}, {4, 4, 4}, {0, 1, 1}, {16, 15, 8}, {8, 100, 16}, {2, -7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " set to " << c.set);
        std::vector<std::string> lines = GoodSettings();
        for (std::string& line : lines)
            if (line.rfind("MaxAnisotropy=", 0) == 0) line = "MaxAnisotropy=" + std::to_string(c.from);
        Read(lines);
        ValueOf(form_->tb_MaxAnisotropy)->setCurrentValue(c.set);
        EXPECT_EQ(LineOf("MaxAnisotropy"), "MaxAnisotropy=" + std::to_string(c.written));
        EXPECT_EQ(ValueOf(form_->tb_MaxAnisotropy)->currentValue().toInt(), c.written);
    }
}

// A control that reading disabled says why instead of its hint, until a reading enables it again.
TEST_F(AccessibilityTest, ADisabledControlSaysItsKeyIsMissingOrDefective) {
    std::vector<std::string> lines;
    for (const std::string& line : GoodSettings())
        if (line.rfind("Bloom=", 0) != 0) lines.push_back(line);  // Bloom missing
    for (std::string& line : lines) {
        // 17 is above the bar's maximum of 16.
        if (line.rfind("MaxAnisotropy=", 0) == 0) line = "MaxAnisotropy=17";  // out of range
        // A value that is not a switch value makes the key defective.
        if (line.rfind("bSmoothFrameRate=", 0) == 0) line = "bSmoothFrameRate=maybe";
    }
    Read(lines);
    const struct {
        QWidget* control;
        const char* key;
    } disabled[] = {{form_->ckbx_Bloom, "Bloom"},
                    {form_->tb_MaxAnisotropy, "MaxAnisotropy"},
                    {form_->ckbx_SmoothFrameRate, "bSmoothFrameRate"}};
    for (const auto& d : disabled) {
        SCOPED_TRACE(d.key);
        ASSERT_FALSE(d.control->isEnabled());
        // The reason replaces the hint as the description, with the key's name put in by arg.
        EXPECT_EQ(Description(d.control), QStringLiteral("Cannot be changed: the key %1 was not found in the file or "
                                                         "its value is defective.")
                                              .arg(QLatin1String(d.key)));
        EXPECT_FALSE(d.control->toolTip().isEmpty());  // the hint itself stays
    }
    // Controls whose keys read well keep their hint as description.
    EXPECT_EQ(Description(form_->ckbx_QualityBloom), form_->ckbx_QualityBloom->toolTip());
    EXPECT_EQ(Description(form_->tb_DetailMode), form_->tb_DetailMode->toolTip());

    // A good reading enables the controls again and gives back their hints.
    Read(GoodSettings());
    for (const auto& d : disabled) {
        SCOPED_TRACE(d.key);
        EXPECT_TRUE(d.control->isEnabled());
        EXPECT_EQ(Description(d.control), d.control->toolTip());
    }
}

// The names of the widgets Tab visits from Load, until it comes back to Load.
std::vector<std::string> TabWalk(TForm1* form) {
    form->btnLoad->setFocus();
    // Focus is set asynchronously, so the walk waits until it lands on Load.
    WaitUntil([&] { return QApplication::focusWidget() == form->btnLoad; });
    std::vector<std::string> walk;
    // At most 30 steps, so a Tab order that never comes back to Load still ends.
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        std::string name = focus->objectName().toStdString();
        // The page control's tab bar is its own widget with its own object name, so it is reported
        // under the page control's name.
        if (qobject_cast<QTabBar*>(focus) && focus->parentWidget() == form->PageControl1) name = "PageControl1";
        if (!walk.empty() && name == "btnLoad") break;
        walk.push_back(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return walk;
}

TEST_F(AccessibilityTest, TheTabKeyWalksTheLayoutsTabOrderOnEveryPage) {
    // The window must be active for focus to move with Tab.
    Activate();
    const std::vector<std::string> window = {"btnLoad", "Memo1", "Memo2", "PageControl1"};  // Save disabled
    // The expected walk: Load, both memos, Save only when enabled, the tab bar, then the current
    // page's controls in order.
    auto with = [&](std::vector<std::string> page, bool save) {
        std::vector<std::string> walk = {"btnLoad", "Memo1", "Memo2"};
        if (save) walk.push_back("btnSave");
        walk.push_back("PageControl1");
        walk.insert(walk.end(), page.begin(), page.end());
        return walk;
    };
    // No file has been read yet, so Save is disabled and Tab passes it by; the first page is
    // shown.
    EXPECT_EQ(TabWalk(form_),
              with({"ckbx_StaticDecals", "ckbx_DynamicDecals", "ckbx_OnlyStreamInTextures"}, false));
    Read(GoodSettings());  // enables Save
    form_->PageControl1->setCurrentWidget(form_->Tab_Geometric);
    EXPECT_EQ(TabWalk(form_), with({"tb_DetailMode", "ckbx_EnableHighPolyChars", "tb_SkeletalMeshLODBias"}, true));
    form_->PageControl1->setCurrentWidget(form_->Tab_Misc);
    EXPECT_EQ(TabWalk(form_), with({"ckbx_SmoothFrameRate", "ckbx_SpeedTreeLeaves", "ckbx_SpeedTreeFronds",
                                    "ckbx_Trilinear", "ckbx_OneFrameThreadLag", "ckbx_Fullscreen",
                                    "tb_MaxAnisotropy", "ckbx_UseVsync"},
                                   true));
    form_->PageControl1->setCurrentWidget(form_->Tab_Light);
    EXPECT_EQ(TabWalk(form_), with({"ckbx_DynamicLights", "ckbx_DynamicShadows", "tb_ShadowFilterQualityBias",
                                    "ckbx_CompositeDynamicLights", "ckbx_DirectionalLightmaps"},
                                   true));
    form_->PageControl1->setCurrentWidget(form_->Tab_Effects);
    EXPECT_EQ(TabWalk(form_), with({"ckbx_Bloom", "ckbx_MotionBlur", "ckbx_DepthOfField", "ckbx_QualityBloom",
                                    "ckbx_Distortion", "ckbx_DropParticleDistortion", "ckbx_LensFlares",
                                    "ckbx_FogVolumes", "tb_ParticleLODBias"},
                                   true));
    (void)window;
}

// Everything from the keyboard: a page chosen with the arrow keys, a box ticked with Space, a bar moved.
TEST_F(AccessibilityTest, TheWindowWorksFromTheKeyboardAlone) {
    Activate();
    Read(GoodSettings());
    form_->btnLoad->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == form_->btnLoad; }));
    // From Load, four Tabs pass Memo1, Memo2 and Save and reach the tab bar.
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // Geometric
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // Misc.
    EXPECT_EQ(form_->PageControl1->currentWidget(), form_->Tab_Misc);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->ckbx_SmoothFrameRate);
    // The good settings hold this switch on, so Space writes it off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(LineOf("bSmoothFrameRate"), "bSmoothFrameRate=FALSE");
    // Six Tabs pass the two tree boxes, Trilinear, OneFrameThreadLag and Fullscreen and reach the
    // anisotropy bar.
    for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->tb_MaxAnisotropy);
    // End moves the bar to its last position, the level 16.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(LineOf("MaxAnisotropy"), "MaxAnisotropy=16");
}

}  // namespace
