#!/usr/bin/env bash
# One Save of a generated file, timed from outside, for bench/referee.sh's rounds. Prints the milliseconds to the
# file taking its new place first, then the rest of the yardstick's line.
#
#   referee-save.sh program YARDSTICKS PROGRAM FILE EXPECTED WORK
#     The program from a folder of its own whose Options.ini names a folder holding a copy of FILE as UTEngine.ini,
#     shown on the display (first_paint -k); click_and_wait turns to the Effects page, unticks Bloom and clicks
#     Save, timing from the button's release to the new UTEngine.ini. The saved file must be EXPECTED byte for
#     byte and the one backup FILE; anything else fails the round.
#   referee-save.sh plain YARDSTICKS FILE WORK
#     plain_save on a copy of FILE: the same system calls and syncs, the new text held in memory beforehand.
set -euo pipefail

side=$1 yardsticks=$2

if [[ $side == plain ]]; then
  file=$3 work=$4
  rm -rf "$work" && mkdir -p "$work/Backup"
  cp "$file" "$work/UTEngine.ini"
  "$yardsticks/plain_save" "$work/UTEngine.ini" "$work/Backup"
  rm -rf "$work"
  exit 0
fi

program=$3 file=$4 expected=$5 work=$6
rm -rf "$work" && mkdir -p "$work/game"
cp "$program" "$work/prismvale"
cp "$file" "$work/game/UTEngine.ini"
printf '%s/\r\n' "$work/game" >"$work/Options.ini"
fail() {
  echo "referee-save: $*" >&2
  exit 1
}

# first_paint -k: "first_paint_ms mapped_ms VmHWM_kB VmRSS_kB window pid dark samples", the program left running.
read -r _ _ _ _ window pid _ < <("$yardsticks/first_paint" -k -- "$work/prismvale") || true
[[ $pid =~ ^[1-9][0-9]*$ ]] || fail "the program showed no window"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# The Effects page is the last: Ctrl+PageUp turns to it from the first. Bloom's box is at (8, 56) on the page, the
# page 16 pixels down in the window below its tab bar; Save at (120, 456), 75 by 25 (pixels at 96 dpi).
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+Prior
tabs_height=${PRISMVALE_REFEREE_TAB_BAR:-24}
read -r ms added before < <("$yardsticks/click_and_wait" "$window" "$pid" "$work/game" UTEngine.ini \
  $((8 + 1 + 8 + 7)) $((16 + tabs_height + 56 + 8)) $((120 + 37)) $((456 + 12))) || true
[[ -n ${ms:-} ]] || fail "click_and_wait timed nothing"
[[ $ms != -1 ]] || fail "the file was not saved within a minute of the click"
cmp -s "$work/game/UTEngine.ini" "$expected" || fail "the saved file differs from the expected bytes"
backups=("$work"/Backup/*)
if ((${#backups[@]} != 1)) || ! cmp -s "${backups[0]}" "$file"; then fail "the backup is not the file as it was"; fi
echo "$ms $added $before"
