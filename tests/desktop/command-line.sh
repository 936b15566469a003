#!/usr/bin/env bash
# The program's command line, run as a user runs it: --help and --version print to standard output and
# end with 0 without opening a window (with no display at all); an unknown option, a Qt option without its
# value or a second file prints a short usage to standard error and ends with 2, again with no display.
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

# Mistakes, again with no display: the command line is read before Qt's platform is needed. Qt's own options
# keep their values; one given without its value is a mistake too.
mistakes=(
  "--bogus|Unknown option 'bogus'."
  "-x|Unknown option 'x'."
  "one.ini two.ini|Only one file can be opened."
  "-style|Missing value after '-style'."
  "-style fusion --bogus|Unknown option 'bogus'."
  "-platform offscreen --bogus|Unknown option 'bogus'."
)
for mistake in "${mistakes[@]}"; do
  read -r -a arguments <<<"${mistake%%|*}"
  DISPLAY='' WAYLAND_DISPLAY='' QT_QPA_PLATFORM=xcb run "${arguments[@]}"
  expected="$program: ${mistake#*|}
$usage_line
Try '$program --help' for more information."
  [[ $status == 2 ]] || fail "${arguments[*]} ended with $status, not 2"
  [[ $err == "$expected" ]] || fail "${arguments[*]} wrote to standard error:"$'\n'"$err"$'\n'"instead of"$'\n'"$expected"
  [[ -z $out ]] || fail "${arguments[*]} wrote to standard output: $out"
  [[ ! -e $work/app/Options.ini ]] || fail "${arguments[*]} wrote Options.ini"
done
echo "An unknown option, a Qt option without its value or a second file prints a short usage to standard error"
echo "and ends with 2, with no display."

((failures == 0))
