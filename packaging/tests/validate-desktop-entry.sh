#!/usr/bin/env bash
# Installs into a folder whose name holds every character a desktop entry has to escape, checks
# the written entry with desktop-file-validate (any remark counts as a failure) and reads the
# program's and the icon's paths back out of it.
#   validate-desktop-entry.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
source "$(dirname "$0")/desktop-entry.sh"

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIPPED: desktop-file-validate is missing (Debian package desktop-file-utils)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/My \"Games\" \$HOME 100% & \`more\`"

"$cmake" --install "$build" --prefix "$folder" >/dev/null
entry="$folder/share/applications/io.github.prismvale.Prismvale.desktop"

if ! report=$(desktop-file-validate "$entry" 2>&1) || [[ -n $report ]]; then
  echo "desktop-file-validate does not accept the entry:"
  echo "$report"
  exit 1
fi
check_entry_paths "$entry" "$folder"
echo "The desktop entry is valid and names the installed program and icon."
