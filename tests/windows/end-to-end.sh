#!/usr/bin/env bash
# The real prismvale.exe under Wine, with the windows platform on a Wine desktop on its own Xvfb: with an
# Options.ini beside it that remembers a game folder, the window opens with that folder's UTEngine.ini, and a
# click on Save writes the backup into Backup\ beside the exe and the edited file with CR LF lines.
#
#   end-to-end.sh PRISMVALE.EXE [SCREENSHOT.png]
#
# Run in a shell that has sourced scripts/wine-env. With SCREENSHOT, the window is saved there before Save.
set -euo pipefail

exe=$(realpath "$1")
shot=${2:+$(realpath -m "$2")}
work=$(mktemp -d /tmp/prismvale-e2e.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Prismvale" "$work/Game/Config"
cp "$exe" "$work/Prismvale/prismvale.exe"

# A made-up engine ini with LF line ends and no final one; UseVsync is missing, so the message pane has a line.
# Switches stored as True are read and written back as TRUE, so the saved file shows the document was loaded.
cat >"$work/Game/Config/UTEngine.ini" <<'INI'
[Core.System]
PurgeCacheDays=30
SavePath=..\Save

[SystemSettings]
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
printf 'ResX=1280' >>"$work/Game/Config/UTEngine.ini"
# The folder as Windows names it (drive Z: is the root of this machine), in the ANSI code page, CR LF.
# shellcheck disable=SC1003 # no quote is escaped here: tr reads '\\' as one backslash
printf 'Z:%s\\\r\n' "$(printf '%s' "$work/Game/Config" | tr / '\\')" >"$work/Prismvale/Options.ini"
# Every line ended with CR LF; the document also has TRUE for each switch stored as True.
expected_backup=$(awk '{ printf "%s\r\n", $0 }' "$work/Game/Config/UTEngine.ini" | od -An -tx1)
expected_file=$(awk '{ sub(/=True$/, "=TRUE"); printf "%s\r\n", $0 }' "$work/Game/Config/UTEngine.ini" | od -An -tx1)

# Qt's windows platform, not offscreen. The window opens on a Wine desktop of its own, the size of the screen:
# the prefix's default desktop was started without a display and would clip it to 1024 x 768. Wine draws the
# window's frame there as Windows does.
unset WINEQT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -s "$work" "$shot" <<'SCREEN'
set -euo pipefail
work=$1 shot=$2
cd /  # any working folder: the program finds Options.ini beside itself
wine explorer /desktop=prismvale-e2e,1280x1024 "$work/Prismvale/prismvale.exe" &
desktop=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  sleep 0.2
done
if [[ -z "$window" ]]; then echo "end-to-end: the window did not come up" >&2; kill "$desktop"; exit 1; fi
sleep 3  # drawn whole
# On a Wine desktop the window's frame is part of it: the client area (798 x 515) sits inside the border and
# below the caption.
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
border=$(((WIDTH - 798) / 2))
caption=$((HEIGHT - 515 - border))
echo "end-to-end: window ${WIDTH}x${HEIGHT} at $left,$top; client area at $((left + border)),$((top + caption))"
[[ -z "$shot" ]] || import -window root -crop "$((WIDTH + 16))x$((HEIGHT + 16))+$((left - 8))+$((top - 8))" +repage "$shot"
# "Save" is 75 x 25 at 120, 456 in the client area; the click lands in its middle.
xdotool mousemove --window "$window" $((border + 157)) $((caption + 468)) click 1
for _ in $(seq 100); do
  [[ -n "$(ls -A "$work/Prismvale/Backup" 2>/dev/null)" ]] && break
  sleep 0.2
done
sleep 1
# Closed as a user closes it; the desktop ends with its last window. Either is ended if it stays.
program=$(xdotool getwindowpid "$window" 2>/dev/null) || program=
xdotool key --window "$window" alt+F4 || true
for _ in $(seq 50); do kill -0 "$desktop" 2>/dev/null || break; sleep 0.2; done
for pid in $program $desktop; do kill "$pid" 2>/dev/null || true; done
wait "$desktop" 2>/dev/null || true
SCREEN

fail() { echo "end-to-end: $*" >&2; exit 1; }
backups=("$work/Prismvale/Backup/"*)
[[ ${#backups[@]} -eq 1 && -f "${backups[0]}" ]] || fail "expected one backup in Backup\\, found: $(ls -A "$work/Prismvale/Backup" 2>&1)"
name=$(basename "${backups[0]}")
[[ "$name" == UTEngine.ini.-*-.ini ]] || fail "backup name $name"
[[ "$(od -An -tx1 "${backups[0]}")" == "$expected_backup" ]] || fail "the backup does not hold the file's lines with CR LF"
[[ "$(od -An -tx1 "$work/Game/Config/UTEngine.ini")" == "$expected_file" ]] ||
  fail "UTEngine.ini is not the edited text with CR LF lines"
echo "end-to-end: window opened with the remembered UTEngine.ini; Save wrote Backup\\$name and the file with CR LF"
