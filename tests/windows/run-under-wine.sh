#!/usr/bin/env bash
# Runs a Windows program of the build under Wine as `wine PROGRAM ARGUMENT…` does; the build's emulator, so every
# test program runs through it.
#
# Now and then Wine does not end the process of a test program that has finished: it printed its summary
# ("[  PASSED  ] 1 test.") and stayed until the test's time ran out. A program that printed its summary and has
# not ended 20 s later (PRISMVALE_WINE_END_WAIT seconds) is ended here, with a message, and the run ends as the
# summary says: 1 where a test failed, 0 where none did. Any other program, or one that ends by itself, ends
# with its own code. What the program writes passes through unchanged (test discovery reads it).
set -uo pipefail
end_wait=${PRISMVALE_WINE_END_WAIT:-20}

output=$(mktemp)
ended_here=$output.ended
trap 'rm -f "$output" "$ended_here"' EXIT

wine "$@" > >(tee "$output") &
program=$!
# Counted in seconds of the clock, not in rounds of the loop, which a loaded machine slows.
(
  summary_at=
  while kill -0 "$program" 2>/dev/null; do
    if [[ -z $summary_at ]]; then
      grep -q '^\[  PASSED  \]' "$output" && summary_at=$SECONDS
    elif ((SECONDS - summary_at >= end_wait)); then
      touch "$ended_here"
      kill "$program" 2>/dev/null
      sleep 5
      kill -KILL "$program" 2>/dev/null
      exit 0
    fi
    sleep 0.5
  done
) &
watcher=$!
status=0
wait "$program" || status=$?
kill "$watcher" 2>/dev/null
wait

if [[ -f $ended_here ]]; then
  echo "run-under-wine: $1 printed its summary and had not ended ${end_wait} s later; ended here" >&2
  grep -q '^\[  FAILED  \]' "$output" && exit 1
  exit 0
fi
exit "$status"
