#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The window's place under a window manager (openbox), which gives it a title bar and a border: on a
# 1920 x 1080 screen the client area stands at its laid-out place, 339, 341; on a 1366 x 768 screen,
# where that place would put Load, Save and the status bar below the screen's edge, the window moves up
# until its frame fits, with its size unchanged. At 150 % (QT_SCALE_FACTOR=1.5) the frame the window manager
# draws in the screen's pixels lies wholly inside a 1920 x 1080 screen, and inside one of 1081 lines, whose
# height Qt rounds to 721 of its own pixels.
#   window-place.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
need_display_tools Xvfb xdotool xwininfo xprop
if ! command -v openbox >/dev/null; then
  echo "SKIPPED: openbox is missing (Debian package openbox)"
  exit 77
fi

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
mkdir "$work/app"
cp "$program" "$work/app/prismvale"

# The client area's left, top, width and height on the screen.
client_geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
# The frame's left, right, top and bottom widths, once the window manager has framed the window.
frame_extents() {
  xprop -id "$window" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,
}

# Starts the program on a fresh screen of SIZE with openbox, and waits until the window is framed and
# its frame lies on the screen (bounded: a window that never gets there fails below).
run_on_screen() {
  local size=$1 width=${1%x*} height=${1#*x} _
  start_virtual_display "$size"
  start_window_manager
  QT_SCALE_FACTOR=${scale:-1} start_program "$work/app/prismvale" "$work"
  for _ in $(seq 100); do
    read -r left right top bottom <<<"$(frame_extents)"
    if [[ -n ${bottom:-} ]]; then
      read -r x y w h <<<"$(client_geometry)"
      ((x - left >= 0 && y - top >= 0 && x + w + right <= width && y + h + bottom <= height)) && return 0
    fi
    sleep 0.1
  done
}

# Whether the button at LEFT, TOP (75 x 25, within the client area) lies wholly on a WIDTH x HEIGHT screen.
button_on_screen() {
  local bx=$((x + $1)) by=$((y + $2))
  ((bx >= 0 && by >= 0 && bx + 75 <= $3 && by + 25 <= $4))
}

screenshot=$work/large-screen.png
run_on_screen 1920x1080
read -r x y w h <<<"$(client_geometry)"
[[ "$x $y $w $h" == "339 341 798 515" ]] || fail "on 1920 x 1080 the client area is at $x, $y, $w x $h, not 339, 341, 798 x 515"
echo "1920 x 1080: the client area is at 339, 341 as laid out (frame: $(frame_extents))."
stop_virtual_display

screenshot=$work/small-screen.png
run_on_screen 1366x768
read -r x y w h <<<"$(client_geometry)"
read -r left right top bottom <<<"$(frame_extents)"
[[ "$w $h" == "798 515" ]] || fail "on 1366 x 768 the window was resized to $w x $h"
button_on_screen 8 456 1366 768 || fail "Load is not wholly on the 1366 x 768 screen: client area at $x, $y"
button_on_screen 120 456 1366 768 || fail "Save is not wholly on the 1366 x 768 screen: client area at $x, $y"
((y + 515 + bottom == 768)) || fail "the window moved further than it had to: its frame ends at $((y + 515 + bottom)), not 768"
((x == 339)) || fail "the window moved sideways, to $x, although it fits across"
echo "1366 x 768: the client area moved up to $x, $y; Load, Save and the status bar are on the screen."
stop_virtual_display

# At 150 % the client area is 1197 x 773 pixels; the frame, drawn by the window manager in the screen's pixels, is
# no multiple of Qt's. The window moves up until the frame fits, not a pixel past the screen's bottom edge.
for size in 1920x1080 1920x1081; do
  screenshot=$work/scaled-$size.png
  scale=1.5 run_on_screen "$size"
  read -r x y w h <<<"$(client_geometry)"
  read -r left right top bottom <<<"$(frame_extents)"
  [[ "$w $h" == "1197 773" ]] || fail "at 150 % the client area is $w x $h, not 1197 x 773"
  ((x - left >= 0 && y - top >= 0 && x + w + right <= ${size%x*} && y + h + bottom <= ${size#*x})) ||
    fail "at 150 % the frame lies at $((x - left)), $((y - top)) to $((x + w + right)), $((y + h + bottom)), not inside $size"
  echo "150 % on $size: the frame lies at $((x - left)), $((y - top)) to $((x + w + right)), $((y + h + bottom)), inside the screen."
  stop_virtual_display
done
