#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The start under Wine timed from outside, for bench/referee.sh: prismvale.exe with no file beside the yardstick's
# empty window built with the same static Qt, compiler and flags, each to its first paint (first_paint) through
# Wine's X11 driver on an Xvfb with no window manager, paired round by round (paired_rounds.py). Wine's server is
# started once on that display before the rounds and kept, so Wine's own start costs both sides alike.
#
#   bench/referee-wine.sh WINDOWS_BUILD YARDSTICKS SOURCES ROUNDS OUTPUT
#
# WINDOWS_BUILD holds prismvale.exe and bench/windows/yardstick_empty_window.exe; YARDSTICKS the built first_paint;
# SOURCES the yardsticks' own folder, with paired_rounds.py. Writes OUTPUT.json.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
yardsticks=$(cd "$2" && pwd) sources=$3 rounds=$4 output=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/prismvale-referee-wine.XXXXXX")

# The program from a folder of its own with no Options.ini and no UTEngine.ini: the start with no file.
mkdir -p "$work/program"
cp "$build/prismvale.exe" "$work/program/prismvale.exe"
cp "$build/bench/windows/yardstick_empty_window.exe" "$work/empty_window.exe"

unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=../scripts/wine-env
source "$here/../scripts/wine-env" "$build"
# shellcheck disable=SC2034  # virtual-display.sh leaves a picture of a failure there
screenshot=$work/failure.png
# shellcheck source=../packaging/tests/virtual-display.sh
source "$here/../packaging/tests/virtual-display.sh"
trap 'wine_env_stop; stop_virtual_display; rm -rf "$work"' EXIT
# wine-env starts Wine's server and desktop with no display, where a window cannot be made: they start again on
# the Xvfb below.
wine_env_stop
wineserver --wait
# Qt's windows platform, drawing through Wine's X11 driver, not offscreen.
unset WINEQT_QPA_PLATFORM

start_virtual_display 1280x1024
wineserver --persistent </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
cd "$work"
# One run of each first: the first start of a program reads its pages from the disk.
paint="$yardsticks/first_paint -t 30000 --"
for exe in empty_window.exe program/prismvale.exe; do $paint wine "$exe" >/dev/null 2>&1 || true; done
python3 "$sources/paired_rounds.py" "$output" "$rounds" \
  "wine-empty=$paint wine empty_window.exe" "wine-none=$paint wine program/prismvale.exe" >"$output.txt"
