#!/usr/bin/python3
# Calls the running Prismvale over the accessibility bus (AT-SPI) as any process on that bus may: raw D-Bus
# calls, typed as the caller likes, not as a screen reader library would send them. Finds the application
# named Prismvale and, in it, the text pane named NAME (--pane NAME), then:
#   --malformed  sends every method of the Text and Accessible interfaces, and the property calls, with an
#                argument missing, one too many, and each argument of a wrong type, and each well formed;
#                prints one line per call, "call|METHOD|SIGNATURE|ANSWER", where ANSWER is the error's name,
#                or "answered" for a reply, and after every call checks that the program still answers.
#   --ranges     asks the box of a range (GetRangeExtents) with each argument typed as each integer type of
#                D-Bus (y n q i u x t), from 0 to -1 and to the largest value of the type, and prints one
#                line per typing and end, "range|SIGNATURE|END|BOX", BOX being the answer as x,y,width,height
#                or the error's name; then "took|slowest|SECONDS", the slowest answer.
# Uses GLib's D-Bus (python3-gi) for Debian's own /usr/bin/python3. Exit status 3: the application or the
# pane did not appear on the bus.
import sys
import time

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
INTEGERS = "ynqiuxt"
# The largest value of each integer type, and whether it holds -1.
LARGEST = {"y": 2**8 - 1, "n": 2**15 - 1, "q": 2**16 - 1, "i": 2**31 - 1, "u": 2**32 - 1, "x": 2**63 - 1,
           "t": 2**64 - 1}
SIGNED = "nix"
# A call gets this long to be answered: far more than an answer takes, and a hang fails instead of waiting.
LIMIT_MS = 60000

# The methods an application's accessible objects take on the two interfaces, with their arguments' types.
METHODS = {
    ACCESSIBLE: {
        "GetRole": "", "GetName": "", "GetRoleName": "", "GetLocalizedRoleName": "", "GetChildCount": "",
        "GetIndexInParent": "", "GetParent": "", "GetChildAtIndex": "i", "GetInterfaces": "", "GetState": "",
        "GetAttributes": "", "GetRelationSet": "", "GetApplication": "", "GetChildren": "", "GetDescription": "",
    },
    TEXT: {
        "GetCaretOffset": "", "GetCharacterCount": "", "AddSelection": "ii", "GetAttributeRun": "ib",
        "GetAttributeValue": "is", "GetAttributes": "i", "GetBoundedRanges": "iiiiuuu",
        "GetCharacterAtOffset": "i", "GetCharacterExtents": "iu", "GetDefaultAttributeSet": "",
        "GetDefaultAttributes": "", "GetNSelections": "", "GetOffsetAtPoint": "iiu", "GetRangeExtents": "iiu",
        "GetSelection": "i", "GetText": "ii", "GetTextAfterOffset": "iu", "GetTextAtOffset": "iu",
        "GetTextBeforeOffset": "iu", "RemoveSelection": "i", "SetCaretOffset": "i", "SetSelection": "iii",
    },
}
# Their properties, read through the properties interface.
PROPERTY_NAMES = {ACCESSIBLE: ["Name", "Description", "Parent", "ChildCount"],
                  TEXT: ["CharacterCount", "CaretOffset"]}


class Bus:
    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, LIMIT_MS, None).unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, name, path, interface, method, signature="", values=()):
        """The reply's values, or raises GLib.Error."""
        body = GLib.Variant("(%s)" % signature, tuple(values)) if signature else None
        reply = self.connection.call_sync(name, path, interface, method, body, None, Gio.DBusCallFlags.NONE,
                                          LIMIT_MS, None)
        return reply.unpack() if reply is not None else ()

    def get(self, name, path, interface, prop):
        return self.call(name, path, PROPERTIES, "Get", "ss", (interface, prop))[0]


def error_name(error):
    return Gio.DBusError.get_remote_error(error) or error.message


def find_application(bus, attempts=300):
    # Bounded: the program registers on the bus shortly after its window shows.
    for _ in range(attempts):
        for name, path in bus.call("org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren")[0]:
            try:
                if bus.get(name, path, ACCESSIBLE, "Name") == "Prismvale":
                    return name
            except GLib.Error:
                pass
        time.sleep(0.1)
    return None


def find_pane(bus, name, path, wanted):
    if bus.get(name, path, ACCESSIBLE, "Name") == wanted and TEXT in bus.call(name, path, ACCESSIBLE,
                                                                               "GetInterfaces")[0]:
        return path
    for _, child in bus.call(name, path, ACCESSIBLE, "GetChildren")[0]:
        found = find_pane(bus, name, child, wanted)
        if found:
            return found
    return None


def values_for(signature, strings=()):
    """Values of the types of signature: the strings given in turn for "s", zero or false for the rest."""
    strings = list(strings)
    made = {"s": lambda: strings.pop(0) if strings else "Name", "b": lambda: False,
            "v": lambda: GLib.Variant("s", "x")}
    return [made.get(kind, lambda: 0)() for kind in signature]


def wrong_kind(kind):
    return "i" if kind == "s" else "s"


def malformed(signature):
    """Every argument list the call must refuse: one short of each length, one too many, each one mistyped."""
    cases = [signature[:length] for length in range(len(signature))]
    cases.append(signature + "i")
    cases += [signature[:at] + wrong_kind(kind) + signature[at + 1:] for at, kind in enumerate(signature)]
    return cases


INVALID = "org.freedesktop.DBus.Error.InvalidArgs"
NO_PROPERTY = "org.freedesktop.DBus.Error.UnknownProperty"
NO_METHOD = "org.freedesktop.DBus.Error.UnknownMethod"
# Qt's handler takes this call and never answers it.
UNANSWERED = {"GetBoundedRanges": "org.freedesktop.DBus.Error.NotSupported"}


def method_cases():
    """(interface, method, signature, values, the answer expected) for every method, malformed and well formed."""
    cases = []
    for interface, methods in METHODS.items():
        for method, signature in methods.items():
            cases += [(interface, method, wrong, values_for(wrong), INVALID) for wrong in malformed(signature)]
            cases.append((interface, method, signature, values_for(signature), UNANSWERED.get(method, "answered")))
    return cases


def property_cases():
    """The same for the properties interface, which reads and sets the two interfaces' properties."""
    cases = []
    for interface, names in PROPERTY_NAMES.items():
        for name in names:
            cases.append((PROPERTIES, "Get", "ss", [interface, name], "answered"))
            cases.append((PROPERTIES, "Set", "ssv", values_for("ssv", [interface, name]), NO_PROPERTY))
        cases += [(PROPERTIES, "Get", wrong, values_for(wrong, [interface, names[0]]), INVALID)
                  for wrong in malformed("ss")]
        cases += [(PROPERTIES, "Set", wrong, values_for(wrong, [interface, names[0]]), INVALID)
                  for wrong in malformed("ssv") if not wrong.startswith("ss")]
        cases += [(PROPERTIES, "GetAll", signature, values_for(signature, [interface]), NO_METHOD)
                  for signature in ["", "s", "i"]]
        # A method is no property: read as one, Qt's handler would read its arguments from the call.
        cases += [(PROPERTIES, "Get", "ss", [interface, method[3:]], NO_PROPERTY)
                  for method, signature in METHODS[interface].items() if method.startswith("Get") and signature]
    return cases


def answer(bus, name, path, case):
    interface, method, signature, values, _ = case
    try:
        bus.call(name, path, interface, method, signature, values)
        return "answered"
    except GLib.Error as error:
        return error_name(error)


def call_malformed(bus, name, pane):
    """Prints each call's answer and the answer expected; after each, the program must still answer."""
    for case in method_cases() + property_cases():
        interface, method, signature = case[:3]
        shown = ",".join(str(value) for value in case[3] if isinstance(value, str))
        print("call|%s.%s|%s|%s|%s|%s" % (interface.rsplit(".", 1)[1], method, signature, shown,
                                         answer(bus, name, pane, case), case[4]), flush=True)
        bus.call(name, pane, ACCESSIBLE, "GetRole")


def call_ranges(bus, name, pane):
    slowest = 0.0
    for start in INTEGERS:
        for end in INTEGERS:
            for coord in INTEGERS:
                signature = start + end + coord
                ends = [LARGEST[end]] + ([-1] if end in SIGNED else [])
                for last in ends:
                    begun = time.monotonic()
                    try:
                        box = ",".join(str(v) for v in bus.call(name, pane, TEXT, "GetRangeExtents", signature,
                                                                (0, last, 0)))
                    except GLib.Error as error:
                        box = error_name(error)
                    slowest = max(slowest, time.monotonic() - begun)
                    print("range|%s|%d|%s" % (signature, last, box), flush=True)
    print("took|slowest|%.3f" % slowest)


def main(arguments):
    bus = Bus()
    name = find_application(bus)
    if name and "--malformed" in arguments:
        # Before any question about a text: the first call the program gets may be a malformed one.
        first = (ACCESSIBLE, "GetChildAtIndex", "", [], INVALID)
        print("call|Accessible.GetChildAtIndex of the application, first||%s|%s" % (answer(bus, name, ROOT, first),
                                                                                INVALID), flush=True)
    pane = find_pane(bus, name, ROOT, arguments[arguments.index("--pane") + 1]) if name else None
    if pane is None:
        print("the pane did not appear on the accessibility bus", file=sys.stderr)
        return 3
    if "--malformed" in arguments:
        call_malformed(bus, name, pane)
    if "--ranges" in arguments:
        call_ranges(bus, name, pane)
    print("done")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
