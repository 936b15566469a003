#!/usr/bin/env bash
# The real prismvale.exe at 200 % on a Wine desktop of 1920 x 1080, where Wine draws the frame as Windows does:
# its laid-out place, scaled, would put the window past the screen's right and bottom edges. The frame fits
# across, so it lies wholly inside; it is 1073 pixels high (1030 of client area and the frame at 200 %), so it
# lies inside down too. Run in a shell that has sourced scripts/wine-env.
#   window-place.sh PROGRAM
set -euo pipefail

exe=$(realpath "$1")
work=$(mktemp -d /tmp/prismvale-place.XXXXXX)
# shellcheck source=tests/windows/display-scale.sh
source "$(dirname "$0")/display-scale.sh"
trap 'display_scale_stop; rm -rf "$work"' EXIT
use_display_scale 200
cp "$exe" "$work/prismvale.exe"

# Qt's windows platform, not offscreen. The window's rectangle on the Wine desktop holds its frame.
unset WINEQT_QPA_PLATFORM DISPLAY
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" bash -s "$work" <<'SCREEN'
set -euo pipefail
work=$1
cd /
wine explorer "/desktop=prismvale-place,1920x1080" "$work/prismvale.exe" &
desktop=$!
stop() {
  local program
  program=$(xdotool getwindowpid "$window" 2>/dev/null) || program=
  for pid in $program $desktop; do kill "$pid" 2>/dev/null || true; done
  wait "$desktop" 2>/dev/null || true
}
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  sleep 0.2
done
if [[ -z "$window" ]]; then echo "FAILED: the window did not come up" >&2; stop; exit 1; fi
# The window is shown at its laid-out place and moved once its border is the single one: wait (bounded) until
# its frame lies inside the screen.
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
inside=
for _ in $(seq 100); do
  read -r x y w h <<<"$(geometry)"
  if ((w > 1596 && x >= 0 && y >= 0 && x + w <= 1920 && y + h <= 1080)); then inside=1 && break; fi
  sleep 0.2
done
stop
if [[ -z $inside ]]; then
  echo "FAILED: at 200 % the frame lies at $x, $y to $((x + w)), $((y + h)), not inside 1920 x 1080" >&2
  exit 1
fi
echo "200 % on 1920 x 1080: the frame lies at $x, $y to $((x + w)), $((y + h)), inside the screen."
SCREEN
