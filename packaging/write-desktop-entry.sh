#!/usr/bin/env bash
# Writes Prismvale's desktop entry, which must name the program and its icon by absolute paths.
# cmake --install runs it; run it yourself after unpacking the archive or moving the folder:
#
#   share/prismvale/write-desktop-entry [FOLDER]
#
# FOLDER is where the program's folder is when it runs (default: the folder this script is
# installed in). The entry is always written into the folder this script sits in; the two differ
# only while installing into a staging folder (DESTDIR).
set -euo pipefail

app_id=io.github.prismvale.prismvale
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
folder=${1:-$here}
if [[ $folder != /* ]]; then
  echo "write-desktop-entry: the folder must be an absolute path: $folder" >&2
  exit 2
fi
folder=${folder%/}

program=$folder/bin/prismvale
# Desktops look icons up by name in the hicolor theme under /usr/share and /usr/local/share; a folder
# of the user's own is searched by no one, so there the entry names the icon's file.
case $folder in
  /usr | /usr/local) icon=$app_id ;;
  *) icon=$folder/share/icons/hicolor/scalable/apps/$app_id.svg ;;
esac

# Exec takes the path as one quoted argument, then %f, the file the desktop opens with the program:
# inside the quotes ", `, $ and \ need a backslash and % is doubled. Every value's backslashes are then
# doubled again by the entry's own escaping.
argument=${program//\\/\\\\}
argument=${argument//\"/\\\"}
argument=${argument//\`/\\\`}
argument=${argument//\$/\\\$}
argument=${argument//%/%%}
exec_value="\"$argument\" %f"
exec_value=${exec_value//\\/\\\\}
tryexec_value=${program//\\/\\\\}
icon_value=${icon//\\/\\\\}

mkdir -p "$here/share/applications"
entry=$here/share/applications/$app_id.desktop
# Quoted replacements, so that an & in a path stays an &.
while IFS= read -r line; do
  line=${line//@PRISMVALE_EXEC@/"$exec_value"}
  line=${line//@PRISMVALE_TRYEXEC@/"$tryexec_value"}
  line=${line//@PRISMVALE_ICON@/"$icon_value"}
  printf '%s\n' "$line"
done <"$here/share/prismvale/$app_id.desktop.in" >"$entry.new"
mv "$entry.new" "$entry"
echo "$entry"
