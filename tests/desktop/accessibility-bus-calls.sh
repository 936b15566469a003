#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Calls to the window's accessible objects through the real accessibility bus (AT-SPI) on a private session
# bus, as any process on that bus may send them: every method of the Accessible and Text interfaces, and the
# property calls, with arguments missing, extra or of a wrong type, each get an error reply and the program
# answers on; the box of a range of a 1,000,000-line file, its offsets typed as each integer type, is answered
# and is the same box as asked the usual way. After each, Ctrl+Q still ends the program with 0.
#   accessibility-bus-calls.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
source "$here/accessibility-session.sh"
enter_accessibility_session "from gi.repository import Gio" python3-gi "$0" "$@"

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT

mkdir "$work/app"
cp "$program" "$work/app/prismvale"
"$python" - "$work/small.ini" "$work/million.ini" <<'PYTHON'
import sys
small = [b"[PictureOptions]"] + [b"Setting%02d=%d" % (i, i * 7) for i in range(40)]
open(sys.argv[1], "wb").write(b"\r\n".join(small) + b"\r\n")
# 1,000,000 lines, 43 MB.
large = [b"[Paths.Bundles]"] + [b"Shelf=../Library/Shelving/Book%07d.vol" % i for i in range(1, 1000000)]
open(sys.argv[2], "wb").write(b"\r\n".join(large) + b"\r\n")
PYTHON

start_virtual_display 1280x1024
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Runs the caller with ARGUMENTS on the program's pane; its output, or the failure with what it said.
call_bus() {
  local output status=0
  output=$(timeout 240 "$python" "$here/call-accessibility-bus.py" --pane "Settings file" "$@" 2>"$work/caller.log") ||
    status=$?
  printf '%s\n' "$output" >"$work/calls.txt"
  if [[ $status != 0 ]] || ! grep -qx 'done' "$work/calls.txt"; then
    tail -n 5 "$work/calls.txt"
    fail "the calls $* ended with $status: $(tail -n 3 "$work/caller.log")
the program: $(kill -0 "$program_pid" 2>/dev/null && echo running || echo ended) $(tail -n 3 "$work/program.log")"
  fi
}

start_program "$work/app/prismvale" "$work" "$work/small.ini"
call_bus --malformed
grep -q '^declared|' "$work/calls.txt" || fail "the pane declared no methods on the bus"
wrong=$(awk -F'|' '$1 == "declared" && $3 != $4' "$work/calls.txt")
[[ -z $wrong ]] || fail "the pane declares these methods with other arguments than the calls are made for:
$wrong"
wrong=$(awk -F'|' '$1 == "call" && $(NF - 1) != $NF' "$work/calls.txt")
[[ -z $wrong ]] || fail "these calls got another answer than the last one named:
$wrong"
echo "$(grep -c '^call|' "$work/calls.txt") calls answered as expected, the malformed ones with an error"
close_with_ctrl_q "the malformed calls"

start_program "$work/app/prismvale" "$work" "$work/million.ini"
call_bus --ranges 1000000
wrong=$(awk -F'|' '($1 == "range" && $5 != $6) || ($1 == "rows" && $3 != $4) || ($1 == "holds" && $3 != "True")' \
  "$work/calls.txt")
[[ -z $wrong ]] || fail "these ranges were answered wrongly (range: the box beside the one asked as (iiu)):
$wrong"
echo "$(grep -c '^range|' "$work/calls.txt") ranges of 1,000,000 lines answered in every integer typing;" \
  "the slowest took $(sed -n 's/^took|slowest|//p' "$work/calls.txt") s"
close_with_ctrl_q "the range calls"
