#!/usr/bin/env bash
# The test command's last step: the Windows build and tests run only where a Qt for Windows is at hand without a
# build (an archive named, a Qt unpacked or built before and intact); elsewhere the step is skipped, naming
# scripts/windows-qt, and nothing is fetched or built. Runs copies of scripts/test and scripts/windows-qt in a
# folder of their own, where every other step, the Windows tests, CMake and apt-get are stand-ins that note each
# call, with the Windows packages taken as installed.
#   test-command-windows-step.sh SOURCE_FOLDER
set -euo pipefail

source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/scripts" "$repo/fuzz" "$repo/cmake" "$work/bin"
for file in scripts/test scripts/step-times scripts/windows-qt cmake/mingw-w64-x86_64.cmake; do
  cp "$source_folder/$file" "$repo/$file"
done
calls=$work/calls
stand_in() {  # PATH NAME: a program that notes "NAME ARGUMENTS" and ends with 0
  # shellcheck disable=SC2016  # the stand-in expands its own arguments
  printf '#!/usr/bin/env bash\necho "%s${*:+ $*}" >>"%s"\n' "$2" "$calls" >"$1"
  chmod +x "$1"
}
for script in install-deps check-scripts check-includes install-windows-deps windows-test; do
  stand_in "$repo/scripts/$script" "$script"
done
stand_in "$repo/fuzz/run-fuzzers" run-fuzzers
for program in cmake ctest apt-get sudo; do stand_in "$work/bin/$program" "$program"; done

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

cache=$work/cache
# A Qt prefix as scripts/windows-qt leaves it: the prefix, the list of its files' sums, and the stamp of what it
# was made from, written last.
make_prefix() {  # PREFIX STAMP
  mkdir -p "$1/lib/cmake/Qt6"
  echo "toolchain" >"$1/lib/cmake/Qt6/qt.toolchain.cmake"
  (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) >"$1.manifest"
  echo "$2" >"$1.stamp"
}
archive=$work/qt6-windows.tar.xz
echo "an archive" >"$archive"
sha256sum "$archive" | awk '{ print $1 }' >"$archive.sha256"

# Each case: how the machine is set up, and whether the Windows tests run.
cases=(
  "nothing|skipped"
  "archive|run"
  "archive-without-sums|skipped"
  "unpacked|run"
  "unpacked-changed|skipped"
  "unpacked-unsealed|skipped"
  "built-for-another-qt|skipped"
)
for case in "${cases[@]}"; do
  IFS='|' read -r setup expected <<<"$case"
  rm -rf "$cache" "$calls"
  mkdir -p "$cache"
  named=''
  case $setup in
    archive) named=$archive ;;
    archive-without-sums) named=$work/other.tar.xz && echo "x" >"$named" ;;
    unpacked) make_prefix "$cache/qt-windows-archive/qt6-windows" "0123" ;;
    unpacked-changed)
      make_prefix "$cache/qt-windows-archive/qt6-windows" "0123"
      echo "changed" >>"$cache/qt-windows-archive/qt6-windows/lib/cmake/Qt6/qt.toolchain.cmake"
      ;;
    unpacked-unsealed)
      make_prefix "$cache/qt-windows-archive/qt6-windows" "0123"
      rm "$cache/qt-windows-archive/qt6-windows.stamp"
      ;;
    built-for-another-qt) make_prefix "$cache/qt-windows-source/qt6-windows" "qt6-base 6.0.0, an older build" ;;
  esac
  status=0
  env -u PRISMVALE_SKIP_WINDOWS PATH="$work/bin:$PATH" PRISMVALE_CACHE_DIR="$cache" PRISMVALE_BUILD_DIR="$work/build" \
    PRISMVALE_QT_WINDOWS_ARCHIVE="$named" bash "$repo/scripts/test" >"$work/out" 2>&1 || status=$?
  out=$(cat "$work/out")
  ran=$(cat "$calls")
  [[ $status == 0 ]] || fail "$setup: the test command ended with $status: $out"
  if grep -q '^apt-get' <<<"$ran"; then fail "$setup: the test command ran apt-get: $ran"; fi
  [[ ! -e $cache/qt-windows-source/source && ! -e $cache/qt-windows-source/build ]] ||
    fail "$setup: the test command began a Qt build in $cache"
  if [[ $expected == run ]]; then
    grep -qx 'windows-test' <<<"$ran" || fail "$setup: the Windows tests did not run: $out"
  else
    if grep -q '^windows-test' <<<"$ran"; then fail "$setup: the Windows tests ran: $ran"; fi
    grep -q 'scripts/windows-qt (about 20 minutes on 8 cores, 70 on 2)' <<<"$out" ||
      fail "$setup: the skipped step does not name scripts/windows-qt: $out"
  fi
done
echo "The test command runs the Windows tests only with a Qt for Windows at hand, and never builds one."
((failures == 0))
