#!/usr/bin/env bash
# Renders the 32 x 32 window icon from the scalable one. The PNG is kept in the repository, so
# only someone who changes the drawing needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rsvg-convert --width 32 --height 32 "$here/prismvale.svg" --output "$work/rendered.png"
# The drawing is opaque, so dropping the alpha channel loses nothing; -strip leaves out the
# time stamps, so rendering the same drawing again gives the same bytes.
convert "$work/rendered.png" -alpha off -strip -define png:color-type=2 -define png:bit-depth=8 \
  "PNG24:$here/prismvale-32.png"
