# shellcheck shell=bash
# What the checks through the accessibility bus need before they start, sourced by each: the display tools,
# Debian's Python with the module the check reads the bus with, and a session bus of its own with a runtime
# folder of its own, where the accessibility bus keeps its socket (checks that run side by side each have their
# own). Sets python; a missing piece ends the check as skipped (77).
#   enter_accessibility_session MODULE PACKAGE "$0" "$@"

# The bindings are Debian's, built for Debian's own Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3

enter_accessibility_session() {
  local module=$1 package=$2
  shift 2
  need_display_tools Xvfb xdotool
  if ! command -v dbus-run-session >/dev/null; then
    echo "SKIPPED: dbus-run-session is missing (Debian package dbus-daemon)"
    exit 77
  fi
  if [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
    echo "SKIPPED: the accessibility bus is missing (Debian package at-spi2-core)"
    exit 77
  fi
  if ! "$python" -c "$module" 2>/dev/null; then
    echo "SKIPPED: $python cannot run '$module' (Debian package $package)"
    exit 77
  fi
  # Everything after this runs on a session bus of its own, which ends with the check.
  if [[ -z ${PRISMVALE_PRIVATE_BUS:-} ]]; then
    exec env PRISMVALE_PRIVATE_BUS=1 XDG_RUNTIME_DIR="$(mktemp -d)" dbus-run-session -- "$@"
  fi
}
