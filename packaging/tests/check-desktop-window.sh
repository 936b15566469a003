#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Starts an installed Prismvale on a virtual display and checks its window as the desktop sees
# it: the window class, by which the desktop ties the window to the desktop entry, and the
# program's icons, which the desktop shows for the window and in the task bar.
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
start_virtual_display 1280x1024
start_program "$folder/bin/prismvale" "$work"

wanted=$(sed -n 's/^StartupWMClass=//p' "$folder/share/applications/io.github.prismvale.prismvale.desktop")
class=$(xprop -id "$window" -notype WM_CLASS)
[[ -n $wanted && $class == *", \"$wanted\"" ]] ||
  fail "the window's class ($class) is not the desktop entry's StartupWMClass ($wanted)"
echo "The window's class matches the desktop entry."

# The icons as the desktop reads them: for each, width, height, then one ARGB number per pixel. Each
# must be the pixels of the installed icon of that size, all opaque, and every size must be there.
# (xprop reads at most 250,000 bytes of a property unless told otherwise; all seven take 360,760.) The program
# gives its icon once the window has painted, so the desktop may see the window a moment before it.
has_icon() { xprop -len 16 -id "$window" -notype -f _NET_WM_ICON 32c '=$0\n' _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON=[0-9]'; }
wait_for "the window shows no icon" has_icon
read -r -a shown <<<"$(xprop -len 4000000 -id "$window" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON |
  sed 's/^_NET_WM_ICON=//' | tr -d ,)"
pixels_of() {
  convert "$1" -depth 8 rgb:- | od -A n -v -t u1 |
    awk '{ for (i = 1; i <= NF; i++) byte[n++] = $i }
         END { for (i = 0; i < n; i += 3) printf "%s%.0f", (i ? " " : ""), 4278190080 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }'
}
sizes=()
at=0
while ((at < ${#shown[@]})); do
  width=${shown[at]} height=${shown[at + 1]}
  [[ $width == "$height" ]] || fail "the window shows an icon of $width x $height"
  icon=$folder/share/icons/hicolor/${width}x$height/apps/io.github.prismvale.prismvale.png
  [[ -f $icon ]] || fail "the window shows an icon of $width x $height, a size that is not installed"
  [[ "${shown[*]:at+2:width*height}" == "$(pixels_of "$icon")" ]] || fail "the window's $width x $height icon is not the installed one"
  sizes+=("$width")
  at=$((at + 2 + width * height))
done
[[ $(printf '%s\n' "${sizes[@]}" | sort -n | tr '\n' ' ') == "16 24 32 48 64 128 256 " ]] ||
  fail "the window shows icons of the sizes ${sizes[*]}, not 16 to 256"
echo "The window shows the program's icon at every size: ${sizes[*]}."
