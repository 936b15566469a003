#include "ui/shell/frame_size.h"

#include <algorithm>
#include <cmath>

namespace {

// The least shift along one axis that brings [start, start + length) inside [areaStart, areaStart + areaLength).
int AxisShift(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength || start < areaStart) return areaStart - start;
    const int overhang = (start + length) - (areaStart + areaLength);
    return overhang > 0 ? -overhang : 0;
}

// The device pixel where Qt puts a window's edge, or the device pixels of its size, given in device-independent ones.
int DevicePixels(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

// The most and the fewest device pixels that a length Qt reports as `length` device-independent pixels may have:
// Qt rounds it to the nearest whole one, halves away from zero.
int MostDevicePixels(int length, double scale) {
    return std::max(0, static_cast<int>(std::ceil((length + 0.5) * scale)) - 1);
}
int FewestDevicePixels(int length, double scale) { return static_cast<int>(std::ceil((length - 0.5) * scale)); }

// One axis of FittedClientTopLeft: the client area's start, of `length`, between margins `nearMargin` and
// `farMargin`, in the area from `areaStart` of `areaLength`; all in device-independent pixels.
int FittedClientStart(int start, int length, int nearMargin, int farMargin, int areaStart, int areaLength,
                      double scale) {
    const int nearEdge = MostDevicePixels(nearMargin, scale);
    const int frameStart = DevicePixels(start, scale) - nearEdge;
    const int frameLength = nearEdge + DevicePixels(length, scale) + MostDevicePixels(farMargin, scale);
    const int areaFrom = MostDevicePixels(areaStart, scale);
    const int areaTo = FewestDevicePixels(areaStart + areaLength, scale);
    const int shift = AxisShift(frameStart, frameLength, areaFrom, areaTo - areaFrom);
    if (shift == 0) return start;
    // Not every device pixel is a whole device-independent one: the one before the target keeps the far edge
    // inside, unless the near edge then leaves the area (a frame as long as the area or longer).
    const double target = (frameStart + shift + nearEdge) / scale;
    const int before = static_cast<int>(std::floor(target + 1e-9));
    return DevicePixels(before, scale) - nearEdge >= areaFrom ? before : static_cast<int>(std::ceil(target - 1e-9));
}

}  // namespace

QPoint FittedTopLeft(const QRect& frame, const QRect& available) {
    return frame.topLeft() + QPoint(AxisShift(frame.left(), frame.width(), available.left(), available.width()),
                                    AxisShift(frame.top(), frame.height(), available.top(), available.height()));
}

QPoint FittedClientTopLeft(const QRect& client, const QMargins& margins, const QRect& available, double scale) {
    return {FittedClientStart(client.left(), client.width(), margins.left(), margins.right(), available.left(),
                              available.width(), scale),
            FittedClientStart(client.top(), client.height(), margins.top(), margins.bottom(), available.top(),
                              available.height(), scale)};
}

QSize ScaledClientSize(const QSize& client, int dpi) {
    constexpr int kDesignDpi = 96;
    const auto scale = [dpi](int length) { return (length * dpi + kDesignDpi / 2) / kDesignDpi; };
    return {scale(client.width()), scale(client.height())};
}

QSize FrameSizeAtDpi(const QSize& client, int dpi, const QMargins& frame) {
    return ScaledClientSize(client, dpi) + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}
