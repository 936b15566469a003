#!/usr/bin/env bash
# Times the Windows build's start under Wine, each program up to its first painted window: the program with no
# file beside an empty Qt window of the same build, in paired rounds (each round runs both, in turns first), with
# Qt's windows platform on an Xvfb of its own. Wine's server is started once before the rounds and kept, so
# Wine's own start costs both sides alike.
#
#   bench/wine-start.sh WINDOWS_BUILD ROUNDS OUTPUT
#
# WINDOWS_BUILD holds bench/windows/cold_start.exe and empty_window.exe. OUTPUT gets one line a round:
# "empty_ms program_ms empty_cpu_ms program_cpu_ms", wall-clock time and the programs' processor time. Needs wine, xvfb-run and the prefix scripts/wine-env makes in WINDOWS_BUILD.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
rounds=$2
output=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/prismvale-wine-start.XXXXXX")

# The program starts from a folder of its own with no Options.ini and no UTEngine.ini: the start with no file.
mkdir -p "$work/program"
cp "$build/bench/windows/cold_start.exe" "$work/program/prismvale.exe"
cp "$build/bench/windows/empty_window.exe" "$work/empty_window.exe"

unset DISPLAY WAYLAND_DISPLAY
# shellcheck source=scripts/wine-env
source "$root/scripts/wine-env" "$build"
trap 'wine_env_stop; rm -rf "$work"' EXIT
# wine-env starts Wine's server and desktop with no display, where a window cannot be made: they start again on
# the Xvfb below.
wine_env_stop
wineserver --wait
# Qt's windows platform, drawing through Wine's X11 driver, not offscreen.
unset WINEQT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -s "$work" "$rounds" >"$output" <<'ROUNDS'
set -euo pipefail
work=$1 rounds=$2
cd "$work"
# One run of a Windows program, from the start of wine to its end: "wall_ms cpu_ms", the processor time of the
# program's own process (Wine's server and desktop run apart and are not counted). A run that never ends fails
# the rounds instead of waiting for ever.
run_ms() {
  local times wall user system
  times=$({ TIMEFORMAT='%R %U %S'; time timeout 30 wine "$1" </dev/null >/dev/null 2>&1; } 2>&1) || {
    echo "wine-start: $1 did not end by itself after its first paint" >&2
    return 1
  }
  read -r wall user system <<<"$times"
  awk -v w="$wall" -v u="$user" -v s="$system" 'BEGIN { printf "%d %d\n", w * 1000, (u + s) * 1000 }'
}
# Now and then a window Wine shows never gets its first paint: that run is given up and made again once, so one
# hiccup of Wine's does not lose the rounds. A second failure in a row does.
run_again_once_ms() {
  run_ms "$1" 2>/dev/null || { echo "wine-start: $1 did not end by itself; run again" >&2; run_ms "$1"; }
}
# Wine's server, kept for all the runs, and its first program on this display, which starts Wine's desktop on
# it; then one run of each before the rounds: the first start of a program reads its pages from the disk.
wineserver --persistent </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
for exe in empty_window.exe program/prismvale.exe; do
  run_again_once_ms "$exe" >/dev/null
done
for ((i = 0; i < rounds; i++)); do
  if ((i % 2)); then
    program=$(run_again_once_ms program/prismvale.exe)
    empty=$(run_again_once_ms empty_window.exe)
  else
    empty=$(run_again_once_ms empty_window.exe)
    program=$(run_again_once_ms program/prismvale.exe)
  fi
  read -r empty_wall empty_cpu <<<"$empty"
  read -r program_wall program_cpu <<<"$program"
  echo "$empty_wall $program_wall $empty_cpu $program_cpu"
done
ROUNDS
