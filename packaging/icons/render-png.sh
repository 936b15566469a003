#!/usr/bin/env bash
# Renders the icon's fixed sizes (16, 24, 32, 48, 64, 128 and 256 pixels square) from the scalable one.
# The PNGs are kept in the repository, so only someone who changes the drawing needs rsvg-convert
# (librsvg2-bin) and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/prismvale.svg" --output "$work/rendered.png"
  # The drawing is opaque, so dropping the alpha channel loses nothing (the 32 x 32 one is the program's
  # window icon in 24-bit colour); -strip leaves out the time stamps, so rendering the same drawing again
  # gives the same bytes.
  convert "$work/rendered.png" -alpha off -strip -define png:color-type=2 -define png:bit-depth=8 \
    "PNG24:$here/prismvale-$size.png"
done
