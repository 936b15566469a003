#include "ui/shell/native.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <windows.h>

// The file commands hold paths as UTF-8 and reach the system through its wide calls, so every path, in any
// script, comes through whole; QFile::encodeName would give the ANSI code page.
QString PathText(const std::string& path) { return QString::fromStdString(path); }

std::string PathOfText(const QString& text) { return text.toStdString(); }

std::string DesignInitialDir() { return "C:\\"; }

QString AllFilesPattern() { return QStringLiteral("*.*"); }

// argv holds the arguments in the ANSI code page, which loses every other character; the application
// object reads them from the wide command line (and takes out Qt's own options), so its list is used once it
// exists. Before, only --help and --version are looked for, which argv holds well enough.
QStringList ArgumentTexts(int argc, char** argv) {
    if (QCoreApplication::instance()) return QCoreApplication::arguments();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::string ArgumentPath(int, char**, const QString& text) { return PathOfText(text); }

// Only a window of the windows platform has a frame of its own; offscreen has none.
void UseFixedSingleBorder(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return;
    // The shown window's own handle: QWidget::winId() would also mark the widget native, which changes how
    // Qt resolves its children's fonts.
    const QWindow* shown = window.windowHandle();
    if (!shown) return;
    const HWND handle = reinterpret_cast<HWND>(shown->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR single = (style | WS_MAXIMIZEBOX) & ~LONG_PTR(WS_THICKFRAME);
    if (single == style) return;
    // The frame around the same client area: where it stands, its size the thinner border's.
    RECT frame{0, 0, window.width(), window.height()};
    AdjustWindowRectEx(&frame, DWORD(single), FALSE, DWORD(GetWindowLongPtrW(handle, GWL_EXSTYLE)));
    SetWindowLongPtrW(handle, GWL_STYLE, single);
    const QPoint client = window.geometry().topLeft();
    SetWindowPos(handle, nullptr, client.x() + frame.left, client.y() + frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
