#!/usr/bin/env bash
# The run command with no display: a window start says so at once and builds nothing; a platform that needs no
# display, the help and a display named still install, build and start the program. Runs a copy of scripts/run
# in a folder of its own, where the install, CMake and the program are stand-ins that note each call.
#   run-without-display.sh SOURCE_FOLDER
set -euo pipefail

source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/repo/build" "$work/bin"
cp "$source_folder/scripts/run" "$work/repo/scripts/run"
calls=$work/calls
stand_in() {  # PATH NAME: a program that notes "NAME ARGUMENTS" and ends with 0
  # shellcheck disable=SC2016  # the stand-in expands its own arguments
  printf '#!/usr/bin/env bash\necho "%s${*:+ $*}" >>"%s"\n' "$2" "$calls" >"$1"
  chmod +x "$1"
}
stand_in "$work/repo/scripts/install-deps" install-deps
stand_in "$work/bin/cmake" cmake
stand_in "$work/repo/build/prismvale" prismvale

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

no_display="cannot open a window: no display (DISPLAY / WAYLAND_DISPLAY unset)"
built="install-deps run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRISMVALE_SANITIZE=OFF
cmake --build build -j $(nproc) --target prismvale"
# Each case: the environment's settings (for env: each -u before the values set), the arguments, and what starts
# ("" for nothing).
cases=(
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM||"
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|game/UTEngine.ini|"
  "DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb||"
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland;xcb||"
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen|-platform xcb|"
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen|game/UTEngine.ini|prismvale game/UTEngine.ini"
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=minimal:x=1||prismvale"
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|-platform offscreen|prismvale -platform offscreen"
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb|--platform offscreen a.ini|prismvale --platform offscreen a.ini"
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|--help|prismvale --help"
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|-v|prismvale -v"
  "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:7||prismvale"
  "-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0||prismvale"
)
for case in "${cases[@]}"; do
  IFS='|' read -r environment arguments starts <<<"$case"
  read -r -a settings <<<"$environment"
  read -r -a words <<<"$arguments"
  rm -f "$calls"
  status=0
  env "${settings[@]}" PATH="$work/bin:$PATH" bash "$work/repo/scripts/run" "${words[@]}" >"$work/out" 2>"$work/err" ||
    status=$?
  ran=$(cat "$calls" 2>/dev/null || true)
  err=$(cat "$work/err")
  what="env $environment scripts/run $arguments"
  if [[ -z $starts ]]; then
    [[ $status == 1 && $err == "$no_display" && -z $ran ]] ||
      fail "$what ended with $status, wrote '$err' and ran: $ran"
  else
    [[ $status == 0 && $ran == "$built"$'\n'"$starts" ]] || fail "$what ended with $status ($err) and ran: $ran"
  fi
done
echo "scripts/run with no display builds nothing for a window and says why; the rest builds and starts."
((failures == 0))
