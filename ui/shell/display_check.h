#pragma once

#include <QString>

// Whether a window can open at all, asked before the application object exists: Qt's platform for a display
// server ends the program with an abort when no display is named, after a long start.

// The one line for standard error when no window can open with the platform list chosen (Qt's form: names
// separated by ";", each with ":options" of its own; empty for Qt's default, X11's xcb) and the display names
// of the environment (DISPLAY, WAYLAND_DISPLAY; empty when unset). Empty when a window may open: a display is
// named, or one platform of the list draws without a display server (offscreen, minimal, linuxfb, eglfs, vnc).
QString NoDisplayMessage(const QString& platforms, const QString& display, const QString& waylandDisplay);
