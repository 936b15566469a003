#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs GUI tests that need what only a real display has (the X11 primary selection) on a virtual display with
# Qt's xcb platform, where the headless run skips them. A test skipped here fails.
#   ui-tests-on-display.sh TESTS FILTER
set -euo pipefail

ui_tests=$1 filter=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
need_display_tools Xvfb

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

start_virtual_display 1280x1024
status=0
QT_QPA_PLATFORM=xcb timeout 120 "$ui_tests" --gtest_filter="$filter" >"$work/tests.log" 2>&1 || status=$?
cat "$work/tests.log"
[[ $status == 0 ]] || fail "the ui tests $filter failed on the display (exit status $status)"
grep -q '^\[  PASSED  \] [1-9]' "$work/tests.log" || fail "no test of $filter ran"
if grep -q '^\[  SKIPPED \]' "$work/tests.log"; then fail "a test of $filter was skipped on the display"; fi
