#include "ui/window/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include "ui/shell/after_first_paint.h"

namespace {

// Shown and taken away in one go: the platform keeps the cursor it made, and the pointer never shows it.
void PrepareBusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace

void ShowBusyUntilIdle() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QTimer::singleShot(0, qApp, [] { QGuiApplication::restoreOverrideCursor(); });
}

void PrepareBusyCursorAfterFirstPaint() { RunAfterFirstPaint(PrepareBusyCursor); }
