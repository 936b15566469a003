#include "ui/window/window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The least shift along one axis that brings [start, start + length) inside [areaStart, areaStart + areaLength).
int AxisShift(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength || start < areaStart) return areaStart - start;
    const int overhang = (start + length) - (areaStart + areaLength);
    return overhang > 0 ? -overhang : 0;
}

}  // namespace

QPoint FittedTopLeft(const QRect& frame, const QRect& available) {
    return frame.topLeft() + QPoint(AxisShift(frame.left(), frame.width(), available.left(), available.width()),
                                    AxisShift(frame.top(), frame.height(), available.top(), available.height()));
}

KeepReachable::KeepReachable(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

bool KeepReachable::eventFilter(QObject* watched, QEvent* event) {
    // The platform window exists once the widget is shown; its expose events follow the window manager's framing.
    if (watched == window_ && event->type() == QEvent::Show) {
        if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
        FitWhenMarginsChanged();
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
        FitWhenMarginsChanged();
    }
    return false;
}

void KeepReachable::FitWhenMarginsChanged() {
    QWindow* handle = window_->windowHandle();
    const QScreen* screen = window_->screen();
    if (!handle || !screen || !window_->isVisible()) return;
    // The platform window asks the window manager for the margins it has now; the widget may still hold older ones.
    const QMargins margins = handle->frameMargins();
    if (fitted_ && margins == fittedWith_) return;
    fitted_ = true;
    fittedWith_ = margins;
    const QRect frame = handle->frameGeometry();
    const QPoint shift = FittedTopLeft(frame, screen->availableGeometry()) - frame.topLeft();
    if (!shift.isNull()) window_->setGeometry(QRect(handle->geometry().topLeft() + shift, window_->size()));
}
