#!/usr/bin/env bash
# The Windows checks' runs through Wine's cmd (tests/windows/from-cmd.sh) against a stand-in wine that, like
# Wine now and then, ends a number of runs at once (with the code in $work/dropcode) without starting anything:
# a run that left no trace is made again, with a message, and three runs without one fail the check; a run that
# left one is made once, however it ended. The stand-in's program shows "ran" in the console, or writes it to
# out.txt when run from the batch file, and ends with the code in $work/code.
#   from-cmd-retries.sh SOURCE_FOLDER
set -euo pipefail

source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# shellcheck disable=SC2016  # the stand-in expands its own variables
printf '%s\n' '#!/usr/bin/env bash' \
  'runs=$(($(cat "$WORK/runs") + 1)); echo "$runs" >"$WORK/runs"' \
  '((runs > $(cat "$WORK/dropped"))) || exit "$(cat "$WORK/dropcode")"' \
  'if [[ $3 == run.bat ]]; then echo ran >out.txt; else echo ran; fi' \
  'exit "$(cat "$WORK/code")"' >"$work/bin/wine"
chmod +x "$work/bin/wine"
echo "not a program" >"$work/prismvale.exe"

failures=0
fail_case() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Each case: the way of running, the runs the stand-in drops, the program's exit code, the proof (to_files only),
# then what the check must end with, how many runs it made and how many messages it gave, and the code the
# dropped runs end with (0 when left out).
cases=(
  "in_console|0|0||0|1|0"
  "in_console|1|0||0|2|1"
  "in_console|2|0||0|3|2"
  "in_console|3|0||1|3|3"
  "in_console|0|2||0|1|0"
  "to_files|0|0||0|1|0"
  "to_files|2|0||0|3|2"
  "to_files|3|0||1|3|3"
  "to_files|0|2||0|1|0"
  "to_files|1|0|never|1|3|3"
  "in_console|1|0||0|2|1|1"
  "in_console|3|0||1|3|3|1"
  "to_files|2|2||0|3|2|1"
  "to_files|3|0||1|3|3|1"
)
for case in "${cases[@]}"; do
  IFS='|' read -r way dropped code proof ending runs messages dropcode <<<"$case"
  echo 0 >"$work/runs"
  echo "$dropped" >"$work/dropped"
  echo "$code" >"$work/code"
  echo "${dropcode:-0}" >"$work/dropcode"
  status=0
  # A check of its own in a subshell: fail() ends it.
  (
    export WORK=$work PATH=$work/bin:$PATH
    # shellcheck source=tests/windows/from-cmd.sh
    source "$source_folder/tests/windows/from-cmd.sh"
    from_cmd_start retries "$work/prismvale.exe"
    # shellcheck disable=SC2317  # called by to_files, by its name
    never() { false; }
    if [[ $way == in_console ]]; then
      in_console "prismvale.exe --version"
      [[ $shown == ran ]] || echo "shown: '$shown'" >&2
    else
      to_files "prismvale.exe --version > out.txt" ${proof:+"$proof"}
    fi
    [[ $status == "$code" ]] || echo "status $status, not $code" >&2
  ) 2>"$work/messages" || status=$?
  said=$(grep -c "left no trace of the program" "$work/messages" || true)
  [[ $status == "$ending" && $(cat "$work/runs") == "$runs" && $said == "$messages" ]] ||
    fail_case "$case: ended with $status after $(cat "$work/runs") runs and $said messages: $(cat "$work/messages")"
  if grep -q "^status\|^shown" "$work/messages"; then fail_case "$case: $(cat "$work/messages")"; fi
done

((failures == 0)) || exit 1
echo "from-cmd: ${#cases[@]} cases; a run without a trace is made again up to three times in all"
