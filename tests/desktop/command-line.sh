#!/usr/bin/env bash
# The program's command line, run as a user runs it: --help and --version print to standard output and
# end with 0 without opening a window (with no display at all); an unknown option, a Qt option without its
# value or a second file prints a short usage to standard error and ends with 2, again with no display; a window
# asked for with no display says so in one line and ends with 1.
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

# A window with no display: one line on standard error and 1, with a file named too, before Qt would abort; the
# file and the program's folder stay as they were. Display names unset or empty, with Qt's default platform, X11's
# and Wayland's.
no_display="cannot open a window: no display (DISPLAY / WAYLAND_DISPLAY unset)"
printf 'Bloom=True\n' >"$work/UTEngine.ini"
environments=(
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "-u QT_QPA_PLATFORM DISPLAY= WAYLAND_DISPLAY="
  "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
  "-u WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=wayland"
)
for environment in "${environments[@]}"; do
  for file in '' "$work/UTEngine.ini"; do
    read -r -a settings <<<"$environment"
    status=0
    env "${settings[@]}" XDG_RUNTIME_DIR="$work/runtime" timeout 60 "$program" ${file:+"$file"} >"$work/out" 2>"$work/err" ||
      status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    [[ $status == 1 && $err == "$no_display" && -z $out ]] ||
      fail "env $environment${file:+ with $file} ended with $status, printed '$out' and wrote '$err' to standard error"
  done
done
cmp -s "$work/UTEngine.ini" <(printf 'Bloom=True\n') || fail "with no display the file named was changed"
[[ $(ls -A "$work/app") == prismvale ]] || fail "with no display the program wrote beside itself: $(ls -A "$work/app")"
echo "With no display a window's start says '$no_display' and ends with 1, with a file too."

((failures == 0))
