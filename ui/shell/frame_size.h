#pragma once

#include <QMargins>
#include <QSize>

// The device pixels that a client area of `client` device-independent pixels takes on a monitor of `dpi` dots
// per inch (96 at a display scale of 100 %), rounded to the nearest pixel as Qt rounds a window's size.
QSize ScaledClientSize(const QSize& client, int dpi);

// The size of a window's frame on a monitor of `dpi`: its client area scaled, with the borders and title bar
// (`frame`, in device pixels as measured at that dpi) around it. The window's answer when Windows asks what
// size it takes on a monitor of another scale.
QSize FrameSizeAtDpi(const QSize& client, int dpi, const QMargins& frame);
