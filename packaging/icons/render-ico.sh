#!/usr/bin/env bash
# Renders the Windows icon (prismvale.ico: 16, 24, 32, 48, 64 and 256 pixels) from the scalable one. The
# .ico is kept in the repository, so only someone who changes the drawing needs rsvg-convert (librsvg2-bin)
# and icotool (icoutils).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

small=()
for size in 16 24 32 48 64; do
  rsvg-convert --width $size --height $size "$here/prismvale.svg" --output "$work/$size.png"
  small+=("$work/$size.png")
done
rsvg-convert --width 256 --height 256 "$here/prismvale.svg" --output "$work/256.png"
# The small sizes as bitmaps, which every Windows shows; 256 pixels as PNG inside the .ico, as Windows keeps it.
icotool --create --output "$here/prismvale.ico" "${small[@]}" --raw="$work/256.png"
