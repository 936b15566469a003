#include "ui/window/window_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/shell/native.h"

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
    // Where the system draws the frame itself, it knows its place to the pixel.
    if (FitFrameIntoWorkArea(*window_)) return;
    // Qt scales positions from the screen's corner; the system draws the frame in that screen's device pixels.
    const QPoint corner = screen->geometry().topLeft();
    const QRect client = handle->geometry();
    const QPoint fitted = corner + FittedClientTopLeft(client.translated(-corner), margins,
                                                       screen->availableGeometry().translated(-corner),
                                                       handle->devicePixelRatio());
    if (fitted != client.topLeft()) window_->setGeometry(QRect(fitted, window_->size()));
}
