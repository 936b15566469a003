#include "ui/shell/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Watches every event of the application until a window paints, then queues the action: the paint goes on to the
// screen first, and the action runs as the next posted event.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> action)
        : QObject(QCoreApplication::instance()), action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                action_();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void RunAfterFirstPaint(std::function<void()> action) { new FirstPaintWatch(std::move(action)); }
