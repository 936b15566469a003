#include "ui/shell/display_check.h"

#include <QStringList>

namespace {

// X11's and Wayland's platforms draw through a display server; Qt's default on this system is X11's.
bool NeedsDisplayServer(const QString& platform) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    return name.isEmpty() || name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

}  // namespace

QString NoDisplayMessage(const QString& platforms, const QString& display, const QString& waylandDisplay) {
    if (!display.isEmpty() || !waylandDisplay.isEmpty()) return {};
    // Qt tries the platforms of a list in turn: one that needs no display server is enough.
    for (const QString& platform : platforms.split(QLatin1Char(';')))
        if (!NeedsDisplayServer(platform)) return {};
    return QStringLiteral("cannot open a window: no display (DISPLAY / WAYLAND_DISPLAY unset)");
}
