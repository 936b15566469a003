// The window's place on screens that are too small for its laid-out place.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ui/shell/frame_size.h"
#include "ui/window/window_place.h"
#include "window_fixture.h"

namespace {

TEST(FittedTopLeft, MovesAFrameTheLeastThatBringsItInside) {
    const QRect desktop(0, 0, 1366, 768);
    const QRect belowAPanel(0, 30, 1366, 738);    // a panel along the top edge
    const QRect secondScreen(1920, 0, 1280, 1024);
    const struct {
        QRect frame;
        QRect available;
        QPoint expected;
    } cases[] = {
        {{338, 321, 800, 536}, {0, 0, 1920, 1080}, {338, 321}},  // fits: unchanged
        {{0, 0, 1366, 768}, desktop, {0, 0}},                    // fills the area exactly
        {{338, 321, 800, 536}, desktop, {338, 232}},             // 89 pixels too low
        {{900, 100, 800, 536}, desktop, {566, 100}},             // 334 pixels too far right
        {{900, 400, 800, 536}, desktop, {566, 232}},             // both
        {{-50, -10, 800, 536}, desktop, {0, 0}},                 // above and left of the area
        {{338, 10, 800, 536}, belowAPanel, {338, 30}},           // under the panel
        {{338, 321, 800, 536}, secondScreen, {1920, 321}},       // an area that does not start at 0
        {{338, 321, 800, 900}, belowAPanel, {338, 30}},          // taller than the area: top edge in reach
        {{700, 321, 1500, 300}, desktop, {0, 321}},              // wider than the area: left edge in reach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame.x() << "," << c.frame.y() << " in "
                                        << c.available.width() << "x" << c.available.height());
        const QPoint fitted = FittedTopLeft(c.frame, c.available);
        EXPECT_EQ(fitted.x(), c.expected.x());
        EXPECT_EQ(fitted.y(), c.expected.y());
    }
}

// The window's size at every display scale Windows offers, and what it answers before it moves to a monitor of
// another scale: its 798 x 515 client area scaled and rounded to the nearest pixel, with that monitor's frame.
TEST(FrameSizeAtDpi, TheDesignScaledToTheMonitorWithItsFrame) {
    const QSize design(798, 515);
    const QMargins frame100(3, 26, 3, 3);   // a single border and a caption at 100 %
    const QMargins frame150(4, 37, 4, 4);   // the same at 150 %: Windows measures the frame per monitor
    const struct {
        int dpi;
        QMargins frame;
        QSize client;
        QSize window;
    } cases[] = {
        {96, frame100, {798, 515}, {804, 544}},    // 100 %: the design itself
        {120, frame100, {998, 644}, {1004, 673}},  // 125 %: 997.5 x 643.75
        {144, frame150, {1197, 773}, {1205, 814}}, // 150 %: 1197 x 772.5
        {168, frame150, {1397, 901}, {1405, 942}}, // 175 %: 1396.5 x 901.25
        {192, frame150, {1596, 1030}, {1604, 1071}},  // 200 %
        {72, {}, {599, 386}, {599, 386}},          // below 100 %, and no frame at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
        EXPECT_EQ(ScaledClientSize(design, c.dpi), c.client);
        EXPECT_EQ(FrameSizeAtDpi(design, c.dpi, c.frame), c.window);
    }
}

// A window whose place reaches past the screen's corner, as a laid-out place does on a small screen.
class KeepReachableTest : public testing::Test {
protected:
    void Show(const QRect& client) {
        window_.setFixedSize(client.size());
        window_.setGeometry(client);
        new KeepReachable(&window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    QRect Available() const { return window_.screen()->availableGeometry(); }

    QWidget window_;
};

TEST_F(KeepReachableTest, AWindowThatFitsStaysWhereItWasPut) {
    Show({339, 341, 798, 515});
    EXPECT_EQ(window_.geometry(), QRect(339, 341, 798, 515));
}

TEST_F(KeepReachableTest, AWindowPastTheScreensCornerMovesUntilItsFrameFits) {
    const QRect available = Available();
    Show({available.right() - 500, available.bottom() - 300, 798, 515});
    ASSERT_TRUE(WaitUntil([&] { return available.contains(window_.frameGeometry()); }))
        << window_.frameGeometry().x() << "," << window_.frameGeometry().y();
    // The least move: the frame's right and bottom edges lie on the area's, and the size is unchanged.
    EXPECT_EQ(window_.frameGeometry().right(), available.right());
    EXPECT_EQ(window_.frameGeometry().bottom(), available.bottom());
    EXPECT_EQ(window_.size(), QSize(798, 515));
}

TEST_F(KeepReachableTest, WhereTheUserMovesItAfterwardsIsLeftAlone) {
    Show({339, 341, 798, 515});
    const QPoint partlyOff(Available().right() - 100, Available().bottom() - 100);
    window_.move(partlyOff);
    QTest::qWait(50);  // a move back would be posted by now
    EXPECT_EQ(window_.pos(), partlyOff);
}

}  // namespace
