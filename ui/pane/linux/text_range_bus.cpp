#include "ui/pane/text_range_bus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "ui/pane/pane_text.h"
#include "ui/pane/linux/accessible_calls.h"
#include "ui/pane/text_pane_accessible.h"

namespace {

// Qt's connection to the accessibility bus, and the path under which it serves every accessible object, each
// at the path followed by "/" and the object's number.
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kTextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString kRangeExtents = QStringLiteral("GetRangeExtents");
// The bus's integer types: byte, 16, 32 and 64 bits, signed and not.
const QString kIntegerTypes = QStringLiteral("ynqiuxt");
// How the asker wants the box placed: on the screen, or from the window's top left.
constexpr std::int64_t kWindowCoordinates = 1;

PaneText* PaneAt(const QString& path) {
    if (!path.startsWith(kObjects + QLatin1Char('/'))) return nullptr;
    bool number = false;
    const QAccessible::Id id = path.mid(kObjects.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? dynamic_cast<PaneText*>(object->object()) : nullptr;
}

// A call for the box of a range with its three arguments of any integer types, as callers type them.
bool IsRangeCall(const QDBusMessage& message) {
    const QString signature = message.signature();
    return message.interface() == kTextInterface && message.member() == kRangeExtents && signature.size() == 3 &&
           std::all_of(signature.begin(), signature.end(), [](QChar type) { return kIntegerTypes.contains(type); });
}

// An argument of any integer type as a number; an unsigned 64-bit one beyond the signed range is cut to it.
std::int64_t IntegerArgument(const QVariant& value) {
    if (value.metaType().id() == QMetaType::ULongLong)
        return static_cast<std::int64_t>(
            std::min<qulonglong>(value.toULongLong(), std::numeric_limits<std::int64_t>::max()));
    return value.toLongLong();
}

// The box of a range of the pane's text, as four integers, as Qt's handler answers it.
QDBusMessage RangeAnswer(PaneText& pane, const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    std::int64_t end = IntegerArgument(arguments.at(1));
    // An end of -1 is the end of the text.
    if (end == -1) end = std::numeric_limits<std::int64_t>::max();
    QRect box = TextPaneRangeExtents(pane, IntegerArgument(arguments.at(0)), end);
    if (IntegerArgument(arguments.at(2)) == kWindowCoordinates && !box.isNull())
        box.translate(-pane.Widget()->window()->mapToGlobal(QPoint(0, 0)));
    return message.createReply(QVariantList{box.x(), box.y(), box.width(), box.height()});
}

// The error reply to a call whose arguments are not of the types expected.
QDBusMessage WronglyTyped(const QDBusMessage& message, const QString& expected) {
    return message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 takes (%2), not (%3)")
                                                                 .arg(message.member(), expected, message.signature()));
}

// The error reply to a call of the properties interface that Qt's handler cannot read safely, or none. It reads
// such a call as the interface's method named by "Get" or "Set" and the property, with the call's arguments.
std::optional<QDBusMessage> PropertyRefusal(const QDBusMessage& message) {
    const QString& member = message.member();
    if (member != QLatin1String("Get") && member != QLatin1String("Set"))
        return message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No method %1 here").arg(member));
    if (!message.signature().startsWith(QLatin1String("ss"))) return WronglyTyped(message, QStringLiteral("ss..."));
    const QString interface = message.arguments().at(0).toString();
    const QString property = message.arguments().at(1).toString();
    const std::optional<QString> expected = PropertyArgumentTypes(member, interface, property);
    if (!expected)
        return message.createErrorReply(QDBusError::UnknownProperty,
                                        QStringLiteral("No property %1 to %2 in %3").arg(property, member, interface));
    if (message.signature() != *expected) return WronglyTyped(message, *expected);
    return std::nullopt;
}

// The error reply to a method call that Qt's handler cannot read safely or would leave unanswered, or none.
std::optional<QDBusMessage> MethodRefusal(const QDBusMessage& message) {
    const std::optional<QString> expected = ArgumentTypes(message.interface(), message.member());
    if (!expected)
        return message.createErrorReply(
            QDBusError::UnknownMethod, QStringLiteral("No method %1 in %2").arg(message.member(), message.interface()));
    if (message.signature() != *expected) return WronglyTyped(message, *expected);
    if (LeftUnanswered(message.interface(), message.member()))
        return message.createErrorReply(QDBusError::NotSupported,
                                        QStringLiteral("%1 is not supported").arg(message.member()));
    return std::nullopt;
}

// The error reply to a call on an accessible interface that Qt's handler cannot answer rightly, or none.
std::optional<QDBusMessage> Refusal(const QDBusMessage& message) {
    return message.interface() == kPropertiesInterface ? PropertyRefusal(message) : MethodRefusal(message);
}

// Takes the bus's calls to every accessible object before Qt's own handler does: a text pane's range box it
// answers itself, a call Qt's handler would misread it refuses, and passes the rest on.
class CallGuard final : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit CallGuard(QDBusVirtualObject& qt) : QDBusVirtualObject(&qt), qt_(&qt) {}

    QString introspect(const QString& path) const override { return qt_ ? qt_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (IsAccessibleInterface(message.interface())) {
            if (PaneText* pane = IsRangeCall(message) ? PaneAt(message.path()) : nullptr)
                return connection.send(RangeAnswer(*pane, message));
            if (const std::optional<QDBusMessage> refusal = Refusal(message)) return connection.send(*refusal);
        }
        return qt_ && qt_->handleMessage(message, connection);
    }

private:
    QPointer<QDBusVirtualObject> qt_;
};

// Whether the guard stands before Qt's handler now, put there if it did not.
bool PutGuardFirst() {
    QDBusConnection bus(kConnection);
    if (!bus.isConnected()) return false;
    auto* qt = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
    if (!qt) return false;
    if (qobject_cast<CallGuard*>(qt)) return true;
    bus.unregisterObject(kObjects);
    // Lives as long as Qt's handler, which it is a child of.
    auto* guard = new CallGuard(*qt);
    if (bus.registerVirtualObject(kObjects, guard, QDBusConnection::SubPath)) return true;
    delete guard;
    bus.registerVirtualObject(kObjects, qt, QDBusConnection::SubPath);
    return false;
}

bool guarding = false;

// Later, never while the bus is busy with a call: its handlers cannot change then. Qt registers its handler
// right after it turns accessibility on, before it reads the bus again.
void PutGuardFirstSoon() {
    static bool pending = false;
    if (guarding || pending || !QCoreApplication::instance()) return;
    pending = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        pending = false;
        guarding = PutGuardFirst();
    }, Qt::QueuedConnection);
}

// Learns when Qt connects to the accessibility bus, which it does once a screen reader runs.
class BusWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // Whatever handler Qt has registered by then, the guard is put before it again.
        guarding = false;
        if (active) PutGuardFirstSoon();
    }
};

// The watch lives as long as the program: Qt keeps a pointer to it and never gives it back. It is held here, and
// read before it is made, so that the leak checker finds it reachable.
BusWatch* busWatch = nullptr;

}  // namespace

void GuardAccessibilityBus() {
    if (!busWatch) {
        busWatch = new BusWatch;
        QAccessible::installActivationObserver(busWatch);
    }
    if (QAccessible::isActive()) PutGuardFirstSoon();
}

#include "text_range_bus.moc"
