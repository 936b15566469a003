#include "ui/shell/native.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <windows.h>
#include <shellapi.h>

#include "ui/shell/appearance.h"
#include "ui/shell/frame_size.h"
#include "ui/shell/whole_glyphs.h"

// The file commands hold paths as UTF-8 and reach the system through its wide calls, so every path, in any
// script, comes through whole; QFile::encodeName would give the ANSI code page.
QString PathText(const std::string& path) { return QString::fromStdString(path); }

std::string PathOfText(const QString& text) { return text.toStdString(); }

std::string DesignInitialDir() { return "C:\\"; }

bool UsesSystemFileDialog() { return true; }

QString AllFilesPattern() { return QStringLiteral("*.*"); }

// argv holds the arguments in the ANSI code page, which loses every other character: they are read from the
// wide command line, as the system splits it.
QStringList ArgumentTexts(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; wide && i < count; ++i) arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string ArgumentPath(int, char**, const QString& text) { return PathOfText(text); }

QString SystemStyleName() { return QStringLiteral("windowsvista"); }

void UseProgramIcon() {}

namespace {

// What the window's font needs to know of the face Qt resolves a family to. A family Qt does not have is
// neither: Qt would draw it in its fallback face, which may be a serif one.
FaceCandidate ResolvedFace(const QString& family, qreal scale) {
    if (!QFontDatabase::hasFamily(family)) return {family, false, false};
    QFont font(family);
    font.setPixelSize(11);
    const QString resolved = QFontInfo(font).family();
    return {family, QFontDatabase::isSmoothlyScalable(resolved), QFontDatabase::pointSizes(resolved).contains(8),
            DrawsWhole(font, scale)};
}

}  // namespace

// Windows' "MS Sans Serif" is a bitmap face made for 100 %, which Qt may not list at all; "Microsoft Sans Serif"
// is the same face drawn to scale, Tahoma has nearly its metrics, and the system's UI face is there on every
// Windows and every Wine prefix. Then the Linux build's near face, for Qt's own fonts without Windows' (its
// offscreen platform). Last "DejaVu Sans Condensed" (Debian's fonts-dejavu-extra), as tall as Tahoma at 8
// points and about as wide, which Wine finds among the machine's fonts and draws whole at 100, 125 and 150 %,
// where it draws Tahoma's small bitmaps and Liberation Sans' hinted letters with strokes lost (a bracket's bar,
// an "f"'s hook, a "w"'s last stroke).
QStringList WindowFontFamilies() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen ? screen->devicePixelRatio() : 1;
    const QStringList candidates = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Tahoma"), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
    // Looking at a face draws each of its characters, and the window and its status bar both ask: the answer
    // for a scale is kept.
    static qreal lookedScale = 0;
    static QStringList looked;
    if (scale != lookedScale) {
        looked = EvenFontFamilies(candidates, scale,
                                  [scale](const QString& family) { return ResolvedFace(family, scale); });
        lookedScale = scale;
    }
    return looked;
}

namespace {

// The borders and title bar that a frame of that style puts around a client area on a monitor of `dpi`, in
// device pixels.
QMargins FrameMargins(HWND handle, LONG_PTR style, UINT dpi) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, DWORD(style), FALSE, DWORD(GetWindowLongPtrW(handle, GWL_EXSTYLE)), dpi);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

// The shown window's own handle: QWidget::winId() would also mark the widget native, which changes how Qt
// resolves its children's fonts. Null for a window that is not shown, and on any other platform than windows
// (offscreen has no frame).
HWND ShownHandle(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    const QWindow* shown = window.windowHandle();
    return shown ? reinterpret_cast<HWND>(shown->winId()) : nullptr;
}

// Before a window moves to a monitor of another scale, Windows asks it what size it takes there
// (WM_GETDPISCALEDSIZE) and then offers it that size (WM_DPICHANGED, which Qt applies). The answer is the
// window's client area at that monitor's scale inside that monitor's frame, so nothing is clipped there.
class MonitorScaleFollower final : public QObject, public QAbstractNativeEventFilter {
public:
    MonitorScaleFollower(QWidget& window, HWND handle) : QObject(&window), window_(window), handle_(handle) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MonitorScaleFollower() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr* result) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->hwnd != handle_ || msg->message != WM_GETDPISCALEDSIZE) return false;
        const int dpi = int(msg->wParam);
        const QMargins frame = FrameMargins(handle_, GetWindowLongPtrW(handle_, GWL_STYLE), UINT(dpi));
        const QSize size = FrameSizeAtDpi(window_.size(), dpi, frame);
        SIZE* answer = reinterpret_cast<SIZE*>(msg->lParam);
        answer->cx = size.width();
        answer->cy = size.height();
        *result = TRUE;
        return true;
    }

private:
    QWidget& window_;
    HWND handle_;
};

}  // namespace

bool FitFrameIntoWorkArea(QWidget& window) {
    const HWND handle = ShownHandle(window);
    if (!handle) return false;
    // Both in the monitor's device pixels. The window's rectangle holds the whole frame, borders included.
    RECT drawn{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetWindowRect(handle, &drawn) || !GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor))
        return false;
    const QRect frame(drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top);
    const RECT& work = monitor.rcWork;
    const QPoint fitted = FittedTopLeft(frame, QRect(work.left, work.top, work.right - work.left, work.bottom - work.top));
    if (fitted != frame.topLeft())
        SetWindowPos(handle, nullptr, fitted.x(), fitted.y(), 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    return true;
}

void UseFixedSingleBorder(QWidget& window) {
    const HWND handle = ShownHandle(window);
    if (!handle) return;
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR single = (style | WS_MAXIMIZEBOX) & ~LONG_PTR(WS_THICKFRAME);
    if (single == style) return;
    // Windows measures in device pixels: the client area as Qt made it for the monitor's scale, where it stands,
    // and the thinner border at that monitor's dpi around it. Qt's own sizes are device-independent.
    RECT client{};
    GetClientRect(handle, &client);
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    const QMargins frame = FrameMargins(handle, single, GetDpiForWindow(handle));
    SetWindowLongPtrW(handle, GWL_STYLE, single);
    SetWindowPos(handle, nullptr, origin.x - frame.left(), origin.y - frame.top(),
                 client.right + frame.left() + frame.right(), client.bottom + frame.top() + frame.bottom(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The window was fitted with the frame Qt gave it; this one has other borders.
    FitFrameIntoWorkArea(window);
}

void FollowMonitorScale(QWidget& window) {
    if (const HWND handle = ShownHandle(window)) new MonitorScaleFollower(window, handle);
}

QString WhyNoWindowCanOpen(const QString&) { return {}; }
