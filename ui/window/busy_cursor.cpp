#include "ui/window/busy_cursor.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Shown and taken away in one go: the platform keeps the cursor it made, and the pointer never shows it.
void PrepareBusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::restoreOverrideCursor();
}

// Waits for the window's first paint, then leaves the cursor to the next turn of the event loop, after the
// painted window has gone to the screen, and goes.
class AfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, PrepareBusyCursor);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void ShowBusyUntilIdle() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QTimer::singleShot(0, qApp, [] { QGuiApplication::restoreOverrideCursor(); });
}

void PrepareBusyCursorAfterFirstPaint(QWidget& window) { window.installEventFilter(new AfterFirstPaint(&window)); }
