#!/usr/bin/env bash
# Installs Prismvale into a new folder and uses it the way a player would: checks the folder's
# layout and its desktop entry, installs again after moving the folder, then starts the installed
# program from another working folder on a virtual display, presses Save and checks that the
# backup went into the program's own folder and the edited file was written; last, that the
# window hands the program's icon to the desktop, which shows it in the task bar.
#   test-install.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
source "$(dirname "$0")/desktop-entry.sh"
id=io.github.prismvale.Prismvale

for tool in Xvfb xdotool xprop convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (Debian packages xvfb, xdotool, x11-utils and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=''
program_pid=''
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  # A picture of the screen shows an error box, if one is up.
  if [[ -n ${DISPLAY:-} ]] && command -v import >/dev/null; then
    import -window root "$build/test-install-failure.png" 2>/dev/null && echo "Screen at the failure: $build/test-install-failure.png"
  fi
  exit 1
}

# --- The install folder ---------------------------------------------------------------------

folder="$work/first place"
"$cmake" --install "$build" --prefix "$folder" >/dev/null

expected="prismvale
share/applications/$id.desktop
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
share/prismvale/$id.desktop.in
share/prismvale/write-desktop-entry"
layout=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
[[ $layout == "$expected" ]] || fail "the install folder holds"$'\n'"$layout"$'\n'"instead of"$'\n'"$expected"
check_entry_paths "$folder/share/applications/$id.desktop" "$folder" || fail "desktop entry after the first install"

# Moving the folder leaves the entry naming the old place; installing again over it fixes that.
moved="$work/second place"
mv "$folder" "$moved"
"$cmake" --install "$build" --prefix "$moved" >/dev/null
check_entry_paths "$moved/share/applications/$id.desktop" "$moved" || fail "desktop entry after moving and installing again"
folder=$moved
echo "Install folder and desktop entry: fine."

# --- The installed program at work ----------------------------------------------------------

# A small engine ini with LF line ends and no line end after the last line; Bloom is stored as
# True, which the first reading rewrites as TRUE.
game="$work/game settings"
mkdir "$game"
original=('[Engine.GameEngine]' 'CacheSizeMegs=32' '' '[SystemSettings]' 'Bloom=True' 'Fullscreen=False')
printf '%s\n' "${original[@]:0:${#original[@]}-1}" >"$game/UTEngine.ini"
printf '%s' "${original[-1]}" >>"$game/UTEngine.ini"

# Options.ini names the folder of the file last opened, ending with a separator.
printf '%s/\r\n' "$game" >"$folder/Options.ini"
cp "$folder/Options.ini" "$work/Options.ini.before"

# Started through a link from an unrelated working folder, so neither argv[0] nor the working
# folder leads to the program's own folder.
elsewhere="$work/somewhere else"
mkdir "$elsewhere"
ln -s "$folder/prismvale" "$elsewhere/prismvale"

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
display_number=$(head -n 1 "$work/display")
[[ -n $display_number ]] || fail "Xvfb named no display"
export DISPLAY=":$display_number"

(cd "$elsewhere" && exec env QT_QPA_PLATFORM=xcb ./prismvale >"$work/program.log" 2>&1) &
program_pid=$!

# Waiting for the window, and below for the files, is bounded so that a hang fails the test
# instead of stopping it; the limits are generous and say nothing about speed.
window=''
for _ in $(seq 300); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=''
    fail "the program ended (exit status $status) before showing its window: $(cat "$work/program.log")"
  fi
  # The error box has the same title; the main window is the wide one.
  for candidate in $(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null || true); do
    width=$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | sed -n 's/^WIDTH=//p')
    if [[ -n $width ]] && ((width >= 700)); then window=$candidate; fi
  done
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || fail "no main window named Prismvale appeared: $(cat "$work/program.log")"

# No window manager runs, so the client area is the window itself; Save is the button at
# 120,456 of size 75 x 25, clicked in its middle.
xdotool mousemove --window "$window" 157 468 click 1

# Save writes the backup first and the file after it, so once the file is as expected the
# backup is complete too.
printf '%s\r\n' "${original[@]}" >"$work/expected-backup"
edited=("${original[@]}")
edited[4]='Bloom=TRUE'
printf '%s\r\n' "${edited[@]}" >"$work/expected-file"
for _ in $(seq 300); do
  cmp -s "$game/UTEngine.ini" "$work/expected-file" && break
  sleep 0.1
done

backups=()
if [[ -d $folder/Backup ]]; then
  mapfile -t backups < <(find "$folder/Backup" -mindepth 1)
fi
[[ ${#backups[@]} -gt 0 ]] || fail "Save wrote no backup into '$folder/Backup': $(cat "$work/program.log")"
[[ ${#backups[@]} == 1 ]] || fail "one Save left ${#backups[@]} entries in Backup: ${backups[*]}"
backup=${backups[0]}
name=$(basename "$backup")
[[ -f $backup && $name == UTEngine.ini.-*' '*-.ini ]] || fail "the backup is named '$name'"
echo "Backup written: Backup/$name"

# The backup holds the file as it was on disk, each line now ending with CR LF; the edited file
# holds the same lines with Bloom rewritten.
cmp "$backup" "$work/expected-backup" || fail "the backup is not the file's lines with CR LF: $(od -c "$backup")"
cmp "$game/UTEngine.ini" "$work/expected-file" || fail "the saved file is not as expected: $(od -c "$game/UTEngine.ini")"

cmp "$folder/Options.ini" "$work/Options.ini.before" || fail "Save changed Options.ini"
leftovers=$(find "$elsewhere" -mindepth 1 ! -name prismvale)
[[ -z $leftovers ]] || fail "the program wrote into its working folder: $leftovers"

echo "The installed program found its Options.ini and wrote its backup beside itself."

# The window's icon as the desktop reads it: width, height, then one ARGB number per pixel, which
# must be the pixels of the 32 x 32 icon, all opaque.
shown=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON)
drawn=$(convert "$folder/share/icons/hicolor/32x32/apps/$id.png" -depth 8 rgb:- | od -A n -v -t u1 |
  awk '{ for (i = 1; i <= NF; i++) byte[n++] = $i }
       END { for (i = 0; i < n; i += 3) printf "%s%.0f", (i ? ", " : ""), 4278190080 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }')
[[ $shown == "_NET_WM_ICON=32, 32, $drawn" ]] || fail "the window does not show the 32 x 32 icon; it has ${shown:0:80}"
echo "The window shows the program's icon."
