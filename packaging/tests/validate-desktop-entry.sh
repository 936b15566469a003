#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Installs into a folder whose name holds every character a desktop entry has to escape, checks
# the written entry with desktop-file-validate (any remark counts as a failure) and reads the
# program's and the icon's paths back out of it; then does the same for a staged install.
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

# A staged install (DESTDIR) writes the entry into the staging folder but names the final place.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/prismvale >/dev/null
staged="$work/stage/opt/prismvale/share/applications/io.github.prismvale.Prismvale.desktop"
[[ $(exec_program "$staged") == /opt/prismvale/prismvale ]] || { echo "staged Exec: $(grep '^Exec=' "$staged")"; exit 1; }
[[ $(entry_value "$staged" Icon) == /opt/prismvale/share/icons/hicolor/scalable/apps/io.github.prismvale.Prismvale.svg ]] ||
  { echo "staged Icon: $(grep '^Icon=' "$staged")"; exit 1; }

echo "The desktop entry is valid and names the installed program and icon."
