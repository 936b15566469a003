#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Copy in Memo1 and a paste by another program, on a virtual display, with real key presses: Ctrl+A Ctrl+C in
# the pane, then xclip reads the clipboard as UTF-8 (UTF8_STRING) and as text/plain. The bytes must be the
# file's lines decoded from Windows-1252, joined by LF: a small file with every kind of line break and bytes
# above 0x7F, then a file of 1 MB, which the X server hands over in pieces (INCR).
#   copy-paste.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool xclip

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

mkdir "$work/app"
cp "$program" "$work/app/prismvale"

# Where Memo1 is in the window, at 100 %: a click there gives it the keyboard.
memo_x=600 memo_y=200

paste_as() {
  xclip -o -selection clipboard -t "$1"
}
clipboard_has_text() {
  paste_as UTF8_STRING >/dev/null 2>&1
}
copy_all_and_check() {  # file, expected bytes
  start_program "$work/app/prismvale" "$work" "$1"
  xdotool mousemove --window "$window" "$memo_x" "$memo_y" click 1
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+a ctrl+c
  wait_for "the clipboard got no text after Ctrl+C" clipboard_has_text
  local target
  for target in UTF8_STRING text/plain; do
    paste_as "$target" >"$work/pasted" || fail "xclip could not read the clipboard as $target"
    cmp "$work/pasted" "$2" || fail "pasted as $target: $(od -c "$work/pasted" | head -n 20)"
  done
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=''
}

start_virtual_display 1280x1024

# CR LF, a lone LF, a lone CR, an empty line and no break after the last line; the euro sign, a byte the code
# page leaves undefined (its C1 control), é, curly quotes and ÿ.
printf '[Visual]\r\nName=\x80\x81\xe9\x93q\x94\xff\nA=1\r\r\nLast=x' >"$work/small.ini"
printf '[Visual]\nName=\xe2\x82\xac\xc2\x81\xc3\xa9\xe2\x80\x9cq\xe2\x80\x9d\xc3\xbf\nA=1\n\nLast=x' >"$work/small.expected"
copy_all_and_check "$work/small.ini" "$work/small.expected"
echo "Ctrl+A Ctrl+C in Memo1 and a paste by xclip gave the small file's text, as UTF-8 with LF breaks."

# 1 MB of lines ending in CR LF, each with a byte above 0x7F.
for ((i = 0; i < 20000; i++)); do printf 'Key%05d=caf\xe9 au lait, \x80 %040d\r\n' "$i" "$i"; done >"$work/large.ini"
for ((i = 0; i < 20000; i++)); do
  ((i == 0)) || printf '\n'
  printf 'Key%05d=caf\xc3\xa9 au lait, \xe2\x82\xac %040d' "$i" "$i"
done >"$work/large.expected"
copy_all_and_check "$work/large.ini" "$work/large.expected"
echo "The same for a file of $(stat -c %s "$work/large.ini") bytes, handed over in pieces."
