#!/usr/bin/env bash
# Checks that an icon is a SIZE x SIZE PNG in 24-bit colour: eight bits per channel, colour type 2
# (RGB, no alpha, no palette), read straight from its header.
#   check-icon.sh PNG SIZE
set -euo pipefail

png=$1
size=$2
header=$(od -A n -t x1 -N 26 "$png" | tr -d ' \n')

signature=${header:0:16}
chunk=${header:24:8}
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
depth=$((16#${header:48:2}))
colour_type=$((16#${header:50:2}))

[[ $signature == 89504e470d0a1a0a && $chunk == 49484452 ]] || { echo "$png is no PNG"; exit 1; }
[[ $width == "$size" && $height == "$size" ]] || { echo "$png is ${width} x ${height}, not $size x $size"; exit 1; }
[[ $depth == 8 && $colour_type == 2 ]] || { echo "$png has bit depth $depth and colour type $colour_type, not 8 and 2 (RGB)"; exit 1; }
echo "$png: $size x $size, 24-bit RGB"
