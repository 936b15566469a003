// Linked into both start-up programs: ends the event loop once the first window has painted, so
// hyperfine times the start up to the moment a window is on screen and no further.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class QuitAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QCoreApplication::exit(0);
        return false;
    }
};

// Runs inside the application object's construction, before any window exists.
void InstallQuitter() { qApp->installEventFilter(new QuitAtFirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitter)
