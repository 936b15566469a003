// The main window's frame on Windows: a fixed single border with the system menu, minimise and maximise, around
// the 798 x 515 client area scaled to the display, and the program's icon. Only a window of the windows platform
// has a frame; ctest runs these tests with that platform on Xvfb, once per display scale (PRISMVALE_DPI names the
// one set).
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <cmath>
#include <cstdlib>

#include <windows.h>
// windows.h makes CreateDirectory a macro, which would rename Platform::CreateDirectory where it is seen.
#undef CreateDirectory

#include "ui/shell/native.h"
#include "../window_fixture.h"

namespace {

class WindowsFrame : public WindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("windows")) GTEST_SKIP() << "no frame offscreen";
        WindowTest::SetUp();
        handle_ = reinterpret_cast<HWND>(form_->windowHandle()->winId());
    }

    // The dpi of the display scale the run set, 96 (100 %) where it set none.
    static UINT SetDpi() {
        const char* dpi = std::getenv("PRISMVALE_DPI");
        return dpi ? UINT(std::atoi(dpi)) : 96;
    }

    // A length of the design in device pixels at dpi: either neighbour where the scaled length falls between.
    static void ExpectScaled(int actual, int design, UINT dpi) {
        const double scaled = design * dpi / 96.0;
        EXPECT_GE(actual, int(std::floor(scaled))) << design << " at " << dpi << " dpi";
        EXPECT_LE(actual, int(std::ceil(scaled))) << design << " at " << dpi << " dpi";
    }

    // The borders and title bar of a frame of the window's style at dpi, as Windows measures them.
    QSize FrameAt(UINT dpi) const {
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE,
                                 DWORD(GetWindowLongPtrW(handle_, GWL_EXSTYLE)), dpi);
        return {frame.right - frame.left, frame.bottom - frame.top};
    }

    HWND handle_ = nullptr;
};

// The icon Windows draws for the window, ICON_BIG (task bar, window switcher) or ICON_SMALL (title bar): the one
// given to the window, else its class's.
HICON ShownIcon(HWND window, WPARAM which) {
    if (const auto given = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0))) return given;
    return reinterpret_cast<HICON>(GetClassLongPtrW(window, which == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
}

// An icon of this program's resources, or of the system's where `module` is null, at size x size pixels.
QImage ResourceIcon(HMODULE module, const wchar_t* name, int size) {
    const auto icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, module ? 0 : LR_SHARED));
    const QImage pixels = icon ? QImage::fromHICON(icon) : QImage();
    if (icon && module) DestroyIcon(icon);
    return pixels;
}

// The program's icon at size x size pixels: the first icon among its exe's resources, whatever its name, so a
// resource Windows does not look for shows up as the default icon, not as a missing one.
QImage ProgramIcon(int size) {
    struct Wanted {
        int size;
        QImage icon;
    } wanted{size, {}};
    const auto takeFirst = [](HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
        auto& wanted = *reinterpret_cast<Wanted*>(found);
        wanted.icon = ResourceIcon(module, name, wanted.size);
        return FALSE;
    };
    // Type 14: RT_GROUP_ICON, an icon with all its sizes.
    EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(14), takeFirst, reinterpret_cast<LONG_PTR>(&wanted));
    return wanted.icon;
}

TEST_F(WindowsFrame, HasAFixedSingleBorderTheSystemMenuMinimiseAndMaximise) {
    POINT laidOut{0, 0};
    ClientToScreen(handle_, &laidOut);
    UseFixedSingleBorder(*form_);
    const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize it by dragging";
    POINT origin{0, 0};
    ClientToScreen(handle_, &origin);
    EXPECT_EQ(QPoint(origin.x, origin.y), QPoint(laidOut.x, laidOut.y)) << "the client area stays where it was";
}

// At every display scale the client area is the design scaled, where the design's place scaled puts it, and
// Qt still lays the window out at its design size: nothing is cut off.
TEST_F(WindowsFrame, TheClientAreaIsTheDesignScaledToTheDisplay) {
    UseFixedSingleBorder(*form_);
    QApplication::processEvents();
    const UINT dpi = GetDpiForWindow(handle_);
    EXPECT_EQ(dpi, SetDpi()) << "the display scale the run set";
    RECT client{};
    GetClientRect(handle_, &client);
    ExpectScaled(client.right, 798, dpi);
    ExpectScaled(client.bottom, 515, dpi);
    POINT origin{0, 0};
    ClientToScreen(handle_, &origin);
    ExpectScaled(origin.x, 339, dpi);
    ExpectScaled(origin.y, 341, dpi);
    EXPECT_EQ(form_->size(), QSize(798, 515));
    EXPECT_EQ(form_->geometry().topLeft(), QPoint(339, 341));
}

// Before the window moves to a monitor of another scale, Windows asks it for its size there: the client area
// at that scale inside that scale's frame. Wine gives every monitor one scale and never asks, so the question is
// put as Windows puts it.
TEST_F(WindowsFrame, AnswersItsSizeForAMonitorOfAnotherScale) {
    UseFixedSingleBorder(*form_);
    FollowMonitorScale(*form_);
    for (const UINT dpi : {96u, 120u, 144u, 168u, 192u}) {
        SIZE size{0, 0};
        EXPECT_TRUE(SendMessageW(handle_, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size))) << dpi;
        const QSize frame = FrameAt(dpi);
        ExpectScaled(size.cx - frame.width(), 798, dpi);
        ExpectScaled(size.cy - frame.height(), 515, dpi);
    }
}

// The program's own icon (the exe's IDI_ICON1, which Qt gives its windows' class), at the size Windows shows it,
// not Windows' default application icon: for the title bar and for the task bar.
TEST_F(WindowsFrame, ShowsTheProgramsIconNotTheSystemsDefault) {
    for (const WPARAM which : {WPARAM(ICON_SMALL), WPARAM(ICON_BIG)}) {
        const HICON shown = ShownIcon(handle_, which);
        ASSERT_NE(shown, nullptr) << "icon " << which;
        const QImage pixels = QImage::fromHICON(shown);
        ASSERT_FALSE(pixels.isNull()) << "icon " << which;
        const int size = pixels.width();
        const QImage program = ProgramIcon(size);
        ASSERT_FALSE(program.isNull()) << "the program has no icon resource";
        EXPECT_EQ(pixels, program) << "icon " << which << " at " << size << " pixels is not the program's";
        const QImage systemDefault = ResourceIcon(nullptr, IDI_APPLICATION, size);
        EXPECT_TRUE(pixels != systemDefault) << "icon " << which << " is Windows' default application icon";
    }
}

}  // namespace
