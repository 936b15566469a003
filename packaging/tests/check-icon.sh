#!/usr/bin/env bash
# Checks that the window icon is a 32 x 32 PNG in 24-bit colour: eight bits per channel, colour
# type 2 (RGB, no alpha, no palette), read straight from its header.
#   check-icon.sh PNG
set -euo pipefail

png=$1
header=$(od -A n -t x1 -N 26 "$png" | tr -d ' \n')

signature=${header:0:16}
chunk=${header:24:8}
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
depth=$((16#${header:48:2}))
colour_type=$((16#${header:50:2}))

[[ $signature == 89504e470d0a1a0a && $chunk == 49484452 ]] || { echo "$png is no PNG"; exit 1; }
[[ $width == 32 && $height == 32 ]] || { echo "$png is ${width} x ${height}, not 32 x 32"; exit 1; }
[[ $depth == 8 && $colour_type == 2 ]] || { echo "$png has bit depth $depth and colour type $colour_type, not 8 and 2 (RGB)"; exit 1; }
echo "$png: 32 x 32, 24-bit RGB"
