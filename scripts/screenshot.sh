#!/usr/bin/env bash
# Starts the real program under Xvfb with a sample UTEngine.ini loaded at start and saves a screenshot of
# its window (the client area: Xvfb runs no window manager, so there is no title bar).
#
#   scripts/screenshot.sh [PROGRAM] [OUTPUT.png] [PAGE]
#
# PROGRAM defaults to build/prismvale, OUTPUT to docs/screenshot.png, PAGE (1 to 5, the page shown) to 1.
# Needs: xvfb (xvfb-run), imagemagick (import, convert), xdotool. QT_SCALE_FACTOR=1.5 in the environment
# shows the window at 150 %.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/prismvale}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
page=${3:-1}

# A folder of a fixed name, so the path in the status bar reads the same in every screenshot.
work=/tmp/prismvale-demo
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/game"

# The program looks for Options.ini beside itself: a copy of it in a folder of its own.
cp "$program" "$work/app/prismvale"
printf '%s/\r\n' "$work/game" > "$work/app/Options.ini"

# A made-up engine ini: most settings readable, DetailMode out of range and UseVsync missing, so the message
# pane has something to show.
cat > "$work/game/UTEngine.ini" <<'INI'
[Paths.Store]
TidyAfterDays=30
AlbumDir=..\Pics
ScratchDir=..\Temp

[Window.Layout]
Painter=Plain.Painter
Speaker=Plain.Speaker

[PictureOptions]
StaticDecals=True
DynamicDecals=True
DynamicLights=True
DynamicShadows=True
MotionBlur=False
DepthOfField=False
Bloom=True
QualityBloom=False
Distortion=True
DropParticleDistortion=False
SpeedTreeLeaves=True
SpeedTreeFronds=True
OnlyStreamInTextures=False
LensFlares=True
FogVolumes=True
Trilinear=True
OneFrameThreadLag=True
Fullscreen=True
EnableHighPolyChars=True
CompositeDynamicLights=False
DirectionalLightmaps=True
bSmoothFrameRate=True
DetailMode=3
SkeletalMeshLODBias=0
ParticleLODBias=1
ShadowFilterQualityBias=1
MaxAnisotropy=4
Wide=1280
Tall=1024
INI

mkdir -p "$(dirname "$output")"
xvfb-run -a -s "-screen 0 2560x1600x24 -dpi 96" bash -s "$work/app/prismvale" "$output" "$page" <<'SHOT'
set -euo pipefail
program=$1 output=$2 page=$3
# With no window manager the window's client area stands exactly where the program puts it.
# The window's client area, wherever the program put it and at whatever size its scale gives it
# (QT_SCALE_FACTOR=1.5 shows the 150 % window).
grab() {
  local window
  window=$(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
cd /  # any working folder: the program finds Options.ini beside itself
"$program" &
pid=$!
# Up once the area is no longer the black of the empty screen.
up=
for _ in $(seq 100); do
  if grab "$output" && [ "$(convert "$output" -format '%[fx:mean>0.5]' info:)" = 1 ]; then up=1; break; fi
  sleep 0.1
done
if [ -z "$up" ]; then echo "the window did not come up" >&2; kill "$pid"; exit 1; fi
# Another page: Tab from "Load" along the tab order (Memo1, Memo2, "Save") to the page tabs, then Right.
if [ "$page" != 1 ]; then
  window=$(xdotool search --onlyvisible --name '^Prismvale$' | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 0.3
  xdotool key Tab Tab Tab Tab
  for _ in $(seq 2 "$page"); do xdotool key Right; done
fi
sleep 1
grab "$output"
kill "$pid"
wait "$pid" || true
SHOT
echo "saved $output"
