#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# A screen reader's view of the window, through the real accessibility bus (AT-SPI) on a private session
# bus: every slider tells the value its file holds (the anisotropy slider 4, not its position 3), a
# disabled control says that its key is missing or defective, and a value set through the bus lands on a
# level. The settings file pane gives its text by offset, lines and words, takes a caret and a selection,
# tells each character's place, and tells the rewrite of a line when a check box is pressed.
#   accessibility-bus.sh PROGRAM
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../packaging/tests/virtual-display.sh"
source "$here/accessibility-session.sh"
enter_accessibility_session "import pyatspi" python3-pyatspi "$0" "$@"

work=$(mktemp -d)
screenshot=$work/failure.png
trap 'stop_virtual_display; rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT

# The program in a folder of its own, where Options.ini names the game folder: the start-up load reads
# the file, in which Bloom is missing and UseVsync holds no switch value.
mkdir "$work/app" "$work/game"
cp "$program" "$work/app/prismvale"
printf '%s/\r\n' "$work/game" >"$work/app/Options.ini"
printf '%s\r\n' '[PictureOptions]' 'DetailMode=1' 'SkeletalMeshLODBias=1' 'MaxAnisotropy=4' \
  'ShadowFilterQualityBias=-1' 'ParticleLODBias=2000000000' 'UseVsync=maybe' 'StaticDecals=True' \
  >"$work/game/UTEngine.ini"

start_virtual_display 1280x1024
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$work/app/prismvale" "$work"

read_bus() {
  timeout 120 "$python" "$here/read-accessibility-bus.py" "$@" 2>"$work/reader.log" |
    grep -e '^slider|' -e '|Bloom|' -e '|VSynch|' || true
}
check() {
  local what=$1 expected=$2 found=$3
  if [[ $found != "$expected" ]]; then
    echo "$what: the bus says"
    echo "$found"
    echo "but should say"
    echo "$expected"
    echo "reader: $(cat "$work/reader.log")"
    fail "$what"
  fi
}

missing="Cannot be changed: the key %s was not found in the file or its value is defective."
# shellcheck disable=SC2059  # the description is the format
expected="slider|DetailMode (0 to 2)|1|0|2
slider|SkeletalMeshLODBias (Best to whorst)|1|0|1
slider|Anisotrop Filtering (0 to 16)|4|0|16
disabled|check box|VSynch|$(printf "$missing" UseVsync)
slider|ShadowFilterQualityBias (-1 to 1)|-1|-1|1
disabled|check box|Bloom|$(printf "$missing" Bloom)
slider|ParticleLODBias (best to whorst)|2000000000|0|2147483647"
found=$(read_bus)
check "values and descriptions" "$expected" "$found"
printf '%s\n' "$found"

# 5 lies between the levels 4 and 8: set upwards from 4, it is 8.
found=$(read_bus --set "Anisotrop Filtering (0 to 16)=5" | grep Anisotrop)
check "the anisotropy value set through the bus" "slider|Anisotrop Filtering (0 to 16)|8|0|16" "$found"
echo "Set to 5 through the bus: $found"

# The pane of the file's text, as a screen reader reads a document. Pressing "Static Decals" rewrites the line
# StaticDecals=TRUE (so written by the reading) as StaticDecals=FALSE: one line's text changes. The slider
# set above has made the anisotropy line MaxAnisotropy=8.
found=$(timeout 120 "$python" "$here/read-accessibility-bus.py" --pane "Settings file" --word MaxAnisotropy \
  --toggle "Static Decals" 2>"$work/reader.log" | grep '^pane|' || true)
expected="pane|count|154
pane|line|MaxAnisotropy=8\\n
pane|word|MaxAnisotropy
pane|caret|True
pane|selection|MaxAnisotropy
pane|point|True
pane|changed|delete|$(printf "%17s" "")
pane|changed|insert|StaticDecals=FALSE"
check "the settings file pane" "$expected" "$found"
printf '%s\n' "$found"

# Ctrl+Q closes the window, which must still take keys: the program ends with 0.
close_with_ctrl_q "reading the pane"

# The box of a range of the pane's text, asked as a screen reader asks it: the whole text, and the range to the
# largest offset, which is clamped to the text. Both answer, the window still takes Ctrl+Q after them, and
# the box is as high as the lines. A file of 620 characters, and one of 1.3 MB.
"$python" - "$work/small.ini" "$work/large.ini" <<'PYTHON'
import sys
# The pane counts a character per byte of each line, and one for each line break between lines.
small = [b"[PictureOptions]"] + [b"Setting%02d=%d" % (i, i * 7) for i in range(40)]
small.append(b"Z" * (620 - sum(len(line) + 1 for line in small)))
open(sys.argv[1], "wb").write(b"\r\n".join(small) + b"\r\n")
# 1.3 MB of lines of 40 bytes.
large = [b"[Paths.Bundles]"] + [b"Shelf=../Library/Shelving/Book%06d.vol" % i for i in range(1, 32500)]
open(sys.argv[2], "wb").write(b"\r\n".join(large) + b"\r\n")
PYTHON
for file in small large; do
  start_program "$work/app/prismvale" "$work" "$work/$file.ini"
  lines=$(grep -c '' "$work/$file.ini")
  found=$(timeout 120 "$python" "$here/read-accessibility-bus.py" --ranges "Settings file" 2>"$work/reader.log" |
    grep -e '^range|' -e '^took|' || true)
  printf '%s\n' "$found" | grep '^took|' | sed "s/^/$file.ini: /"
  [[ $file == large ]] || check "the count of the small file" "range|count|620" "$(grep '^range|count|' <<<"$found")"
  check "the box of the whole text of $file.ini" "range|rows|$lines
range|holds|True
range|clamped|True" "$(grep -e '^range|rows|' -e '^range|holds|' -e '^range|clamped|' <<<"$found")"
  close_with_ctrl_q "the range queries on $file.ini"
done
echo "The box of the whole text and of the range to the largest offset answered for 620 characters and 1.3 MB."
