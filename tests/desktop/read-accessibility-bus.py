#!/usr/bin/python3
# Reads the running Prismvale's controls as a screen reader does, through the accessibility bus (AT-SPI):
# finds the application named Prismvale on the desktop, walks its whole tree and prints one line per
# slider and per disabled control:
#   slider|NAME|VALUE|MINIMUM|MAXIMUM
#   disabled|ROLE|NAME|DESCRIPTION
# With --set NAME=VALUE it first sets that slider's value through the bus, as an assistive tool would.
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


def main(arguments):
    to_set = dict(argument.split("=", 1) for argument in arguments[arguments.index("--set") + 1:]) \
        if "--set" in arguments else {}
    application = find_application("Prismvale")
    if application is None:
        print("Prismvale did not appear on the accessibility bus", file=sys.stderr)
        return 3
    nodes = list(walk(application))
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
