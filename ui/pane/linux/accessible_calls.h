#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a call to an accessible object over the accessibility bus must carry before Qt's handler may read it.
// Qt's handler reads a call's arguments by place, without looking at how many came or of which type, and
// reads past the end of a call that carries too few: one such call ends the program. These say which calls
// it reads safely, from the interfaces, methods and properties it answers.

// The bus's name for the properties interface, through which a property of another interface is read or set.
inline constexpr QStringView kPropertiesInterface = u"org.freedesktop.DBus.Properties";

// Whether Qt's handler answers calls on this interface (the properties interface included).
bool IsAccessibleInterface(QStringView interface);

// The types (a D-Bus signature) of the arguments a method of an accessible interface takes, or none when
// the interface has no such method.
std::optional<QString> ArgumentTypes(QStringView interface, QStringView method);

// The same for the properties interface: the types its method takes when asked of that property of that
// interface (Get: "ss", Set: "ssv"), or none when the property cannot be read or set that way.
std::optional<QString> PropertyArgumentTypes(QStringView method, QStringView interface, QStringView property);

// Whether Qt's handler takes this well-formed call and never answers it, which leaves the caller waiting.
bool LeftUnanswered(QStringView interface, QStringView method);
