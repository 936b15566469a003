// The main window's frame on Windows: a fixed single border with the system menu, minimise and maximise.
// Only a window of the windows platform has a frame; ctest runs this test with that platform on Xvfb.
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>
// windows.h makes CreateDirectory a macro, which would rename Platform::CreateDirectory where it is seen.
#undef CreateDirectory

#include "ui/shell/native.h"
#include "../window_fixture.h"

namespace {

class WindowsFrame : public WindowTest {};

TEST_F(WindowsFrame, HasAFixedSingleBorderTheSystemMenuMinimiseAndMaximise) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) GTEST_SKIP() << "no frame offscreen";
    const QPoint laidOut = form_->geometry().topLeft();
    UseFixedSingleBorder(*form_);
    const HWND handle = reinterpret_cast<HWND>(form_->windowHandle()->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize it by dragging";
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    EXPECT_EQ(QPoint(origin.x, origin.y), laidOut) << "the client area stays where it was";
    RECT client{};
    GetClientRect(handle, &client);
    EXPECT_EQ(client.right - client.left, 798);
    EXPECT_EQ(client.bottom - client.top, 515);
}

}  // namespace
