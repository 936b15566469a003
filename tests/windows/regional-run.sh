#!/usr/bin/env bash
# Runs a Windows test program under the regional setting of LC_ALL, then gives the Wine prefix back its
# default one:
#   regional-run.sh BUILD PROGRAM [ARGUMENTS...]
# A program started under another code page (German's OEM code page is 850, US English's 437) makes Wine
# write its font names for that code page into the prefix, "MS Shell Dlg" among them, in place of the ones
# scripts/wine-env gave it; the windows platform's tests would then draw with another face.
set -u
build=$1
shift
wine "$@"
status=$?
unset LC_ALL LOCPATH
# Sourced without LC_ALL, wine-env's first program runs under the default setting again.
# shellcheck source=scripts/wine-env
source "$(dirname "$0")/../../scripts/wine-env" "$build" && wine_env_font_substitutes || status=1
exit "$status"
