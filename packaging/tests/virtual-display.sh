# shellcheck shell=bash
# shellcheck disable=SC2154  # work and screenshot are set by the script that sources this
# Running the installed Prismvale on a virtual display, for the tests. Sourced, not run: the
# caller sets `work` (its temporary folder) and `screenshot` (where a failure leaves a picture of
# the screen), and calls stop_virtual_display when it ends.

xvfb_pid=''
program_pid=''
window_manager_pid=''

# Leaves the test with exit status 77, which CTest reports as skipped, when one of the tools
# named is missing.
need_display_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is missing (Debian packages xvfb, xdotool, x11-utils, imagemagick)"
      exit 77
    fi
  done
}

fail() {
  echo "FAILED: $*"
  # A picture of the screen shows an error box, if one is up.
  if [[ -n ${DISPLAY:-} ]] && command -v import >/dev/null; then
    import -window root "$screenshot" 2>/dev/null && echo "Screen at the failure: $screenshot"
  fi
  exit 1
}

# Waits (bounded, 30 s) until COMMAND succeeds; fails with WHAT otherwise. Only COMMAND runs again on each
# try: its arguments, like WHAT, are expanded once, before the first. A check that reads something afresh
# (a count, a file to compare with) is a function, or compares with a file, never with $(...) or <(...),
# which would hold what they gave at the first try, or nothing: a pipe is read only once.
wait_for() {
  local what=$1 _
  shift
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

stop_virtual_display() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  if [[ -n $window_manager_pid ]]; then kill "$window_manager_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  program_pid='' window_manager_pid='' xvfb_pid=''
}

# Waiting here is bounded so that a hang fails the test instead of stopping it; the limits are
# generous and say nothing about speed.

# Starts Xvfb on a display it picks itself, with one screen of SIZE (such as 1280x1024) at 96 dpi, and
# exports DISPLAY. -noreset: by default the server starts over when its last client leaves, and a program started
# again at that moment (a test's second file) found no display.
start_virtual_display() {
  local size=$1
  # The file goes first: a second display of the same check would otherwise read the first one's number before
  # the new server's shell has emptied the file, and then an empty file.
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # As long as the server lives, up to two minutes: on a machine loaded twice over it took more than thirty seconds.
  local until=$((SECONDS + 120))
  while [[ ! -s $work/display ]] && ((SECONDS < until)); do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  local number
  number=$(head -n 1 "$work/display")
  [[ -n $number ]] || fail "Xvfb named no display"
  export DISPLAY=":$number"
}

# Starts openbox on the virtual display, with its defaults and no session, and waits until it manages
# the screen (it names itself on the root window then). Windows get a title bar and a border from now on.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  window_manager_pid=$!
  local _
  for _ in $(seq 300); do
    kill -0 "$window_manager_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not take over the screen: $(cat "$work/openbox.log")"
}

# Runs PROGRAM with ARGUMENTS in the working folder FOLDER and waits for its main window; sets `window`.
start_program() {
  local program=$1 folder=$2
  shift 2
  (cd "$folder" && exec env QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/program.log" 2>&1) &
  program_pid=$!
  window=''
  local _ candidate width status
  for _ in $(seq 300); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      status=0
      wait "$program_pid" || status=$?
      program_pid=''
      fail "the program ended (exit status $status) before showing its window: $(cat "$work/program.log")"
    fi
    # The error box has the same title; the main window is the wide one.
    for candidate in $(xdotool search --onlyvisible --name '^Prismvale$' 2>/dev/null || true); do
      width=$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | sed -n 's/^WIDTH=//p')
      if [[ -n $width ]] && ((width >= 700)); then window=$candidate; fi
    done
    [[ -n $window ]] && return 0
    sleep 0.1
  done
  fail "no main window named Prismvale appeared: $(cat "$work/program.log")"
}

# Presses Ctrl+Q in the main window, which must still take keys after WHAT, and waits until the program has
# ended, with exit status 0.
close_with_ctrl_q() {
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  wait_for "Ctrl+Q did not close the window after $1" bash -c "! kill -0 $program_pid 2>/dev/null"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=''
  [[ $status == 0 ]] || fail "the program ended with $status after $1: $(cat "$work/program.log")"
}
