#!/usr/bin/env bash
# prismvale.exe with the windows platform on a Wine desktop on its own Xvfb, as a Windows user meets it: Load
# (Ctrl+O) opens the system's own file dialog (Wine's, as Windows' Explorer dialog on Windows), a path typed
# into it loads that file and its folder is remembered.
#
#   file-dialog.sh PRISMVALE.EXE
#
# Run in a shell that has sourced scripts/wine-env.
set -euo pipefail

exe=$(realpath "$1")
work=$(mktemp -d /tmp/prismvale-dialog.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Prismvale" "$work/Game/Config"
cp "$exe" "$work/Prismvale/prismvale.exe"
printf '[PictureOptions]\r\nBloom=True\r\n' >"$work/Game/Config/UTEngine.ini"

unset WINEQT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -s "$work" <<'SCREEN'
set -euo pipefail
work=$1
fail() { echo "file-dialog: $*" >&2; exit 1; }
# The first visible window named NAME, within 20 seconds; empty when none came up.
window_named() {
  local found=
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$found" ]] && break
    sleep 0.2
  done
  echo "$found"
}
# Ends the desktop once its last window has gone, or after ten seconds.
end_desktop() {
  for _ in $(seq 50); do kill -0 "$desktop" 2>/dev/null || break; sleep 0.2; done
  kill "$desktop" 2>/dev/null || true
  wait "$desktop" 2>/dev/null || true
}
cd /

wine explorer /desktop=prismvale-dialog,1280x1024 "$work/Prismvale/prismvale.exe" &
desktop=$!
window=$(window_named '^Prismvale$')
[[ -n "$window" ]] || fail "the window did not come up"
sleep 2
# Keys as a keyboard types them (XTest), to the window that has the focus.
xdotool mousemove --window "$window" 400 30 click 1
xdotool key ctrl+o
# The dialog, an owned window, is drawn inside the Wine desktop's own X window: it is given time to come up.
sleep 4
# The file name box has the focus; the path as Windows names it (drive Z: is this machine's root).
typed="Z:$(printf '%s' "$work/Game/Config/UTEngine.ini" | tr / '\\')"
xdotool type --delay 20 "$typed"
xdotool key Return
remembered="Z:$(printf '%s' "$work/Game/Config/" | tr / '\\')"$'\r'
for _ in $(seq 100); do
  [[ -f "$work/Prismvale/Options.ini" ]] && break
  sleep 0.2
done
[[ "$(cat "$work/Prismvale/Options.ini" 2>/dev/null)" == "$remembered" ]] ||
  fail "Options.ini does not remember the typed file's folder: $(od -c "$work/Prismvale/Options.ini" 2>&1)"
echo "file-dialog: the typed path $typed was loaded through the dialog and its folder remembered"
xdotool key ctrl+q || true
end_desktop

SCREEN
