# shellcheck shell=bash
# What the checks of prismvale.exe from Wine's cmd share (command-line.sh, script-commands.sh): a folder of their
# own with a copy of the program, no display, and two ways to run a command through cmd /c, in a console or with
# its output sent to files. Sourced, not run; from_cmd_start comes first:
#
#   from_cmd_start CHECK_NAME PRISMVALE.EXE
#
# Now and then Wine's cmd ends a run at once, with 0 or 1, while the program never starts, whatever the program
# (--version too). So every run must leave a trace of the program (what it showed, or a proof its caller names):
# a run that left none is made again, with a message, up to three times in all, and a command that never left
# one fails the check. Every command these checks run shows something or leaves its proof, even when it fails;
# how a run that left a trace ended is the caller's to judge.

# Makes the check's folder, copies the program there and goes there; CHECK_NAME starts fail()'s messages.
from_cmd_start() {
  from_cmd_check=$1
  local exe
  exe=$(realpath "$2")
  from_cmd_work=$(mktemp -d "/tmp/prismvale-$1.XXXXXX")
  trap 'rm -rf "$from_cmd_work"' EXIT
  cp "$exe" "$from_cmd_work/prismvale.exe"
  cd "$from_cmd_work" || exit 1
  unset WINEQT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
}

fail() {
  echo "$from_cmd_check: $*" >&2
  exit 1
}

# Says that a run of COMMAND left no trace at try TRY, and fails the check after the third.
from_cmd_no_trace() {
  echo "$from_cmd_check: '$1' ended with $status and left no trace of the program (Wine did not start it)," \
    "try $2 of 3" >&2
  (($2 < 3)) || fail "Wine's cmd never started '$1' in 3 tries"
}

# Runs cmd /c COMMAND in a console; sets status and shown (what the console showed, without its terminal
# codes and line ends). Every command run so shows something.
in_console() {
  local try
  for try in 1 2 3; do
    status=0
    shown=$(timeout 60 script -qec "wine cmd /c $1" /dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r') ||
      status=$?
    [[ -z $shown ]] || return 0
    from_cmd_no_trace "$1" "$try"
  done
}

# Whether the command left something in out.txt or err.txt.
wrote_output() { [[ -s out.txt || -s err.txt ]]; }

# Runs COMMAND, with its output sent to files (out.txt, err.txt), from a batch file through cmd /c, as a script
# runs it (a path with blanks keeps its quotes there); sets status. PROOF names a function that succeeds once
# the program ran: wrote_output by default; a command that prints nothing when it succeeds needs another.
to_files() {
  local proof=${2:-wrote_output} try
  printf '@%s\r\n' "$1" >run.bat
  for try in 1 2 3; do
    rm -f out.txt err.txt
    status=0
    timeout 60 wine cmd /c run.bat </dev/null >/dev/null 2>&1 || status=$?
    if "$proof"; then return 0; fi
    from_cmd_no_trace "$1" "$try"
  done
}
