#include "ui/pane/text_range_bus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <climits>

#include "ui/pane/pane_text.h"
#include "ui/pane/text_pane_accessible.h"

namespace {

// Qt's connection to the accessibility bus, and the path under which it serves every accessible object, each
// at the path followed by "/" and the object's number.
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString kRangeExtents = QStringLiteral("GetRangeExtents");
// How the asker wants the box placed: on the screen, or from the window's top left.
constexpr uint kWindowCoordinates = 1;

PaneText* PaneAt(const QString& path) {
    if (!path.startsWith(kObjects + QLatin1Char('/'))) return nullptr;
    bool number = false;
    const QAccessible::Id id = path.mid(kObjects.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? dynamic_cast<PaneText*>(object->object()) : nullptr;
}

// Takes the bus's questions for every accessible object before Qt's own handler does; a text pane's range
// box it answers itself.
class RangeAnswers final : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit RangeAnswers(QDBusVirtualObject& qt) : QDBusVirtualObject(&qt), qt_(&qt) {}

    QString introspect(const QString& path) const override { return qt_ ? qt_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        PaneText* pane = message.interface() == kTextInterface && message.member() == kRangeExtents &&
                                 message.signature() == QLatin1String("iiu")
                             ? PaneAt(message.path())
                             : nullptr;
        if (!pane) return qt_ && qt_->handleMessage(message, connection);
        const QVariantList arguments = message.arguments();
        const int start = arguments.at(0).toInt();
        int end = arguments.at(1).toInt();
        // An end of -1 is the end of the text.
        if (end == -1) end = INT_MAX;
        QRect box = TextPaneRangeExtents(*pane, start, end);
        if (arguments.at(2).toUInt() == kWindowCoordinates && !box.isNull())
            box.translate(-pane->Widget()->window()->mapToGlobal(QPoint(0, 0)));
        // Four integers, as Qt's handler answers.
        return connection.send(message.createReply(QVariantList{box.x(), box.y(), box.width(), box.height()}));
    }

private:
    QPointer<QDBusVirtualObject> qt_;
};

// Whether the pane's answers stand before Qt's handler now, put there if they were not.
bool PutRangeAnswersFirst() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected()) return false;
    auto* qt = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
    if (!qt) return false;
    if (qobject_cast<RangeAnswers*>(qt)) return true;
    bus.unregisterObject(kObjects);
    // Lives as long as Qt's handler, which it is a child of.
    auto* answers = new RangeAnswers(*qt);
    if (bus.registerVirtualObject(kObjects, answers, QDBusConnection::SubPath)) return true;
    delete answers;
    bus.registerVirtualObject(kObjects, qt, QDBusConnection::SubPath);
    return false;
}

}  // namespace

void AnswerTextRangesOnTheBus() {
    static bool answering = false;
    static bool pending = false;
    if (answering || pending || !QCoreApplication::instance()) return;
    // Later, never while the bus is busy with a question: its handlers cannot change then.
    pending = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        pending = false;
        answering = PutRangeAnswersFirst();
    }, Qt::QueuedConnection);
}

#include "text_range_bus.moc"
