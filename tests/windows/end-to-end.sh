#!/usr/bin/env bash
# The real prismvale.exe under Wine, with the windows platform on a Wine desktop on its own Xvfb: with an
# Options.ini beside it that remembers a game folder, the window opens with that folder's UTEngine.ini, and a
# click on Save writes the backup into Backup\ beside the exe and the edited file with CR LF lines.
#
#   end-to-end.sh [--in-place] PRISMVALE.EXE [SCREENSHOT.png]
#
# The exe runs from a copy in a new folder; with --in-place it runs where it is (an installed copy, say), and
# Options.ini and Backup\ are made beside it there.
# Run in a shell that has sourced scripts/wine-env. With SCREENSHOT, the window is saved there before Save.
# PRISMVALE_SCALE=PERCENT runs it at that display scale of Windows' (display-scale.sh), on a larger desktop. With
# SCREENSHOT, the picture shows the Light page.
set -euo pipefail

in_place=
if [[ ${1:-} == --in-place ]]; then in_place=1; shift; fi
exe=$(realpath "$1")
shot=${2:+$(realpath -m "$2")}
percent=${PRISMVALE_SCALE:-100}
work=$(mktemp -d /tmp/prismvale-e2e.XXXXXX)
# shellcheck source=tests/windows/display-scale.sh
source "$(dirname "$0")/display-scale.sh"
trap 'display_scale_stop; rm -rf "$work" ${game_home:+"$game_home"}' EXIT
screen=1280x1024
if [[ "$percent" != 100 ]]; then
  use_display_scale "$percent"
  screen=1920x1200
fi
# PRISMVALE_SCREEN=WIDTHxHEIGHT gives the desktop another size (a screenshot of the whole frame at 200 %).
screen=${PRISMVALE_SCREEN:-$screen}
# The game's configuration folder; for a screenshot, one on drive C:, so that no test's path is in view.
if [[ -n "$shot" ]]; then
  game_home=$WINEPREFIX/drive_c/Games
  game=$game_home/Config
  game_windows='C:\Games\Config'
else
  game=$work/Game/Config
  # Drive Z: is the root of this machine.
  # shellcheck disable=SC1003 # no quote is escaped here: tr reads '\\' as one backslash
  game_windows="Z:$(printf '%s' "$game" | tr / '\\')"
fi
mkdir -p "$game"
if [[ -n $in_place ]]; then
  folder=$(dirname "$exe")
else
  folder=$work/Prismvale
  mkdir "$folder"
  cp "$exe" "$folder/prismvale.exe"
fi

# A made-up engine ini with LF line ends and no final one; UseVsync is missing, so the message pane has a line.
# Switches stored as True are read and written back as TRUE, so the saved file shows the document was loaded.
cat >"$game/UTEngine.ini" <<'INI'
[Paths.Store]
TidyAfterDays=30
AlbumDir=..\Pics

[PictureOptions]
StaticDecals=True
DynamicDecals=True
OnlyStreamInTextures=False
DynamicLights=True
DynamicShadows=True
CompositeDynamicLights=False
DirectionalLightmaps=True
MotionBlur=False
DepthOfField=False
Bloom=True
QualityBloom=False
Distortion=True
DropParticleDistortion=False
SpeedTreeLeaves=True
SpeedTreeFronds=True
LensFlares=True
FogVolumes=True
Trilinear=True
OneFrameThreadLag=True
Fullscreen=True
EnableHighPolyChars=True
bSmoothFrameRate=True
DetailMode=2
SkeletalMeshLODBias=0
ParticleLODBias=1
ShadowFilterQualityBias=1
MaxAnisotropy=4
INI
printf 'Wide=1280' >>"$game/UTEngine.ini"
# The folder as Windows names it, in the ANSI code page, CR LF.
printf '%s\\\r\n' "$game_windows" >"$folder/Options.ini"
# Every line ended with CR LF; the document also has TRUE for each switch stored as True.
expected_backup=$(awk '{ printf "%s\r\n", $0 }' "$game/UTEngine.ini" | od -An -tx1)
expected_file=$(awk '{ sub(/=True$/, "=TRUE"); printf "%s\r\n", $0 }' "$game/UTEngine.ini" | od -An -tx1)

# Qt's windows platform, not offscreen. The window opens on a Wine desktop of its own, the size of the screen:
# the prefix's default desktop was started without a display and would clip it to 1024 x 768. Wine draws the
# window's frame there as Windows does.
unset WINEQT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" bash -s "$folder" "$shot" "$screen" "$percent" "$game" <<'SCREEN'
set -euo pipefail
folder=$1 shot=$2 screen=$3 percent=$4 game=$5
# A length of the design in device pixels at the display scale.
scaled() { echo $((($1 * percent + 50) / 100)); }
cd /  # any working folder: the program finds Options.ini beside itself
wine explorer "/desktop=prismvale-e2e,$screen" "$folder/prismvale.exe" &
desktop=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  sleep 0.2
done
if [[ -z "$window" ]]; then echo "end-to-end: the window did not come up" >&2; kill "$desktop"; exit 1; fi
# On a Wine desktop the window's frame is part of it: the client area (798 x 515 scaled) sits inside the border
# and below the caption.
place() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
  top=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
}
# The window with its frame and a little of the desktop around it.
frame() { import -window root -crop "$((WIDTH + 16))x$((HEIGHT + 16))+$((left - 8))+$((top - 8))" +repage "$1"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The window is drawn whole once it stays where it is and two pictures of it are alike.
settled=$(mktemp --suffix=.png) before=
for _ in $(seq 150); do
  place
  now="$WIDTH $HEIGHT $left $top"
  frame "$settled.next.png"
  [[ "$now" == "$before" && "$(differing "$settled" "$settled.next.png")" == 0 ]] && break
  mv "$settled.next.png" "$settled"
  before=$now
  sleep 0.2
done
rm -f "$settled" "$settled.next.png"
border=$(((WIDTH - $(scaled 798)) / 2))
caption=$((HEIGHT - $(scaled 515) - border))
echo "end-to-end: window ${WIDTH}x${HEIGHT} at $left,$top; client area at $((left + border)),$((top + caption))"
if [[ -n "$shot" ]]; then
  # The Light page, whose slider's caption reads "(-1 to 1)": a click on the page's empty part gives the window
  # the keyboard, and the page key moves three pages on. The picture is taken once the page shows and is drawn
  # whole (two frames alike).
  frame "$shot.texture.png"
  xdotool mousemove --window "$window" $((border + $(scaled 220))) $((caption + $(scaled 400))) click 1
  xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
  frame "$shot"
  for _ in $(seq 100); do
    [[ "$(differing "$shot" "$shot.texture.png")" != 0 ]] && break
    sleep 0.1
    frame "$shot"
  done
  for _ in $(seq 100); do
    frame "$shot.next.png"
    [[ "$(differing "$shot" "$shot.next.png")" == 0 ]] && break
    mv "$shot.next.png" "$shot"
    sleep 0.1
  done
  rm -f "$shot.texture.png" "$shot.next.png"
fi
# "Save" is 75 x 25 at 120, 456 in the client area, scaled; the click lands in its middle. Save is done once the
# backup is there and the file is no longer what it was.
cp "$game/UTEngine.ini" "$folder/before-save.ini"
xdotool mousemove --window "$window" $((border + $(scaled 157))) $((caption + $(scaled 468))) click 1
for _ in $(seq 150); do
  [[ -n "$(ls -A "$folder/Backup" 2>/dev/null)" ]] && ! cmp -s "$game/UTEngine.ini" "$folder/before-save.ini" && break
  sleep 0.2
done
rm -f "$folder/before-save.ini"
# Closed as a user closes it; the desktop ends with its last window. Either is ended if it stays.
program=$(xdotool getwindowpid "$window" 2>/dev/null) || program=
xdotool key --window "$window" alt+F4 || true
for _ in $(seq 50); do kill -0 "$desktop" 2>/dev/null || break; sleep 0.2; done
for pid in $program $desktop; do kill "$pid" 2>/dev/null || true; done
wait "$desktop" 2>/dev/null || true
SCREEN

fail() { echo "end-to-end: $*" >&2; exit 1; }
backups=("$folder/Backup/"*)
[[ ${#backups[@]} -eq 1 && -f "${backups[0]}" ]] || fail "expected one backup in Backup\\, found: $(ls -A "$folder/Backup" 2>&1)"
name=$(basename "${backups[0]}")
[[ "$name" == UTEngine.ini.-*-.ini ]] || fail "backup name $name"
[[ "$(od -An -tx1 "${backups[0]}")" == "$expected_backup" ]] || fail "the backup does not hold the file's lines with CR LF"
[[ "$(od -An -tx1 "$game/UTEngine.ini")" == "$expected_file" ]] ||
  fail "UTEngine.ini is not the edited text with CR LF lines"
echo "end-to-end: window opened with the remembered UTEngine.ini; Save wrote Backup\\$name and the file with CR LF"
