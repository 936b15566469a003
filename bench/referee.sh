#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The judged rows of scripts/bench, measured from outside with the plain programs of ../shared/yardsticks beside the
# project: the start to the first paint on an Xvfb with no window manager (first_paint), the program beside the
# yardstick's empty window and a fresh process's plain read; Save through the real window (click_and_wait) beside
# plain_save; every pair taken within one round (paired_rounds.py). Prints the rows; where the project has no
# ../shared (a user's clone), says so and prints none.
#
#   bench/referee.sh BUILD WORK ROUNDS [WINDOWS_BUILD]
#
# BUILD is the Release build holding prismvale (its compiler flags build the empty window too); WORK holds the
# generated files (NAME.ini, NAME.expected; 10MB, 100MB, short100MB (22-byte lines) and 5Mempty, which has no
# NAME.expected). WINDOWS_BUILD, where
# given, holds the Windows Release build of prismvale.exe and the yardstick's empty window (bench/windows), timed under
# Wine (bench/referee-wine.sh). The rounds' raw output stays in WORK/referee-*.json.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "$1" && pwd) work=$2 rounds=$3 windows_build=${4:-}
sources=$root/../shared/yardsticks
say() { echo "referee: $*" >&2; }

if [[ ! -f $sources/build ]]; then
  echo "  (no ../shared/yardsticks beside the project: the rows judged from outside are skipped)"
  exit 0
fi

yardsticks=$build/yardsticks
flags=$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:STRING=//p' "$build/CMakeCache.txt")
say "building the yardsticks into $yardsticks with the program's Release flags ($flags)"
if ! CXXFLAGS=$flags bash "$sources/build" "$yardsticks" >"$build/referee-build.log" 2>&1; then
  tail -n 20 "$build/referee-build.log" >&2
  say "the yardsticks did not build; the whole log is $build/referee-build.log"
  exit 1
fi

# The display: an Xvfb with no window manager, as first_paint needs.
# shellcheck disable=SC2034  # virtual-display.sh leaves a picture of a failure there
screenshot=$work/referee-failure.png
source "$here/../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool
trap stop_virtual_display EXIT
start_virtual_display 1280x1024
export QT_QPA_PLATFORM=xcb

# The program from a folder of its own whose Options.ini names a folder holding the file as UTEngine.ini, so its
# own start sequence loads the file before the first paint; "none" starts with no file.
start_folder() {
  local dir=$work/referee-start-$1
  mkdir -p "$dir/game"
  cp "$build/prismvale" "$dir/prismvale"
  if [[ $1 != none ]]; then
    ln -f "$work/$1.ini" "$dir/game/UTEngine.ini"
    printf '%s/\r\n' "$dir/game" >"$dir/Options.ini"
  fi
  echo "$dir/prismvale"
}
paint="$yardsticks/first_paint --"
say "the start to the first paint, paired, $rounds rounds"
python3 "$sources/paired_rounds.py" "$work/referee-start" "$rounds" \
  "empty=$paint $yardsticks/empty_window" \
  "none=$paint $(start_folder none)" \
  "10MB=$paint $(start_folder 10MB)" \
  "100MB=$paint $(start_folder 100MB)" \
  "short100MB=$paint $(start_folder short100MB)" \
  "5Mempty=$paint $(start_folder 5Mempty)" \
  "read100MB=$yardsticks/first_paint -e -- $yardsticks/plain_read $work/100MB.ini" \
  "readshort100MB=$yardsticks/first_paint -e -- $yardsticks/plain_read $work/short100MB.ini" \
  "read5Mempty=$yardsticks/first_paint -e -- $yardsticks/plain_read $work/5Mempty.ini" >"$work/referee-start.txt"

save_rounds=$(((rounds + 1) / 2))
say "Save through the window beside plain_save, paired, $save_rounds rounds"
save_side() {  # program|plain, size
  if [[ $1 == program ]]; then
    echo "bash $root/bench/referee-save.sh program $yardsticks $build/prismvale $work/$2.ini $work/$2.expected $work/referee-save"
  else
    echo "bash $root/bench/referee-save.sh plain $yardsticks $work/$2.ini $work/referee-save"
  fi
}
python3 "$sources/paired_rounds.py" "$work/referee-save" "$save_rounds" \
  "save10MB=$(save_side program 10MB)" "plain10MB=$(save_side plain 10MB)" \
  "save100MB=$(save_side program 100MB)" "plain100MB=$(save_side plain 100MB)" >"$work/referee-save.txt"

printf '%-42s %24s %24s %24s   %-24s %s\n' "Judged from outside (ms, ratio)" "ours" "yardstick" "ratio, paired" "Goal" ""
python3 "$root/bench/referee_ratios.py" "$work/referee-start.json" \
  "  start, no file / empty window|none|empty|1.35" \
  "  start, 10 MB / empty window|10MB|empty|2" \
  "  start, 100 MB / (plain read + empty)|100MB|read100MB+empty|2" \
  "  start, 100 MB short lines / (read+empty)|short100MB|readshort100MB+empty|2" \
  "  start, 5M empty lines / (read + empty)|5Mempty|read5Mempty+empty|3"
python3 "$root/bench/referee_ratios.py" "$work/referee-save.json" \
  "  Save with backup, 10 MB / plain_save|save10MB|plain10MB|1.3" \
  "  Save with backup, 100 MB / plain_save|save100MB|plain100MB|1.3"

if [[ -n $windows_build ]]; then
  say "the start under Wine to the first paint, paired, $rounds rounds"
  bash "$here/referee-wine.sh" "$windows_build" "$yardsticks" "$sources" "$rounds" "$work/referee-wine"
  python3 "$root/bench/referee_ratios.py" "$work/referee-wine.json" \
    "  start under Wine, no file / empty window|wine-none|wine-empty|1.15"
fi
