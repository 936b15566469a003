#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Packs the install folder with CPack, started from another folder, which must stay empty: the
# archive and CPack's working folder go into the build folder. Checks the archive's listing, and
# unpacks it into a new folder where write-desktop-entry must write a desktop entry naming that folder.
#   check-archive.sh CPACK CPACK_CONFIG VERSION BUILD_FOLDER
set -euo pipefail

cpack=$1
config=$2
version=$3
build=$4
source "$(dirname "$0")/desktop-entry.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/started here"
rm -f "$build"/prismvale-"$version"-*.tar.gz
(cd "$work/started here" && "$cpack" --config "$config") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
left=$(ls -A "$work/started here")
[[ -z $left ]] || { echo "cpack left this in the folder it was started from: $left"; exit 1; }
[[ -d $build/_CPack_Packages ]] || { echo "cpack's working folder is not in $build"; exit 1; }
archives=("$build"/prismvale-"$version"-*.tar.gz)
[[ ${#archives[@]} == 1 && -f ${archives[0]} ]] || { echo "expected one prismvale-$version-*.tar.gz in $build:"; ls "$build"; exit 1; }
archive=${archives[0]}
top=$(basename "$archive" .tar.gz)

# Files only; the desktop entry is not packed, since it would name the folder CPack packed from.
id=io.github.prismvale.prismvale
expected="$top/bin/prismvale
$(for size in 16 24 32 48 64 128 256; do echo "$top/share/icons/hicolor/${size}x$size/apps/$id.png"; done)
$top/share/doc/prismvale/LICENSE
$top/share/icons/hicolor/scalable/apps/$id.svg
$top/share/metainfo/$id.metainfo.xml
$top/share/mime/packages/$id.xml
$top/share/prismvale/$id.desktop.in
$top/share/prismvale/write-desktop-entry"
expected=$(LC_ALL=C sort <<<"$expected")
listing=$(tar -tzf "$archive" | grep -v '/$' | LC_ALL=C sort)
if [[ $listing != "$expected" ]]; then
  echo "The archive holds:"
  echo "$listing"
  echo "but should hold:"
  echo "$expected"
  exit 1
fi

mkdir "$work/unpacked here"
tar -xzf "$archive" -C "$work/unpacked here"
folder="$work/unpacked here/$top"
[[ -x $folder/bin/prismvale ]] || { echo "the unpacked program cannot be run"; exit 1; }

"$folder/share/prismvale/write-desktop-entry" >/dev/null
check_entry_paths "$folder/share/applications/$id.desktop" "$folder"
echo "$(basename "$archive") holds the install folder; unpacked, it writes its own desktop entry."
