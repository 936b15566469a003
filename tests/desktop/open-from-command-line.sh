#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# `prismvale FILE` run as a user runs it, on a virtual display, with real key presses: FILE (named relative
# to the current folder) is opened instead of the remembered UTEngine.ini and its full folder is remembered;
# Ctrl+S saves it with a backup and Ctrl+Q closes the window, ending with 0. A FILE that cannot be opened brings Load's box, and the window
# then starts empty.
#   open-from-command-line.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

mkdir "$work/app" "$work/remembered" "$work/mine"
cp "$program" "$work/app/prismvale"
printf '%s/\r\n' "$work/remembered" >"$work/app/Options.ini"
printf 'Bloom=False\r\n' >"$work/remembered/UTEngine.ini"
cp "$work/remembered/UTEngine.ini" "$work/remembered.before"
printf '[PictureOptions]\nBloom=True\n' >"$work/mine/Tuning.ini"

# Presses KEYS in the window, which takes the focus first, as a click into it would give it.
press() {
  xdotool windowfocus --sync "$window" key --clearmodifiers "$1"
}
program_ended_with() {
  local status=0
  wait "$program_pid" || status=$?
  program_pid=''
  [[ $status == "$1" ]] || fail "the program ended with $status, not $1: $(cat "$work/program.log")"
}

start_virtual_display 1280x1024
# Named relative to the folder it starts in, which the next start need not share: the folder remembered is
# the full one.
start_program "$work/app/prismvale" "$work" mine/Tuning.ini
wait_for "Options.ini does not name the opened file's folder in full" \
  grep -qx "$work/mine/"$'\r' "$work/app/Options.ini"
echo "Opened mine/Tuning.ini in $work; Options.ini now names its full folder."

# Ctrl+S: the file as read (Bloom rewritten as TRUE on reading) goes over the file, its old lines into a backup.
# The key is pressed as soon as the window is up: a user's first key press counts. Saving may take a while on a
# busy machine, so the file is compared with the saved text afresh until it matches.
printf '[PictureOptions]\r\nBloom=TRUE\r\n' >"$work/saved"
press ctrl+s
wait_for "Ctrl+S did not save the opened file" cmp -s "$work/mine/Tuning.ini" "$work/saved"
backups=("$work"/app/Backup/*)
[[ ${#backups[@]} == 1 ]] || fail "expected one backup, found: ${backups[*]}"
cmp "${backups[0]}" <(printf '[PictureOptions]\r\nBloom=True\r\n') || fail "the backup is not the file as it was"
cmp "$work/remembered/UTEngine.ini" "$work/remembered.before" || fail "the remembered file was changed"
echo "Ctrl+S saved the opened file and backed it up: $(basename "${backups[0]}")."

press ctrl+q
program_ended_with 0
echo "Ctrl+Q closed the window; the program ended with 0."

# A file that cannot be opened: Load's box first, the window empty after it, Options.ini as it was.
cp "$work/app/Options.ini" "$work/options.before"
(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$work/app/prismvale" "$work/missing.ini" >"$work/program.log" 2>&1) &
program_pid=$!
box_up() {
  local candidate width
  for candidate in $(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null || true); do
    width=$(xdotool getwindowgeometry --shell "$candidate" | sed -n 's/^WIDTH=//p')
    if ((width < 700)); then window=$candidate; return 0; fi
  done
  return 1
}
wait_for "no box came up for the missing file" box_up
echo "A box came up for the missing file."
press Return
window=''
main_window_up() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null || true); do
    window=$candidate
  done
  [[ -n $window ]] && (($(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p') >= 700))
}
wait_for "the window did not open after the box" main_window_up
cmp "$work/app/Options.ini" "$work/options.before" || fail "Options.ini changed"
press ctrl+q
program_ended_with 0
echo "After the box the window opened; Options.ini is unchanged."
