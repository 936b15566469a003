#!/usr/bin/env bash
# The script commands as a script runs them, with no display at all: DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset, and Qt told to report every plugin it loads. Each command answers on standard output,
# its messages go to standard error, and it ends with its exit code; no Qt platform is loaded, no window opens.
#   no-display.sh PROGRAM
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/app" "$work/game"
cp "$1" "$work/app/prismvale"
program=$work/app/prismvale
ini=$work/game/UTEngine.ini

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs the program with ARGUMENTS and no display; sets status, out and err. A window would keep it running:
# the bound turns that into a failure instead of a hang.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_DEBUG_PLUGINS=1 timeout 60 "$program" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  ! grep -qi "plugin\|platform\|display" "$work/err" || fail "$1 met Qt's platform: $err"
}

expect() {  # STATUS OUT ERR: what the last run must have given
  [[ $status == "$1" && $out == "$2" && $err == "$3" ]] ||
    fail "expected $1, '$2', '$3'; got $status, '$out', '$err'"
}

printf '[Window.Layout]\r\nDetailMode=1\r\nBloom=True\r\nMaxAnisotropy=4\r\n' >"$ini"
original=$(od -c "$ini")

run --get Bloom maxanisotropy UseVsync "$ini"
expect 0 $'Bloom=TRUE\nUseVsync not found/defective!\nMaxAnisotropy=4' ''
[[ $(od -c "$ini") == "$original" ]] || fail "--get changed the file"
run --get Blom "$ini"
expect 2 '' "$program: 'Blom': not one of the 28 settings (prismvale --get FILE lists them)"
echo "--get answers the settings, and refuses an unknown key with 2."

run --set DetailMode=2 UseVsync=TRUE "$ini"
expect 2 '' "$program: UseVsync not found/defective!"
[[ $(od -c "$ini") == "$original" && ! -e $work/app/Backup ]] || fail "a refused --set wrote something"
run --set DetailMode=2 "$ini"
expect 0 $'DetailMode=2\nBloom=TRUE' ''
[[ $(cat "$ini") == $'[Window.Layout]\r\nDetailMode=2\r\nBloom=TRUE\r\nMaxAnisotropy=4\r' ]] ||
  fail "--set wrote $(od -c "$ini")"
echo "--set refuses a greyed-out setting with 2 and writes nothing, and saves a good one with 0."

run --backups "$ini"
backup=${out##*  }
[[ $status == 0 && -z $err && $(wc -l <<<"$out") == 1 && $backup == "$work/app/Backup/UTEngine.ini."* ]] ||
  fail "--backups gave $status, '$out', '$err'"
run --backups "$work/game/Other.ini"
expect 0 '' ''
echo "--backups lists the backup of the --set, and none of another file's name."

run --restore "$backup" "$ini"
expect 0 '' ''
[[ $(od -c "$ini") == "$original" ]] || fail "--restore left $(od -c "$ini")"
[[ $(find "$work/app/Backup" -type f | wc -l) == 2 ]] || fail "--restore made no backup of the file it replaced"
run --restore "$work/game/missing.ini" "$ini"
expect 1 '' "$program: Cannot open file $work/game/missing.ini"
echo "--restore puts the backup's bytes back after a backup of the file, and says why it cannot."

run --set
expect 2 '' "$program: --set needs a FILE.
Usage: $program --set KEY=VALUE... FILE
Try '$program --help' for more information."
echo "A command without its words gives its usage and 2."

[[ ! -e $work/app/Options.ini ]] || fail "a script command wrote Options.ini"
exit $((failures > 0))
