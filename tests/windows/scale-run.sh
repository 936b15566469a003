#!/usr/bin/env bash
# Runs a Windows program with the windows platform at Windows' display scale PERCENT, in a copy of the build's
# Wine prefix set to that scale (display-scale.sh), on an Xvfb of its own that holds the window at its
# design place even at 200 % (2560 x 2048).
#
#   scale-run.sh PERCENT PROGRAM [ARGUMENTS...]
#
# Run in a shell that has sourced scripts/wine-env. The program learns the scale the run set from PRISMVALE_DPI.
set -euo pipefail
percent=$1
shift
# shellcheck source=tests/windows/display-scale.sh
source "$(dirname "$0")/display-scale.sh"
trap display_scale_stop EXIT
unset DISPLAY
use_display_scale "$percent"
export WINEQT_QPA_PLATFORM=windows
xvfb-run -a -s "-screen 0 2560x2048x24 -dpi 96" wine "$@"
