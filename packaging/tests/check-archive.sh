#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Packs the install folder with CPack, checks the archive's listing, and unpacks it into a new
# folder where write-desktop-entry must write a desktop entry naming that folder.
#   check-archive.sh CPACK CPACK_CONFIG VERSION
set -euo pipefail

cpack=$1
config=$2
version=$3
source "$(dirname "$0")/desktop-entry.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
archives=("$work"/out/prismvale-"$version"-*.tar.gz)
[[ ${#archives[@]} == 1 && -f ${archives[0]} ]] || { echo "expected one prismvale-$version-*.tar.gz:"; ls "$work/out"; exit 1; }
archive=${archives[0]}
top=$(basename "$archive" .tar.gz)

# Files only; the desktop entry is not packed, since it would name the folder CPack packed from.
id=io.github.prismvale.Prismvale
expected="$top/prismvale
$top/share/icons/hicolor/32x32/apps/$id.png
$top/share/icons/hicolor/scalable/apps/$id.svg
$top/share/metainfo/$id.metainfo.xml
$top/share/prismvale/$id.desktop.in
$top/share/prismvale/write-desktop-entry"
listing=$(tar -tzf "$archive" | grep -v '/$' | sort)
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
[[ -x $folder/prismvale ]] || { echo "the unpacked program cannot be run"; exit 1; }

"$folder/share/prismvale/write-desktop-entry" >/dev/null
check_entry_paths "$folder/share/applications/$id.desktop" "$folder"
echo "$(basename "$archive") holds the install folder; unpacked, it writes its own desktop entry."
