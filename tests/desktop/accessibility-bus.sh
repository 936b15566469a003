#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# A screen reader's view of the window, through the real accessibility bus (AT-SPI) on a private session
# bus: every slider tells the value its file holds (the anisotropy slider 4, not its position 3), a
# disabled control says that its key is missing or defective, and a value set through the bus lands on a
# level.
#   accessibility-bus.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool
# The bindings are Debian's, built for Debian's own Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null; then
  echo "SKIPPED: dbus-run-session is missing (Debian package dbus-daemon)"
  exit 77
fi
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
  echo "SKIPPED: the accessibility bus is missing (Debian package at-spi2-core)"
  exit 77
fi
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIPPED: $python cannot import pyatspi (Debian package python3-pyatspi)"
  exit 77
fi

# Everything below runs on a session bus of its own, which ends with it.
if [[ -z ${PRISMVALE_PRIVATE_BUS:-} ]]; then
  exec env PRISMVALE_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

# The program in a folder of its own, where Options.ini names the game folder: the start-up load reads
# the file, in which Bloom is missing and UseVsync holds no switch value.
mkdir "$work/app" "$work/game"
cp "$program" "$work/app/prismvale"
printf '%s/\r\n' "$work/game" >"$work/app/Options.ini"
printf '%s\r\n' '[SystemSettings]' 'DetailMode=1' 'SkeletalMeshLODBias=1' 'MaxAnisotropy=4' \
  'ShadowFilterQualityBias=-1' 'ParticleLODBias=2000000000' 'UseVsync=maybe' 'StaticDecals=True' \
  >"$work/game/UTEngine.ini"

start_virtual_display 1280x1024
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$work/app/prismvale" "$work"

read_bus() {
  timeout 120 "$python" "$here/read-accessibility-bus.py" "$@" 2>"$work/reader.log" |
    grep -e '^slider|' -e '|Bloom|' -e '|VSynch|' || true
}
check() {
  local what=$1 expected=$2 found=$3
  if [[ $found != "$expected" ]]; then
    echo "$what: the bus says"
    echo "$found"
    echo "but should say"
    echo "$expected"
    echo "reader: $(cat "$work/reader.log")"
    fail "$what"
  fi
}

missing="Cannot be changed: the key %s was not found in the file or its value is defective."
# shellcheck disable=SC2059  # the description is the format
expected="slider|DetailMode (0 to 2)|1|0|2
slider|SkeletalMeshLODBias (Best to whorst)|1|0|1
slider|Anisotrop Filtering (0 to 16)|4|0|16
disabled|check box|VSynch|$(printf "$missing" UseVsync)
slider|ShadowFilterQualityBias (-1 to 1)|-1|-1|1
disabled|check box|Bloom|$(printf "$missing" Bloom)
slider|ParticleLODBias (best to whorst)|2000000000|0|2147483647"
found=$(read_bus)
check "values and descriptions" "$expected" "$found"
printf '%s\n' "$found"

# 5 lies between the levels 4 and 8: set upwards from 4, it is 8.
found=$(read_bus --set "Anisotrop Filtering (0 to 16)=5" | grep Anisotrop)
check "the anisotropy value set through the bus" "slider|Anisotrop Filtering (0 to 16)|8|0|16" "$found"
echo "Set to 5 through the bus: $found"
