#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Starts an installed Prismvale on a virtual display and checks its window as the desktop sees
# it: the window class, by which the desktop ties the window to the desktop entry, and the
# program's 32 x 32 icon, which the desktop shows for the window and in the task bar.
#   check-desktop-window.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
source "$(dirname "$0")/virtual-display.sh"
need_display_tools Xvfb xdotool xprop convert

work=$(mktemp -d)
screenshot=$build/check-desktop-window-failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

# Installed afresh, so that no Options.ini of an earlier run is beside the program.
folder=$work/prismvale
"$cmake" --install "$build" --prefix "$folder" >/dev/null
start_virtual_display
start_program "$folder/prismvale" "$work"

wanted=$(sed -n 's/^StartupWMClass=//p' "$folder/share/applications/io.github.prismvale.Prismvale.desktop")
class=$(xprop -id "$window" -notype WM_CLASS)
[[ -n $wanted && $class == *", \"$wanted\"" ]] ||
  fail "the window's class ($class) is not the desktop entry's StartupWMClass ($wanted)"
echo "The window's class matches the desktop entry."

# The icon as the desktop reads it: width, height, then one ARGB number per pixel, which must
# be the pixels of the 32 x 32 icon, all opaque.
shown=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON)
drawn=$(convert "$folder/share/icons/hicolor/32x32/apps/io.github.prismvale.Prismvale.png" -depth 8 rgb:- |
  od -A n -v -t u1 |
  awk '{ for (i = 1; i <= NF; i++) byte[n++] = $i }
       END { for (i = 0; i < n; i += 3) printf "%s%.0f", (i ? ", " : ""), 4278190080 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }')
[[ $shown == "_NET_WM_ICON=32, 32, $drawn" ]] || fail "the window does not show the 32 x 32 icon; it has ${shown:0:80}"
echo "The window shows the program's icon."
