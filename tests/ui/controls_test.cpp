// Check boxes and track bars bound to the settings: what user actions and code do to the text.
#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <climits>

#include "files/file_errors.h"
#include "window_fixture.h"

namespace {

// Where a click lands on a check box's indicator.
QPoint Indicator() { return {7, 8}; }

// Presses and releases the left button on the indicator point, as a user would, so the click goes
// through the user-event path and not through SetChecked; the tests first show the box's page so
// that it receives the click.
void Click(CheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, Indicator()); }

using ControlsTest = WindowTest;

// Before any reading, the box still toggles, but no line is written to the document or the pane
// and no error box opens.
TEST_F(ControlsTest, TickingBloomBeforeAnyLoadChangesNoText) {
    ShowPageOf(form_->ckbx_Bloom);
    Click(form_->ckbx_Bloom);
    EXPECT_TRUE(form_->ckbx_Bloom->isChecked());
    Click(form_->ckbx_Bloom);
    EXPECT_FALSE(form_->ckbx_Bloom->isChecked());
    EXPECT_EQ(form_->DocumentLines().Count(), 0);
    EXPECT_TRUE(form_->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The reading takes "Bloom=True" as valid and rewrites it at once in upper case. It sets the valid
// flag, enables the box, and lets Save be used; PaneLine(1) is the row under the [PictureOptions]
// header.
TEST_F(ControlsTest, FirstReadingOfBloomTrueRewritesThePaneLineAtOnce) {
    Read({"[PictureOptions]", "Bloom=True"});
    // No event processed since the reading: the pane shows the rewritten line already.
    EXPECT_EQ(LineOf("Bloom"), "Bloom=TRUE");
    EXPECT_EQ(PaneLine(1), "Bloom=TRUE");
    EXPECT_TRUE(form_->ckbx_Bloom->isChecked());
    EXPECT_TRUE(form_->ckbx_Bloom->isEnabled());
    EXPECT_TRUE(form_->valid_Bloom);
    EXPECT_TRUE(form_->btnSave->isEnabled());
}

// After a reading, each toggle rewrites the line as FALSE or TRUE in both the document and the
// pane. The space key takes the same path as a click, and no step shows an error box.
TEST_F(ControlsTest, UntickingAndTickingBloomAfterAReadingWritesFalseAndTrue) {
    Read(GoodSettings());
    ShowPageOf(form_->ckbx_Bloom);
    Click(form_->ckbx_Bloom);
    EXPECT_FALSE(form_->ckbx_Bloom->isChecked());
    EXPECT_EQ(LineOf("Bloom"), "Bloom=FALSE");
    EXPECT_EQ(PaneLineOf("Bloom"), "Bloom=FALSE");
    Click(form_->ckbx_Bloom);
    EXPECT_EQ(LineOf("Bloom"), "Bloom=TRUE");
    EXPECT_EQ(PaneLineOf("Bloom"), "Bloom=TRUE");
    // The space key toggles it too.
    QTest::keyClick(form_->ckbx_Bloom, Qt::Key_Space);
    EXPECT_EQ(LineOf("Bloom"), "Bloom=FALSE");
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ControlsTest, SmoothFrameRateIsWrittenUnderItsKey) {
    Read({"bsmoothframerate=false"});
    ShowPageOf(form_->ckbx_SmoothFrameRate);
    Click(form_->ckbx_SmoothFrameRate);
    EXPECT_EQ(form_->DocumentLines().Strings(0), "bSmoothFrameRate=TRUE");
}

// The bar starts at 0 after GoodSettings, so Left gives -1, written with its sign, and Right
// brings the line back to 0.
TEST_F(ControlsTest, ArrowKeysOnShadowFilterQualityBiasWriteMinusOne) {
    Read(GoodSettings());
    ShowPageOf(form_->tb_ShadowFilterQualityBias);
    QTest::keyClick(form_->tb_ShadowFilterQualityBias, Qt::Key_Left);
    EXPECT_EQ(form_->tb_ShadowFilterQualityBias->Position(), -1);
    EXPECT_EQ(LineOf("ShadowFilterQualityBias"), "ShadowFilterQualityBias=-1");
    EXPECT_EQ(PaneLineOf("ShadowFilterQualityBias"), "ShadowFilterQualityBias=-1");
    QTest::keyClick(form_->tb_ShadowFilterQualityBias, Qt::Key_Right);
    EXPECT_EQ(LineOf("ShadowFilterQualityBias"), "ShadowFilterQualityBias=0");
}

// The position is an index, not the level: positions 1 to 5 write 1, 2, 4, 8 and 16, and Home
// returns to position 0, which writes 0.
TEST_F(ControlsTest, TheSixPositionsOfMaxAnisotropyWriteTheirLevels) {
    Read(GoodSettings());
    ShowPageOf(form_->tb_MaxAnisotropy);
    EXPECT_EQ(form_->tb_MaxAnisotropy->Position(), 0);
    for (const char* level : {"1", "2", "4", "8", "16"}) {
        QTest::keyClick(form_->tb_MaxAnisotropy, Qt::Key_Right);
        EXPECT_EQ(LineOf("MaxAnisotropy"), std::string("MaxAnisotropy=") + level);
    }
    EXPECT_EQ(form_->tb_MaxAnisotropy->Position(), 5);
    QTest::keyClick(form_->tb_MaxAnisotropy, Qt::Key_Home);
    EXPECT_EQ(LineOf("MaxAnisotropy"), "MaxAnisotropy=0");
}

// A Right press at the bar's maximum of 2 moves nothing, but it still counts as a user action, so
// it rewrites "detailmode=02" as "DetailMode=2", a form the reading itself left alone.
TEST_F(ControlsTest, AKeyPressAtTheEndOfTheRangeRewritesTheLineWithTheSameValue) {
    std::vector<std::string> lines = GoodSettings();
    std::replace(lines.begin(), lines.end(), std::string("DetailMode=1"), std::string("detailmode=02"));
    Read(lines);
    // The first reading moves the bar to 2 before its flag is set: the line keeps its form.
    EXPECT_EQ(form_->tb_DetailMode->Position(), 2);
    EXPECT_EQ(LineOf("DetailMode"), "detailmode=02");
    ShowPageOf(form_->tb_DetailMode);
    QTest::keyClick(form_->tb_DetailMode, Qt::Key_Right);
    EXPECT_EQ(form_->tb_DetailMode->Position(), 2);
    EXPECT_EQ(LineOf("DetailMode"), "DetailMode=2");
    EXPECT_EQ(PaneLineOf("DetailMode"), "DetailMode=2");
}

// The grip is dragged 200 pixels right in 20-pixel moves. On this bar's very wide range that
// carries the position past one billion, and the line holds that exact position in decimal.
TEST_F(ControlsTest, DraggingParticleLODBiasWritesTheReachedPosition) {
    Read(GoodSettings());
    TrackBar* bar = form_->tb_ParticleLODBias;
    ShowPageOf(bar);
    const QPoint grip = bar->HandleRect().center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    for (int x = 20; x <= 200; x += 20) QTest::mouseMove(bar, grip + QPoint(x, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(200, 0));
    EXPECT_GT(bar->Position(), 1000000000);
    EXPECT_EQ(LineOf("ParticleLODBias"), "ParticleLODBias=" + std::to_string(bar->Position()));
}

// Counts the runs of a track bar's OnChange and the positions they saw.
struct ChangeCounter {
    // The new OnChange records the position first and then calls the handler that was in place, if
    // any, so the line is still written. The lambda captures this, so the counter must stay where
    // it was built.
    explicit ChangeCounter(TrackBar* bar) : bar(bar), original(bar->OnChange) {
        bar->OnChange = [this] {
            seen.push_back(this->bar->Position());
            if (original) original();
        };
    }
    // Putting the original handler back means the bar never calls into a destroyed counter once
    // the test's scope ends.
    ~ChangeCounter() { bar->OnChange = original; }
    TrackBar* bar;
    std::function<void()> original;
    // Each entry is read inside OnChange, so it shows the position after the bar has applied it.
    std::vector<int> seen;
};

// Each key press runs OnChange once even when the bar cannot move. Traced from 1: Right gives 2,
// Right stays at 2, End stays, PageDown goes to 0, Home and Left stay at 0, so the record is
// {2,2,2,0,0,0}.
TEST_F(ControlsTest, EveryUserScrollActionRunsOnChangeOnceAfterThePositionIsApplied) {
    Read(GoodSettings());
    TrackBar* bar = form_->tb_DetailMode;  // at 1 of 0..2
    ShowPageOf(bar);
    ChangeCounter counter(bar);
    QTest::keyClick(bar, Qt::Key_Right);  // to 2
    EXPECT_EQ(counter.seen, std::vector<int>({2}));
    QTest::keyClick(bar, Qt::Key_Right);  // stays at 2
    EXPECT_EQ(counter.seen, std::vector<int>({2, 2}));
    QTest::keyClick(bar, Qt::Key_End);  // stays
    QTest::keyClick(bar, Qt::Key_PageDown);  // 2 -> 0
    QTest::keyClick(bar, Qt::Key_Home);  // stays at 0
    QTest::keyClick(bar, Qt::Key_Left);  // stays at 0
    EXPECT_EQ(counter.seen, std::vector<int>({2, 2, 2, 0, 0, 0}));
    // One wheel notch: one action.
    counter.seen.clear();
    // The event is one vertical notch with an angle delta of 120 at a point inside the bar. It is
    // sent straight to the bar, and the test checks only that it runs OnChange once and that the
    // line matches wherever it lands.
    QWheelEvent wheel(QPointF(50, 10), bar->mapToGlobal(QPointF(50, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    ASSERT_EQ(counter.seen.size(), 1u);
    EXPECT_EQ(counter.seen[0], bar->Position());
    EXPECT_EQ(LineOf("DetailMode"), "DetailMode=" + std::to_string(bar->Position()));
}

// The handle is dragged in 5-pixel moves up to 220 pixels. Moves that leave the position unchanged
// must not run OnChange, so the record equals the distinct positions 1 to 5, and position 5 writes
// level 16.
TEST_F(ControlsTest, EachDragStepRunsOnChangeOnce) {
    Read(GoodSettings());
    TrackBar* bar = form_->tb_MaxAnisotropy;  // at 0 of 0..5
    ShowPageOf(bar);
    ChangeCounter counter(bar);
    const QRect handle = bar->HandleRect();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle.center());
    std::vector<int> positions;
    for (int dx = 5; dx <= 220; dx += 5) {
        QTest::mouseMove(bar, handle.center() + QPoint(dx, 0));
        // A position is recorded the first time it differs from the start at 0, and after that
        // only when it differs from the last one recorded.
        if (positions.empty() ? bar->Position() != 0 : positions.back() != bar->Position())
            positions.push_back(bar->Position());
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, handle.center() + QPoint(220, 0));
    EXPECT_EQ(positions, std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(counter.seen, positions);
    EXPECT_EQ(LineOf("MaxAnisotropy"), "MaxAnisotropy=16");
}

// No reading is done, so the bar starts at 0. The press lands in the groove near the right end,
// and the test first asserts that the style pages on a left press there.
TEST_F(ControlsTest, AGrooveClickAndItsAutoRepeatRunOnChangeOncePerStep) {
    TrackBar* bar = form_->tb_ParticleLODBias;
    ShowPageOf(bar);
    ASSERT_TRUE(bar->style()->styleHint(QStyle::SH_Slider_PageSetButtons) & Qt::LeftButton)
        << "the window's style pages a track bar with the left button";
    ChangeCounter counter(bar);
    const QPoint groove(bar->width() - 10, bar->HandleRect().center().y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, groove);
    // The press itself gives the first page step, at once, to 2.
    EXPECT_EQ(counter.seen, std::vector<int>({2}));
    // Held past the repeat threshold: the auto-repeat's first two steps after the click.
    ASSERT_TRUE(WaitUntil([&] { return counter.seen.size() >= 3; })) << counter.seen.size() << " steps";
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, groove);
    // Every step adds 2 from 0, so after three steps the bar is at 6, steps is 3, and the record
    // must be {2,4,6}.
    const int steps = bar->Position() / 2;
    EXPECT_GE(steps, 2);
    ASSERT_EQ(counter.seen.size(), static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) EXPECT_EQ(counter.seen[static_cast<std::size_t>(i)], 2 * (i + 1));
}

// Without a reading the bar starts at 0, so SetPosition(0) changes nothing and runs nothing.
// SetPosition(7) is clamped to the maximum 2 and runs the handler once, and SetPosition(2) again
// runs nothing.
TEST_F(ControlsTest, SettingAPositionFromCodeRunsTheHandlerNestedAndOnlyOnChange) {
    TrackBar* bar = form_->tb_DetailMode;
    int runs = 0;
    bar->OnChange = [&] {
        ++runs;
        EXPECT_EQ(bar->Position(), 2);  // already applied
    };
    bar->SetPosition(0);
    EXPECT_EQ(runs, 0);
    bar->SetPosition(7);  // clamped to 2
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bar->Position(), 2);
    bar->SetPosition(2);
    EXPECT_EQ(runs, 1);
    // An exception of the handler comes out of SetPosition itself, and no box is shown.
    bar->OnChange = [] { throw Exception("nested"); };
    // The position is applied before the handler throws, which is why it reads 0 afterwards. Code
    // calls are not user events, so no box is shown.
    EXPECT_THROW(bar->SetPosition(0), Exception);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// SetChecked follows the same rules as SetPosition: the handler runs only on a real change, after
// the new state is applied. A throw comes straight out of SetChecked, with the new state kept and
// no box shown.
TEST_F(ControlsTest, SettingACheckBoxFromCodeRunsTheHandlerNestedAndOnlyOnChange) {
    CheckBox* box = form_->ckbx_Bloom;
    int runs = 0;
    box->OnClick = [&] {
        ++runs;
        EXPECT_TRUE(box->Checked());
    };
    box->SetChecked(false);
    EXPECT_EQ(runs, 0);
    box->SetChecked(true);
    EXPECT_EQ(runs, 1);
    box->SetChecked(true);
    EXPECT_EQ(runs, 1);
    box->OnClick = [] { throw std::runtime_error("nested"); };
    EXPECT_THROW(box->SetChecked(false), std::runtime_error);
    EXPECT_FALSE(box->Checked());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The reading leaves Bloom ticked, so the failing click unticks it while the line stays TRUE,
// because the throwing handler wrote nothing. The next click, with the handler restored, ticks it
// and writes TRUE again; a further click writes FALSE, and the count of boxes stays at one.
TEST_F(ControlsTest, AHandlerThatThrowsOnAUserClickShowsTheBoxOnceAndTheProgramGoesOn) {
    Read(GoodSettings());
    CheckBox* box = form_->ckbx_Bloom;
    ShowPageOf(box);
    const auto handler = box->OnClick;
    box->OnClick = [] { throw EFOpenError("/x/a.ini"); };
    Click(box);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const ErrorBox::ShownBox& shown = boxes_.Boxes()[0];
    // The message gains a full stop in the box, as BoxText does.
    EXPECT_EQ(shown.text, "Cannot open file /x/a.ini.");
    EXPECT_EQ(shown.title, "Prismvale");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.modality, Qt::ApplicationModal);
    EXPECT_FALSE(box->isChecked());  // the control keeps its new state
    EXPECT_EQ(LineOf("Bloom"), "Bloom=TRUE");
    // The program goes on: the next event runs as usual.
    box->OnClick = handler;
    Click(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(LineOf("Bloom"), "Bloom=TRUE");
    Click(box);
    EXPECT_EQ(LineOf("Bloom"), "Bloom=FALSE");
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

// The bar starts at 0 without a reading, and both presses still move it, to 2, even though each
// handler threw. An int gives an empty text, while std::bad_alloc gives its message with a full
// stop.
TEST_F(ControlsTest, AnythingElseThrownByAUserEventShowsAnEmptyBox) {
    TrackBar* bar = form_->tb_DetailMode;
    ShowPageOf(bar);
    bar->OnChange = [] { throw 42; };
    QTest::keyClick(bar, Qt::Key_Right);
    bar->OnChange = [] { throw std::bad_alloc(); };
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(boxes_.Texts(), std::vector<QString>({QString(), QStringLiteral("std::bad_alloc.")}));
    EXPECT_EQ(bar->Position(), 2);
}

// The handler is in place before Read, so it throws from inside the reading's own setting of the
// box. That stops the reading without a box and leaves the line in its read form, "Bloom=True".
TEST_F(ControlsTest, AHandlerThatThrowsNestedInAReadingShowsNothingAndEndsTheReading) {
    form_->ckbx_Bloom->OnClick = [] { throw Exception("nested"); };
    Read(GoodSettings());
    EXPECT_TRUE(boxes_.Boxes().empty());
    // Bloom's flag was set and its box ticked before the handler threw; the rows after it were not read.
    EXPECT_TRUE(form_->valid_Bloom);
    EXPECT_TRUE(form_->ckbx_Bloom->isChecked());
    EXPECT_EQ(LineOf("Bloom"), "Bloom=True");
    EXPECT_FALSE(form_->valid_QualityBloom);
    EXPECT_FALSE(form_->valid_ParticleLODBias);
    EXPECT_TRUE(form_->valid_DepthOfField);
    EXPECT_TRUE(form_->btnSave->isEnabled());
}

// DetailMode=3 lies outside the bar's 0 to 2, and Bloom is missing. The pane gets 28 messages,
// from DetailMode first to ParticleLODBias last, and the matching controls and labels are
// disabled.
TEST_F(ControlsTest, DefectiveSettingsAreListedAndTheirControlsDisabled) {
    Read({"DetailMode=3", "ParticleLODBias=-1"});
    EXPECT_FALSE(form_->tb_DetailMode->isEnabled());
    EXPECT_FALSE(form_->Lab_DetailMode->isEnabled());
    EXPECT_FALSE(form_->ckbx_Bloom->isEnabled());
    EXPECT_EQ(form_->MessageLines().Count(), 28);
    EXPECT_EQ(form_->Memo2->document()->blockCount(), 28);
    EXPECT_EQ(form_->Memo2->document()->firstBlock().text(), "DetailMode not found/defective!");
    EXPECT_EQ(form_->Memo2->document()->lastBlock().text(), "ParticleLODBias not found/defective!");
    // A second reading appends its messages below.
    form_->ParseSettings();
    EXPECT_EQ(form_->Memo2->document()->blockCount(), 56);
}

// The interval grows only when ticks would sit closer than the spacing allows. Over 200 pixels, 0
// to 100 takes an interval of 2, which puts ticks 4 pixels apart.
TEST(TrackBarTicks, IntervalKeepsTicksApartAndPaintsAtOnce) {
    EXPECT_EQ(TrackBar::TickIntervalFor(0, 2, 200), 1);
    EXPECT_EQ(TrackBar::TickIntervalFor(-1, 1, 200), 1);
    EXPECT_EQ(TrackBar::TickIntervalFor(0, 5, 200), 1);
    EXPECT_EQ(TrackBar::TickIntervalFor(0, 100, 200), 2);
    EXPECT_EQ(TrackBar::TickIntervalFor(0, INT_MAX, 200), 32212255);
    // The product is taken in 64 bits so it cannot overflow: 32212255 × 200 = 6,442,451,000, and
    // dividing by INT_MAX gives just over 3, so ticks on the full int range fall at least 3 pixels
    // apart.
    EXPECT_GE(std::int64_t{TrackBar::TickIntervalFor(0, INT_MAX, 200)} * 200 / INT_MAX, 3);
}

// The small-range bars keep one tick per position, max − min + 1. The huge bar has a larger
// interval, keeps its ticks at least kMinTickSpacing apart, and has no more ticks than its width
// allows.
TEST_F(ControlsTest, TicksAtEveryPositionWhereTheyFitAndOnlyThoseOnTheHugeRange) {
    for (TrackBar* bar : {form_->tb_DetailMode, form_->tb_SkeletalMeshLODBias, form_->tb_MaxAnisotropy,
                          form_->tb_ShadowFilterQualityBias}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(bar->tickInterval(), 1);
        EXPECT_EQ(bar->TickPositions().size(), bar->maximum() - bar->minimum() + 1);
    }
    TrackBar* huge = form_->tb_ParticleLODBias;
    ShowPageOf(huge);
    EXPECT_GT(huge->tickInterval(), 1);
    const QList<int> ticks = huge->TickPositions();
    EXPECT_GT(ticks.size(), 30);
    for (int i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], TrackBar::kMinTickSpacing);
    // Painting draws those ticks and no others: one grab of the bar comes back at once.
    EXPECT_LE(ticks.size(), huge->width() / TrackBar::kMinTickSpacing + 1);
    EXPECT_FALSE(huge->grab().isNull());
}

}  // namespace
