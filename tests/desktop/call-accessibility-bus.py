#!/usr/bin/python3
# Calls the running Prismvale over the accessibility bus (AT-SPI) as any process on that bus may: raw D-Bus
# calls, typed as the caller likes, not as a screen reader's library would send them. Finds the application
# named Prismvale and, in it, the text pane named NAME (--pane NAME), then:
#   --malformed  first calls the application's GetChildAtIndex with no argument, before any question about a
#                text; then every method of the accessible interfaces (Accessible and Text, and the others Qt
#                answers) with an argument missing, one too many and each argument of a wrong type, and well
#                formed on the interfaces the pane has; then the properties interface's calls on their
#                properties, well formed and not. Before them, each method Qt's handler declares on the pane,
#                with the types it declares and those the cases are made from:
#                  declared|METHOD|DECLARED|KNOWN HERE
#                Then one line per call, with the answer (an error's name, or "answered") and the answer
#                expected; after every call the program must still answer:
#                  call|METHOD|SIGNATURE|STRINGS SENT|ANSWER|EXPECTED
#   --ranges N   (N: the lines of the pane's text) asks the box of a range (GetRangeExtents) with its three
#                arguments typed as each integer type of D-Bus (y n q i u x t), from 0 to the type's largest
#                value and to -1, on the screen and in the window, beside the same range asked as (iiu); then
#                checks each of those: as many rows high as the range's lines, holding the boxes of its first
#                and last characters:
#                  range|SIGNATURE|END|COORDINATES|BOX|BOX ASKED AS (iiu)
#                  rows|END|ROWS HIGH|LINES        holds|END|WHETHER IT HOLDS THEM        took|slowest|SECONDS
#                It stops at the first typing whose box differs.
# Prints "done" at the end. Uses GLib's D-Bus (python3-gi) with Debian's own /usr/bin/python3. Exit status 3:
# the application or the pane did not appear on the bus.
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
PROPERTIES = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
INTEGERS = "ynqiuxt"
# The largest value of each integer type, and the types that hold -1.
LARGEST = {"y": 2**8 - 1, "n": 2**15 - 1, "q": 2**16 - 1, "i": 2**31 - 1, "u": 2**32 - 1, "x": 2**63 - 1,
           "t": 2**64 - 1}
SIGNED = "nix"
# A call gets this long to be answered: far more than an answer takes, and a hang fails instead of waiting.
LIMIT_MS = 60000

COMPONENT = "org.a11y.atspi.Component"
ACTION = "org.a11y.atspi.Action"
# The methods an application's accessible objects take, with their arguments' types: on the interfaces the
# pane has, and on those it has not (Application is the application's own, Value a slider's).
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
    COMPONENT: {
        "Contains": "iiu", "GetAccessibleAtPoint": "iiu", "GetExtents": "u", "GetPosition": "u", "GetSize": "",
        "GetLayer": "", "GetMDIZOrder": "", "GrabFocus": "", "GetAlpha": "", "SetExtents": "iiiiu",
        "SetPosition": "iiu", "SetSize": "ii",
    },
    ACTION: {"GetNActions": "", "GetDescription": "i", "GetName": "i", "GetKeyBinding": "i", "GetActions": "",
             "DoAction": "i"},
    "org.a11y.atspi.Application": {"GetLocale": "u", "GetApplicationBusAddress": "", "GetToolkitName": "",
                                   "GetVersion": "", "GetId": ""},
    "org.a11y.atspi.EditableText": {"SetTextContents": "s", "InsertText": "isi", "CopyText": "ii", "CutText": "ii",
                                    "DeleteText": "ii", "PasteText": "i"},
    "org.a11y.atspi.Value": {"GetCurrentValue": "", "GetMaximumValue": "", "GetMinimumIncrement": "",
                             "GetMinimumValue": ""},
    "org.a11y.atspi.Table": {
        "GetNRows": "", "GetNColumns": "", "GetCaption": "", "GetSummary": "", "GetNSelectedRows": "",
        "GetNSelectedColumns": "", "GetAccessibleAt": "ii", "GetIndexAt": "ii", "GetRowAtIndex": "i",
        "GetColumnAtIndex": "i", "GetRowDescription": "i", "GetColumnDescription": "i", "GetRowExtentAt": "ii",
        "GetColumnExtentAt": "ii", "GetRowHeader": "i", "GetColumnHeader": "i", "GetSelectedRows": "",
        "GetSelectedColumns": "", "IsRowSelected": "i", "IsColumnSelected": "i", "IsSelected": "ii",
        "AddRowSelection": "i", "AddColumnSelection": "i", "RemoveRowSelection": "i", "RemoveColumnSelection": "i",
        "GetRowColumnExtentsAtIndex": "i",
    },
}
# The interfaces the pane has, whose well-formed calls it answers; DoAction is left out, as it would act.
PANE_INTERFACES = [ACCESSIBLE, TEXT, COMPONENT, ACTION]
ACTING = {"DoAction"}
# Their properties, read through the properties interface.
PROPERTY_NAMES = {ACCESSIBLE: ["Name", "Description", "Parent", "ChildCount"],
                  TEXT: ["CharacterCount", "CaretOffset"], ACTION: ["NActions"]}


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


def wrong_kinds(kind, any_integer):
    """Types that are not kind: a string for a number, a number for a string, and another integer type for an
    integer, unless any integer type is taken."""
    if kind == "s":
        return ["i"]
    other = [] if any_integer or kind not in INTEGERS else ["x" if kind != "x" else "i"]
    return ["s"] + other


def malformed(signature, any_integer=False):
    """Every argument list the call must refuse: one short of each length, one too many, each one mistyped."""
    cases = [signature[:length] for length in range(len(signature))]
    cases.append(signature + "i")
    cases += [signature[:at] + wrong + signature[at + 1:] for at, kind in enumerate(signature)
              for wrong in wrong_kinds(kind, any_integer)]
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
            # The box of a range takes its offsets in any integer type (--ranges).
            wrongs = malformed(signature, any_integer=method == "GetRangeExtents")
            cases += [(interface, method, wrong, values_for(wrong), INVALID) for wrong in wrongs]
            if interface in PANE_INTERFACES and method not in ACTING:
                cases.append((interface, method, signature, values_for(signature),
                              UNANSWERED.get(method, "answered")))
    return cases


def property_cases():
    """The same for the properties interface, which reads and sets the interfaces' properties."""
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
    # The one property set through the bus, a slider's value: Qt's handler reads the value from its third place.
    value = ["org.a11y.atspi.Value", "CurrentValue"]
    cases += [(PROPERTIES, "Set", wrong, values_for(wrong, value), INVALID)
              for wrong in malformed("ssv") if wrong.startswith("ss")]
    return cases


def answer(bus, name, path, case):
    interface, method, signature, values, _ = case
    try:
        bus.call(name, path, interface, method, signature, values)
        return "answered"
    except GLib.Error as error:
        return error_name(error)


def check_declared(bus, name, pane):
    """Prints each method Qt's handler declares on the pane, the types of arguments it declares beside those
    known here: the cases above are made from the latter."""
    described = bus.call(name, pane, "org.freedesktop.DBus.Introspectable", "Introspect")[0]
    for interface in ElementTree.fromstring(described).iter("interface"):
        known = METHODS.get(interface.get("name"))
        for method in interface.iter("method") if known is not None else []:
            declared = "".join(argument.get("type") for argument in method.iter("arg")
                               if argument.get("direction", "in") == "in")
            print("declared|%s.%s|%s|%s" % (interface.get("name").rsplit(".", 1)[1], method.get("name"), declared,
                                            known.get(method.get("name"), "unknown here")))


def call_malformed(bus, name, pane):
    """Prints each call's answer and the answer expected; after each, the program must still answer."""
    for case in method_cases() + property_cases():
        interface, method, signature = case[:3]
        shown = ",".join(str(value) for value in case[3] if isinstance(value, str))
        print("call|%s.%s|%s|%s|%s|%s" % (interface.rsplit(".", 1)[1], method, signature, shown,
                                         answer(bus, name, pane, case), case[4]), flush=True)
        bus.call(name, pane, ACCESSIBLE, "GetRole")


def range_box(bus, name, pane, signature, values):
    try:
        return tuple(bus.call(name, pane, TEXT, "GetRangeExtents", signature, values))
    except GLib.Error as error:
        return error_name(error)


def holds(box, inner):
    x, y, width, height = box
    return x <= inner[0] and inner[0] + inner[2] <= x + width and y <= inner[1] and inner[1] + inner[3] <= y + height


def check_reference(bus, name, pane, end, count, lines):
    """Prints whether the box from 0 to end, asked as (iiu), is as high as its lines and holds the boxes of its
    first and last characters."""
    last = count if end == -1 else min(end, count)
    box = range_box(bus, name, pane, "iiu", (0, end, 0))
    rows = lines if last == count else bus.call(name, pane, TEXT, "GetText", "ii", (0, last))[0].count("\n") + 1
    first = bus.call(name, pane, TEXT, "GetCharacterExtents", "iu", (0, 0))
    final = bus.call(name, pane, TEXT, "GetCharacterExtents", "iu", (last - 1, 0))
    high = box[3] / first[3] if isinstance(box, tuple) and first[3] > 0 else None
    print("rows|%d|%s|%d" % (end, int(high) if high is not None and high.is_integer() else high or box, rows))
    print("holds|%d|%s" % (end, isinstance(box, tuple) and holds(box, first) and holds(box, final)))


def call_ranges(bus, name, pane, lines):
    """Prints each typing's box beside the box of the same range asked as (iiu), and checks the latter."""
    count = bus.get(name, pane, TEXT, "CharacterCount")
    references = {}
    slowest = 0.0
    for signature in (start + end + coord for start in INTEGERS for end in INTEGERS for coord in INTEGERS):
        for last in [LARGEST[signature[1]]] + ([-1] if signature[1] in SIGNED else []):
            for coord in (0, 1):
                begun = time.monotonic()
                box = range_box(bus, name, pane, signature, (0, last, coord))
                slowest = max(slowest, time.monotonic() - begun)
                key = (min(last, 2**31 - 1), coord)
                if key not in references:
                    references[key] = range_box(bus, name, pane, "iiu", (0,) + key)
                print("range|%s|%d|%d|%s|%s" % (signature, last, coord, box, references[key]), flush=True)
                if box != references[key]:
                    return
    for end in sorted({end for end, coord in references}):
        check_reference(bus, name, pane, end, count, lines)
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
        check_declared(bus, name, pane)
        call_malformed(bus, name, pane)
    if "--ranges" in arguments:
        call_ranges(bus, name, pane, int(arguments[arguments.index("--ranges") + 1]))
    print("done")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
