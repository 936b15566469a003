#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window's frame that lies at `frame`: unchanged where the frame lies inside
// `available`, else moved along each axis by the least amount that brings it inside. A frame wider or
// taller than the area is aligned with the area's left or top edge, so its title bar stays in reach.
QPoint FittedTopLeft(const QRect& frame, const QRect& available);

// The client area's top-left corner, in device-independent pixels, that brings a window's frame inside
// `available` by the least move, counted in the device pixels of a screen of `scale` where the system draws
// the frame. Qt gives the client area (`client`), the frame's margins and the area in whole device-independent
// pixels, each rounded from device pixels: the margins are taken as wide as that rounding allows, so the frame
// as drawn lies inside even where it is a device pixel narrower. Positions are relative to the screen's corner.
QPoint FittedClientTopLeft(const QRect& client, const QMargins& margins, const QRect& available, double scale);

// The device pixels that a client area of `client` device-independent pixels takes on a monitor of `dpi` dots
// per inch (96 at a display scale of 100 %), rounded to the nearest pixel as Qt rounds a window's size.
QSize ScaledClientSize(const QSize& client, int dpi);

// The size of a window's frame on a monitor of `dpi`: its client area scaled, with the borders and title bar
// (`frame`, in device pixels as measured at that dpi) around it. The window's answer when Windows asks what
// size it takes on a monitor of another scale.
QSize FrameSizeAtDpi(const QSize& client, int dpi, const QMargins& frame);
