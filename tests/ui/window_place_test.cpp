// The window's place on screens that are too small for its laid-out place.
#include <QApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cmath>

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

// What Qt reports of a length of `device` pixels at `scale`: the nearest whole device-independent pixel.
int Reported(int device, double scale) { return static_cast<int>(std::lround(device / scale)); }

// The window's frame as the system draws it, in device pixels, at every scale a desktop offers, against what Qt
// reports of it in rounded device-independent pixels: the frame lies wholly inside the work area where it fits, by
// the least move Qt's whole device-independent pixels allow; where it does not fit, its top-left corner is on screen.
TEST(FittedClientTopLeft, TheFrameAsDrawnLiesInsideTheWorkAreaAtEveryScale) {
    const QMargins openbox(1, 20, 1, 1);  // a title bar and a one-pixel border, the same at every scale
    const struct {
        double scale;
        QSize area;       // the work area from the screen's corner, in device pixels
        QMargins frame;   // in device pixels
        QPoint laidOut;   // the client area's place, device-independent
    } cases[] = {
        {1.0, {1366, 768}, openbox, {339, 341}},
        {1.5, {1920, 1080}, openbox, {339, 341}},
        {1.5, {1920, 1081}, openbox, {339, 341}},   // 720.67 reported as 721
        {1.5, {1920, 1054}, openbox, {339, 341}},   // a 26-pixel panel along the bottom
        {1.5, {1920, 1080}, {1, 20, 1, 2}, {339, 341}},  // a border 1.33 wide, reported as 1
        {1.25, {1366, 767}, openbox, {339, 341}},
        {1.75, {2560, 1439}, {2, 35, 2, 2}, {339, 341}},
        {2.0, {1920, 1080}, {8, 46, 8, 8}, {339, 341}},   // too tall: the top edge in reach, fits across
        {2.0, {1920, 1079}, {8, 46, 8, 8}, {600, 341}},   // too far right as well
        {1.5, {1920, 1080}, openbox, {-200, -100}},  // above and left of the area
    };
    const QSize design(798, 515);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " on " << c.area.width() << "x" << c.area.height()
                                        << " from " << c.laidOut.x() << "," << c.laidOut.y());
        const QSize client(static_cast<int>(std::lround(design.width() * c.scale)),
                           static_cast<int>(std::lround(design.height() * c.scale)));
        const QMargins reported(Reported(c.frame.left(), c.scale), Reported(c.frame.top(), c.scale),
                                Reported(c.frame.right(), c.scale), Reported(c.frame.bottom(), c.scale));
        const QRect available(0, 0, Reported(c.area.width(), c.scale), Reported(c.area.height(), c.scale));
        const QPoint fitted = FittedClientTopLeft(QRect(c.laidOut, design), reported, available, c.scale);
        // Where Qt puts the client area, and the frame the system draws around it, before and after.
        const auto drawnFrame = [&](const QPoint& at) {
            return QRect(QPoint(static_cast<int>(std::lround(at.x() * c.scale)),
                                static_cast<int>(std::lround(at.y() * c.scale))),
                         client)
                .marginsAdded(c.frame);
        };
        const QRect before = drawnFrame(c.laidOut);
        const QRect after = drawnFrame(fitted);
        // Qt places a window at whole device-independent pixels and rounds what it reports: the least move may
        // come short of the edge by less than two of them.
        const int slack = static_cast<int>(std::ceil(2 * c.scale)) - 1;
        const auto axis = [slack](int startBefore, int start, int length, int areaLength, const char* name) {
            SCOPED_TRACE(name);
            if (startBefore >= 0 && startBefore + length <= areaLength) {
                EXPECT_EQ(start, startBefore);  // inside already: not moved
            } else if (length <= areaLength) {
                // Inside, by the least move: to the edge it was past.
                EXPECT_GE(start, 0);
                EXPECT_LE(start + length, areaLength);
                if (startBefore < 0)
                    EXPECT_LE(start, slack);
                else
                    EXPECT_GE(start + length, areaLength - slack);
            } else {
                EXPECT_GE(start, 0);  // too long: aligned with the area's start
                EXPECT_LE(start, slack);
            }
        };
        axis(before.left(), after.left(), after.width(), c.area.width(), "across");
        axis(before.top(), after.top(), after.height(), c.area.height(), "down");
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

// The places a window's move events bring it to, in their order.
class MoveWatcher final : public QObject {
public:
    explicit MoveWatcher(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~MoveWatcher() override { window_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) reached.append(static_cast<QMoveEvent*>(event)->pos());
        return false;
    }
    QList<QPoint> reached;

private:
    QWidget* window_;
};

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
    MoveWatcher moves(&window_);
    window_.move(partlyOff);
    // The move reaches the window as a user's does, from the platform; whatever it brings runs before the check.
    ASSERT_TRUE(WaitUntil([&] { return moves.reached.contains(partlyOff); }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window_.pos(), partlyOff);
    EXPECT_EQ(moves.reached.last(), partlyOff) << "moved back to " << moves.reached.last().x() << ","
                                                << moves.reached.last().y();
}

}  // namespace
