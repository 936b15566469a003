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

# A system prefix: the icon by name, since the desktop looks in the hicolor theme there.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >/dev/null
system_entry="$work/stage/usr/share/applications/io.github.prismvale.prismvale.desktop"
[[ $(entry_value "$system_entry" Icon) == io.github.prismvale.prismvale ]] || { echo "/usr's Icon: $(grep '^Icon=' "$system_entry")"; exit 1; }

# "Open with" offers the program for files named UTEngine.ini and for no other plain text, once the prefix's
# databases are refreshed as the README says, for a desktop that looks into the prefix and a user with no
# choices of their own.
if ! command -v gio >/dev/null || ! command -v xdg-mime >/dev/null || ! command -v update-mime-database >/dev/null; then
  echo "SKIPPED: gio, xdg-mime or update-mime-database is missing (Debian packages libglib2.0-bin, xdg-utils, shared-mime-info)"
  exit 77
fi
source "$(dirname "$0")/mime-type.sh"
plain=$work/plain
"$cmake" --install "$build" --prefix "$plain" >/dev/null
mkdir -p "$work/home" "$work/game"
export HOME=$work/home XDG_DATA_DIRS=/usr/local/share:/usr/share
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CURRENT_DESKTOP
before=$(plain_text_default)
# update-mime-database notes that the folder is not searched by default, which is why XDG_DATA_DIRS names it.
update-mime-database "$plain/share/mime" 2>/dev/null
update-desktop-database "$plain/share/applications"
export XDG_DATA_DIRS=$plain/share:$XDG_DATA_DIRS
check_open_with "$work/game" "$before"
grep -q '^InitialPreference=' "$entry" && { echo "the entry asks to be preferred"; exit 1; }

echo "The desktop entry is valid, names the installed program and icon, and is offered for $engine_ini_type files."
