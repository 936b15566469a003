#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Copying all of a file and another program pasting it, on a virtual display: the program opens FILE, and each
# round presses Ctrl+A Ctrl+C in Memo1 and times until xclip has read the whole clipboard as UTF-8, with the
# program's peak memory above its resident memory with the file loaded, before the first copy (the peak is
# reset before each round, through /proc/PID/clear_refs). Its yardstick, in the same round: the plain conversion of the file's bytes to UTF-8
# once (iconv), handed to the clipboard by xclip and read back by another xclip. Every paste is compared with
# the file's text as the pane shows it. Prints one line per round:
#   ours_ms yardstick_ms added_bytes pasted_bytes
#   copy-all.sh PROGRAM FILE ROUNDS
set -euo pipefail

program=$1 file=$2 rounds=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool xclip iconv

work=$(mktemp -d)
screenshot=$work/failure.png
server_pid=''
stop() {
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null || true; fi
  stop_virtual_display
  rm -rf "$work"
}
trap stop EXIT

# The text the pane shows: the generated files end every line with CR LF, which the pane's lines hold as
# breaks; its copy joins the lines with LF, with none after the last.
iconv -f CP1252 -t UTF-8 "$file" | perl -pe 's/\r\n/\n/' | head -c -1 >"$work/expected"

# The reading rewrites the switches stored as True as TRUE: the paste is the file's text but for that case.
same_text() {
  cmp -s <(tr '[:upper:]' '[:lower:]' <"$1") <(tr '[:upper:]' '[:lower:]' <"$2")
}
now_ns() { date +%s%N; }
# The program offers text/plain among its forms, xclip only UTF8_STRING.
owner_is() {
  local targets
  targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null) || return 1
  if grep -qx text/plain <<<"$targets"; then [[ $1 == program ]]; else [[ $1 != program ]]; fi
}
wait_owner() {
  local tries
  for ((tries = 0; tries < 100000; tries++)); do owner_is "$1" && return 0; done
  fail "the clipboard did not go to $1"
}
paste() { xclip -o -selection clipboard -t UTF8_STRING >"$work/pasted"; }
field_kb() { awk -v want="$1:" '$1 == want { print $2 * 1024 }' "/proc/$program_pid/status"; }

start_virtual_display 1280x1024
mkdir "$work/app"
cp "$program" "$work/app/prismvale"
start_program "$work/app/prismvale" "$work" "$file"
# Memo1 takes the keyboard from a click into it (its place in the window at 100 %).
xdotool mousemove --window "$window" 600 200 click 1
sleep 1
loaded=$(field_kb VmRSS)

# Each sets ours_us and added, or yard_us.
ours() {
  local start
  echo 5 >"/proc/$program_pid/clear_refs"
  start=$(now_ns)
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+a ctrl+c
  wait_owner program
  paste
  ours_us=$((($(now_ns) - start) / 1000))
  added=$(($(field_kb VmHWM) - loaded))
  same_text "$work/pasted" "$work/expected" || fail "the paste differs from the file's text"
}
yardstick() {
  local start
  start=$(now_ns)
  iconv -f CP1252 -t UTF-8 "$file" >"$work/converted"
  xclip -quiet -i -selection clipboard -t UTF8_STRING <"$work/converted" >/dev/null 2>&1 &
  server_pid=$!
  wait_owner xclip
  paste
  yard_us=$((($(now_ns) - start) / 1000))
  cmp -s "$work/pasted" "$work/converted" || fail "the yardstick's paste differs from its conversion"
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=''
}

for ((round = 0; round < rounds; round++)); do
  ours
  yardstick
  echo "$(awk "BEGIN { print $ours_us / 1000, $yard_us / 1000 }") $added $(stat -c %s "$work/expected")"
done
