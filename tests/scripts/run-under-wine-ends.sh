#!/usr/bin/env bash
# The Windows tests' runner (tests/windows/run-under-wine.sh) against a stand-in wine whose "program" writes the
# given lines and then ends with a code or, as Wine now and then does with a finished test program, stays: a
# program that stays after its summary is ended with the summary's verdict and a message; every other run ends
# with the program's own code, and what it wrote passes through unchanged.
#   run-under-wine-ends.sh SOURCE_FOLDER
set -euo pipefail

runner=$1/tests/windows/run-under-wine.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The stand-in: wine PROGRAM CODE LINE… writes the lines, then ends with CODE; where CODE is "stay" it stays,
# where it is "slow" it ends with 0 two seconds later.
# shellcheck disable=SC2016  # the stand-in expands its own variables
printf '%s\n' '#!/usr/bin/env bash' 'code=$2; shift 2; printf "%s\n" "$@"' \
  'if [[ $code == stay ]]; then exec sleep 600; fi' 'if [[ $code == slow ]]; then sleep 2; exit 0; fi' \
  'exit "$code"' >"$work/bin/wine"
chmod +x "$work/bin/wine"

failures=0
passed='[  PASSED  ] 1 test.'
# Each case: what the program does (CODE or stay), what the run must end with, whether the runner says it ended
# the program, and the lines the program writes.
check() {
  local does=$1 ending=$2 ended_here=$3
  shift 3
  local status=0 out expected
  out=$(PATH=$work/bin:$PATH PRISMVALE_WINE_END_WAIT=1 "$runner" program.exe "$does" "$@" 2>"$work/said") ||
    status=$?
  expected=$(printf '%s\n' "$@")
  local said=no
  grep -q "ended here" "$work/said" && said=yes
  if [[ $status != "$ending" || $said != "$ended_here" || $out != "$expected" ]]; then
    echo "FAILED: '$does' with '$*': ended with $status, said '$(cat "$work/said")', wrote '$out'"
    failures=$((failures + 1))
  fi
}
check stay 0 yes "[ RUN      ] A.B" "[       OK ] A.B (1 ms)" "$passed"
check stay 1 yes "[  PASSED  ] 0 tests." "[  FAILED  ] 1 test, listed below:" "[  FAILED  ] A.B"
check 0 0 no "[ RUN      ] A.B" "$passed"
check 1 1 no "[  PASSED  ] 0 tests." "[  FAILED  ] 1 test, listed below:"
check 3 3 no "$passed"
check 5 5 no "a program without tests" "  A." "  B"
# A program that has printed no summary is never ended here, however long it takes.
check slow 0 no "[ RUN      ] A.B"
((failures == 0)) || exit 1
echo "run-under-wine: a test program that stays after its summary is ended with its verdict; others end as they do"
