#include "ui/shell/frame_size.h"

QSize ScaledClientSize(const QSize& client, int dpi) {
    constexpr int kDesignDpi = 96;
    const auto scale = [dpi](int length) { return (length * dpi + kDesignDpi / 2) / kDesignDpi; };
    return {scale(client.width()), scale(client.height())};
}

QSize FrameSizeAtDpi(const QSize& client, int dpi, const QMargins& frame) {
    return ScaledClientSize(client, dpi) + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}
