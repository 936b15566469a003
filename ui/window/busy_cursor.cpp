#include "ui/window/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

void ShowBusyUntilIdle() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QTimer::singleShot(0, qApp, [] { QGuiApplication::restoreOverrideCursor(); });
}
