#!/usr/bin/python3
# Reads the running Prismvale's controls as a screen reader does, through the accessibility bus (AT-SPI):
# finds the application named Prismvale on the desktop, walks its whole tree and prints one line per
# slider and per disabled control:
#   slider|NAME|VALUE|MINIMUM|MAXIMUM
#   disabled|ROLE|NAME|DESCRIPTION
# With --set NAME=VALUE it first sets that slider's value through the bus, as an assistive tool would.
# With --pane NAME --word WORD --toggle CHECKBOX it reads the text pane of that name instead, as a screen
# reader reads a document, and prints one line per answer (a "\n" in a text shows as \\n):
#   pane|count|CHARACTERS            pane|line|LINE HOLDING WORD     pane|word|WORD AT ITS OFFSET
#   pane|caret|OFFSET SET AND READ   pane|selection|TEXT SELECTED     pane|point|WHETHER THE OFFSET AT
#   pane|changed|KIND|TEXT           THE MIDDLE OF ITS CHARACTER'S BOX IS ITS OWN
# the last for each text-changed event while the check box named CHECKBOX is pressed through the bus.
# With --ranges NAME it asks the box of the whole text of the text pane of that name, and of the range from 0
# to the largest offset, and prints what the answers show and how long each took:
#   range|count|CHARACTERS           range|rows|ROWS THE WHOLE TEXT'S BOX IS HIGH
#   range|holds|WHETHER IT HOLDS THE FIRST AND THE LAST CHARACTER'S BOXES
#   range|clamped|WHETHER THE RANGE TO THE LARGEST OFFSET HAS THE SAME BOX
#   took|whole|SECONDS               took|largest|SECONDS
# Needs Debian's python3-pyatspi, for Debian's own /usr/bin/python3. Exit status 3: the application did not
# appear on the bus.
import sys
import time

import pyatspi


def find_application(name, attempts=300):
    # Bounded: the program registers on the bus shortly after its window shows.
    for _ in range(attempts):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def number(value):
    return str(int(value)) if float(value).is_integer() else str(value)


def shown(text):
    return text.replace("\n", "\\n")


def pump_events(seconds):
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def read_pane(nodes, name, word, toggle):
    pane = next(node for node in nodes if node.name == name and node.getRole() != pyatspi.ROLE_LABEL)
    text = pane.queryText()
    whole = text.getText(0, -1)
    print("pane|count|%d" % text.characterCount)
    offset = whole.index(word)
    print("pane|line|%s" % shown(text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]))
    print("pane|word|%s" % shown(text.getTextAtOffset(offset + 1, pyatspi.TEXT_BOUNDARY_WORD_START)[0]))
    text.setCaretOffset(offset)
    print("pane|caret|%s" % (text.caretOffset == offset))
    text.setSelection(0, offset, offset + len(word)) if text.getNSelections() else text.addSelection(offset, offset + len(word))
    start, end = text.getSelection(0)
    print("pane|selection|%s" % shown(text.getText(start, end)))
    x, y, width, height = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    print("pane|point|%s" % (width > 0 and text.getOffsetAtPoint(x + width // 4, y + height // 2, pyatspi.DESKTOP_COORDS) == offset))
    changes = []

    def changed(event):
        if event.source == pane:
            kind = event.type.minor or event.type.detail1
            changes.append("pane|changed|%s|%s" % (kind, shown(str(event.any_data))))

    pyatspi.Registry.registerEventListener(changed, "object:text-changed")
    box = next(node for node in nodes if node.name == toggle and node.getRole() == pyatspi.ROLE_CHECK_BOX)
    box.queryAction().doAction(0)
    pump_events(3)
    pyatspi.Registry.deregisterEventListener(changed, "object:text-changed")
    for change in changes:
        print(change)


def read_ranges(nodes, name):
    from gi.repository import Atspi
    # The bus's own limit on an answer is below a second; the caller bounds the wait instead.
    Atspi.set_timeout(600000, 600000)
    pane = next(node for node in nodes if node.name == name and node.getRole() != pyatspi.ROLE_LABEL)
    text = pane.queryText()
    count = text.characterCount
    print("range|count|%d" % count)
    started = time.monotonic()
    whole = text.getRangeExtents(0, count, pyatspi.DESKTOP_COORDS)
    print("took|whole|%.3f" % (time.monotonic() - started))
    started = time.monotonic()
    largest = text.getRangeExtents(0, 2 ** 31 - 1, pyatspi.DESKTOP_COORDS)
    print("took|largest|%.3f" % (time.monotonic() - started))
    first = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    last = text.getCharacterExtents(count - 1, pyatspi.DESKTOP_COORDS)
    x, y, width, height = whole
    print("range|rows|%s" % (number(height / first[3]) if first[3] > 0 else "none"))
    holds = all(x <= box[0] and box[0] + box[2] <= x + width and y <= box[1] and box[1] + box[3] <= y + height
                for box in (first, last))
    print("range|holds|%s" % holds)
    print("range|clamped|%s" % (tuple(largest) == tuple(whole)))


def main(arguments):
    to_set = dict(argument.split("=", 1) for argument in arguments[arguments.index("--set") + 1:]) \
        if "--set" in arguments else {}
    application = find_application("Prismvale")
    if application is None:
        print("Prismvale did not appear on the accessibility bus", file=sys.stderr)
        return 3
    nodes = list(walk(application))
    if "--ranges" in arguments:
        read_ranges(nodes, arguments[arguments.index("--ranges") + 1])
        return 0
    if "--pane" in arguments:
        option = lambda name: arguments[arguments.index(name) + 1]
        read_pane(nodes, option("--pane"), option("--word"), option("--toggle"))
        return 0
    for node in nodes:
        if node.getRole() == pyatspi.ROLE_SLIDER and node.name in to_set:
            node.queryValue().currentValue = float(to_set[node.name])
    for node in nodes:
        role = node.getRole()
        if role == pyatspi.ROLE_SLIDER:
            value = node.queryValue()
            print("slider|%s|%s|%s|%s" % (node.name, number(value.currentValue), number(value.minimumValue),
                                          number(value.maximumValue)))
        if role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SLIDER) and \
                not node.getState().contains(pyatspi.STATE_ENABLED):
            print("disabled|%s|%s|%s" % (node.getRoleName(), node.name, node.description))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
