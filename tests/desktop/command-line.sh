#!/usr/bin/env bash
# The program's command line, run as a user runs it: --help and --version print to standard output and
# end with 0 without opening a window (with no display at all); an unknown option or a second file prints a
# short usage to standard error and ends with 2, again without a window.
#   command-line.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/app"
cp "$program" "$work/app/prismvale"
program=$work/app/prismvale

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs the program with ARGUMENTS; sets status, out and err. A window would keep it running: the bound
# turns that into a failure instead of a hang.
run() {
  status=0
  env XDG_RUNTIME_DIR="$work/runtime" timeout 60 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Help and version: no display is there, so a window could not even be tried.
usage_line="Usage: $program [options] [file]"
for option in --help -h; do
  DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM=xcb run "$option"
  [[ $status == 0 ]] || fail "$option ended with $status: $err"
  [[ $(head -n 1 <<<"$out") == "$usage_line" ]] || fail "$option: the help starts with '$(head -n 1 <<<"$out")'"
  for line in "-h, --help" "-v, --version" "file "; do
    grep -qF -- "$line" <<<"$out" || fail "$option: the help does not mention '$line': $out"
  done
  [[ -z $err ]] || fail "$option wrote to standard error: $err"
done
echo "--help and -h print the help and end with 0, with no display."

for option in --version -v; do
  DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM=xcb run "$option"
  [[ $status == 0 && $out == "Prismvale $version" && -z $err ]] ||
    fail "$option ended with $status, printed '$out' and wrote '$err' to standard error"
done
echo "--version and -v print 'Prismvale $version' and end with 0, with no display."

# Mistakes: Qt is given its chance at its own options first, so these run where a display could open.
mistakes=(
  "--bogus|Unknown option 'bogus'."
  "-x|Unknown option 'x'."
  "one.ini two.ini|Only one file can be opened."
)
for mistake in "${mistakes[@]}"; do
  read -r -a arguments <<<"${mistake%%|*}"
  QT_QPA_PLATFORM=offscreen run "${arguments[@]}"
  expected="$program: ${mistake#*|}
$usage_line
Try '$program --help' for more information."
  [[ $status == 2 ]] || fail "${arguments[*]} ended with $status, not 2"
  [[ $err == "$expected" ]] || fail "${arguments[*]} wrote to standard error:"$'\n'"$err"$'\n'"instead of"$'\n'"$expected"
  [[ -z $out ]] || fail "${arguments[*]} wrote to standard output: $out"
  [[ ! -e $work/app/Options.ini ]] || fail "${arguments[*]} wrote Options.ini"
done
echo "An unknown option or a second file prints a short usage to standard error and ends with 2."

# Qt's own options are Qt's: with one of them the program still answers its own.
QT_QPA_PLATFORM=xcb run -platform offscreen --bogus
[[ $status == 2 && $err == "$program: Unknown option 'bogus'."* ]] || fail "-platform offscreen --bogus ended with $status: $err"
echo "Qt's own options pass through to Qt."

((failures == 0))
