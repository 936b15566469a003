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
entry="$folder/share/applications/io.github.prismvale.prismvale.desktop"

if ! report=$(desktop-file-validate "$entry" 2>&1) || [[ -n $report ]]; then
  echo "desktop-file-validate does not accept the entry:"
  echo "$report"
  exit 1
fi
check_entry_paths "$entry" "$folder"

# A staged install (DESTDIR) writes the entry into the staging folder but names the final place.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/prismvale >/dev/null
staged="$work/stage/opt/prismvale/share/applications/io.github.prismvale.prismvale.desktop"
[[ $(exec_program "$staged") == /opt/prismvale/bin/prismvale ]] || { echo "staged Exec: $(grep '^Exec=' "$staged")"; exit 1; }
[[ $(entry_value "$staged" Icon) == /opt/prismvale/share/icons/hicolor/scalable/apps/io.github.prismvale.prismvale.svg ]] ||
  { echo "staged Icon: $(grep '^Icon=' "$staged")"; exit 1; }

# "Open with" offers the program for an engine ini: the entry names the type the system's MIME data
# (shared-mime-info, through GLib) gives such a file. Debian's python3-gi reaches GLib.
if ! type=$(/usr/bin/python3 -c 'import sys; from gi.repository import Gio
print(Gio.content_type_guess("UTEngine.ini", b"[Engine.Engine]\r\nGameEngine=Engine.GameEngine\r\n")[0])' 2>&1); then
  echo "SKIPPED: GLib's MIME look-up is not at hand (Debian packages python3-gi, shared-mime-info): $type"
  exit 77
fi
mime_types=$(entry_value "$entry" MimeType) || { echo "no MimeType in $entry"; exit 1; }
[[ ";$mime_types" == *";$type;"* ]] || { echo "MimeType is '$mime_types', without '$type', the type of an engine ini"; exit 1; }
grep -q '^InitialPreference=' "$entry" && { echo "the entry asks to be preferred"; exit 1; }

echo "The desktop entry is valid, names the installed program and icon, and is offered for $type files."
