// Hints: shown on check boxes, track bars and setting labels only, after 500 ms, for 2500 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "ui/hints.h"
#include "window_fixture.h"

namespace {

using HintsTest = WindowTest;

// Asks widget for its hint as the pointer resting on it would.
void AskForHint(QWidget* widget) {
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
}

TEST_F(HintsTest, ComeUpAfterHalfASecond) {
    EXPECT_EQ(form_->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(Hints::kWakeUpMs, 500);
    EXPECT_EQ(Hints::kVisibleMs, 2500);
}

TEST_F(HintsTest, ACheckBoxShowsItsHintForTwoAndAHalfSeconds) {
    ShowPageOf(form_->ckbx_Bloom);
    QToolTip::hideText();
    QElapsedTimer clock;
    clock.start();
    AskForHint(form_->ckbx_Bloom);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Disables Bloom, but for best effect, Diable Depth of Field");
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }, 10000));
    // Gone after 2.5 s: Qt's coarse timers may fire up to 5 % early, and a busy machine makes them late.
    EXPECT_GE(clock.elapsed(), 2375);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(HintsTest, TrackBarsAndSettingLabelsShowTheirs) {
    for (QWidget* widget : std::initializer_list<QWidget*>{form_->tb_MaxAnisotropy, form_->Lab_MaxAnisotropy}) {
        ShowPageOf(widget);
        QToolTip::hideText();
        AskForHint(widget);
        EXPECT_TRUE(QToolTip::isVisible()) << widget->objectName().toStdString();
        EXPECT_EQ(QToolTip::text(), "More Anisotrophy will cause sharper Textures, but decrease Performance");
    }
    QToolTip::hideText();
}

TEST_F(HintsTest, ButtonsPanesTabsAndTheStatusBarShowNone) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             form_->btnLoad, form_->btnSave, form_->Memo1->viewport(), form_->Memo2->viewport(),
             form_->PageControl1->findChild<QTabBar*>(), form_->StatusBar1, form_->StatusPanel(), form_->Tab_Texture,
             form_}) {
        QToolTip::hideText();
        AskForHint(widget);
        EXPECT_FALSE(QToolTip::isVisible()) << widget->objectName().toStdString();
    }
}

// The pointer resting on a check box: nothing at first, the hint after the wake-up delay.
TEST_F(HintsTest, RestingThePointerBringsTheHint) {
    ShowPageOf(form_->ckbx_Fullscreen);
    Activate();
    QToolTip::hideText();
    QTest::qWait(600);  // past any fall-asleep window of an earlier hint
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(form_->ckbx_Fullscreen, QPoint(20, 8));
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, 10000));
    // Up after half a second (a coarse timer may fire up to 5 % early), and not much later.
    EXPECT_GE(clock.elapsed(), 475);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(QToolTip::text(), "Fullscreen, what else?");
    QToolTip::hideText();
}

}  // namespace
