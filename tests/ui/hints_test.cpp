// Hints: each check box, track bar and setting label shows its own hint once the pointer rests on it; nothing
// else shows one.
#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "window_fixture.h"

namespace {

using HintsTest = WindowTest;

// Shared by the SpeedTreeLeaves and SpeedTreeFronds check boxes, so both entries expect the same
// text; each hint is compared character for character with the window's, wording and spelling
// included.
const char* const kSpeedTree = "If Disabled, some of the decoration-Plants will be removed, but not all";
// Each of these five texts is shared by a setting label and its track bar: Lab_DetailMode and
// tb_DetailMode expect the same hint, and likewise for the other four pairs.
const char* const kDetail =
    "Sets the Details of the Map, reducing will removing decoration-Effects from Maps but increases FPS and maybe "
    "occur an Gameplay-advance.";
const char* const kSkeletal =
    "Effects for Textures on Objects, LOWER Values makes things look sharper in cost of some Performance";
const char* const kParticle =
    "Effects for Textures on Particles, LOWER Values makes things look sharper in cost of some Performance";
const char* const kShadow = "If Shadows are Enabled, this will increase their Quality, but i noticed no effect yet..";
const char* const kAniso = "More Anisotrophy will cause sharper Textures, but decrease Performance";

// Every hint of the window, written out here rather than read from the program's own table.
const std::pair<const char*, const char*> kHints[] = {
    {"ckbx_SmoothFrameRate",
     "Caps the Framerate to a maximum of per default 62 fps, leave this option will hold the Framerate stable and "
     "less jerky"},
    {"ckbx_StaticDecals", "Static Decals are Posters or other Decoration build in the Map"},
    {"ckbx_DynamicDecals", "Dynamic Decals are Marks caused by Players, like Bulletholes in the surrounding Area"},
    {"ckbx_OnlyStreamInTextures", "I Noticed no effect, correct me if im wrong..."},
    {"ckbx_EnableHighPolyChars", "Enables Detailed Characters"},
    {"ckbx_Trilinear",
     "Turns on Trilinear Filtering, increases Image-quality. But MaxAnisotrophy will have more effect."},
    {"ckbx_OneFrameThreadLag", "dont known yet"},
    {"ckbx_Fullscreen", "Fullscreen, what else?"},
    {"ckbx_SpeedTreeLeaves", kSpeedTree},
    {"ckbx_SpeedTreeFronds", kSpeedTree},
    {"ckbx_DynamicLights",
     "Enables Dynamic Light, Lightsources like a flying Rocket will interact with the Surrounding"},
    {"ckbx_CompositeDynamicLights",
     "Lower Quality of dynamic light, will slightly increase Performance but decrease Image Quality"},
    {"ckbx_DirectionalLightmaps",
     "Higher Quality of dynamic Light, Textures will have Bumbs and Stuff, if turned off, Textures appear flatter"},
    {"ckbx_DynamicShadows", "Dynamic Shadows are Shadows thrown by moving Objects like Players and Vehicles"},
    {"ckbx_MotionBlur",
     "Motion Blur blurs your Screen if you move fast, doesnt effect to general Blur in Game. Note: I have seen no "
     "Motion Blur ingame, jet."},
    {"ckbx_DepthOfField",
     "If Removed, the Image will look way sharper and less blurry and bloomed, it removes the Foggy look"},
    {"ckbx_Bloom", "Disables Bloom, but for best effect, Diable Depth of Field"},
    {"ckbx_QualityBloom", "Uses a more accurate form of Bloom"},
    {"ckbx_Distortion", "Disable Disortions like the ones around exploding Rockets."},
    {"ckbx_DropParticleDistortion", "dont know yet what is does, seems to switch on by themself"},
    {"ckbx_LensFlares", "Disables Lensflares, but i noticed as near as no effect."},
    {"ckbx_FogVolumes", "It should disable Fog Volumes ingame."},
    {"ckbx_UseVsync", "Switches on Vertical Synchronisation, if you get ill during Game, try this switched on."},
    {"Lab_DetailMode", kDetail},
    {"Lab_SkeletalMeshLODBias", kSkeletal},
    {"Lab_ParticleLODBias", kParticle},
    {"Lab_ShadowFilterQualityBias", kShadow},
    {"Lab_MaxAnisotropy", kAniso},
    {"tb_DetailMode", kDetail},
    {"tb_SkeletalMeshLODBias", kSkeletal},
    {"tb_ParticleLODBias", kParticle},
    {"tb_ShadowFilterQualityBias", kShadow},
    {"tb_MaxAnisotropy", kAniso},
};

// Asks widget for its hint as the pointer resting on it would.
void AskForHint(QWidget* widget) {
    // The widget's centre in its own coordinates; a 97 by 17 check box gives (48, 8).
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    // A ToolTip help event carries both the local and the global position, and a hint is placed
    // near the global one, so the point is mapped to the screen as well.
    QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    // sendEvent delivers at once, so the hint's state can be checked on return without waiting out
    // the 500 ms wake-up delay a real resting pointer needs.
    QApplication::sendEvent(widget, &event);
}

TEST_F(HintsTest, EachCheckBoxTrackBarAndSettingLabelShowsItsOwnHint) {
    for (const auto& [name, hint] : kHints) {
        SCOPED_TRACE(name);
        // Looks the component up by name; a null result stops this test, since every later step
        // needs the widget.
        QWidget* widget = form_->Component(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(hint));
        // A hint comes up half a second after the pointer comes to rest, as the style says.
        EXPECT_EQ(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
        // Brings the widget's page to the front, so the hint is asked of a widget that is shown,
        // as it would be for a user.
        ShowPageOf(widget);
        // Hides the previous widget's hint, so isVisible and text below reflect only this widget's
        // answer.
        QToolTip::hideText();
        AskForHint(widget);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(hint));
    }
    // Leaves no hint open for the tests that follow.
    QToolTip::hideText();
}

TEST_F(HintsTest, ButtonsPanesTabsAndTheStatusBarShowNone) {
    // The panes are asked through their viewports, the widget a scroll area puts under the
    // pointer; the tab bar is found as the tab widget's child.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             form_->btnLoad, form_->btnSave, form_->Memo1->viewport(), form_->Memo2->viewport(),
             form_->PageControl1->findChild<QTabBar*>(), form_->StatusBar1, form_->StatusPanel(), form_->Tab_Texture,
             form_}) {
        // Without this, a hint still showing from earlier would make the check below fail for a
        // widget that shows none.
        QToolTip::hideText();
        AskForHint(widget);
        EXPECT_FALSE(QToolTip::isVisible()) << widget->objectName().toStdString();
        // Both what the widget does when asked and the hint it holds are checked.
        EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
    }
}

// The pointer resting on a check box: nothing at once, then the hint, which goes away by itself.
TEST_F(HintsTest, RestingThePointerBringsTheHintAndItGoesByItself) {
    ShowPageOf(form_->ckbx_Fullscreen);
    // The window is made active before the pointer is moved.
    Activate();
    QToolTip::hideText();
    // Soon after a hint, the next one comes at once; user input puts hints to sleep again, as a key press does.
    QTest::keyClick(form_, Qt::Key_Shift);
    // (20, 8) lies inside the check box, which is 113 by 17 in the layout; the move starts the
    // wake-up delay rather than showing a hint.
    QTest::mouseMove(form_->ckbx_Fullscreen, QPoint(20, 8));
    EXPECT_FALSE(QToolTip::isVisible());
    // Polls for up to 20 seconds; the limit allows for a loaded machine, not for the half-second
    // delay itself.
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, 20000));
    EXPECT_EQ(QToolTip::text(), "Fullscreen, what else?");
    // No input follows, so the hint must close on its own timeout for this wait to end.
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }, 20000));
}

}  // namespace
