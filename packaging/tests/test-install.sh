#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Installs Prismvale into a new folder and uses it the way a player would: checks the folder's
# layout and its desktop entry, installs again after moving the folder, then starts the installed
# program from another working folder on a virtual display, presses Save and checks that the
# backup went into the program's own folder and the edited file was written.
#   test-install.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
source "$(dirname "$0")/desktop-entry.sh"
source "$(dirname "$0")/virtual-display.sh"
id=io.github.prismvale.prismvale
need_display_tools Xvfb xdotool

work=$(mktemp -d)
screenshot=$build/test-install-failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

# --- The install folder ---------------------------------------------------------------------

folder="$work/first place"
"$cmake" --install "$build" --prefix "$folder" >/dev/null

expected=$(LC_ALL=C sort <<<"bin/prismvale
share/applications/$id.desktop
$(for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done)
share/doc/prismvale/LICENSE
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
share/prismvale/$id.desktop.in
share/prismvale/write-desktop-entry")
layout=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $layout == "$expected" ]] || fail "the install folder holds"$'\n'"$layout"$'\n'"instead of"$'\n'"$expected"
check_entry_paths "$folder/share/applications/$id.desktop" "$folder" || fail "desktop entry after the first install"

# Moving the folder leaves the entry naming the old place; installing again over it fixes that.
moved="$work/second place"
mv "$folder" "$moved"
"$cmake" --install "$build" --prefix "$moved" >/dev/null
check_entry_paths "$moved/share/applications/$id.desktop" "$moved" || fail "desktop entry after moving and installing again"
folder=$moved
echo "Install folder and desktop entry: fine."

# --- The installed program at work ----------------------------------------------------------

# A small engine ini with LF line ends and no line end after the last line; Bloom is stored as
# True, which the first reading rewrites as TRUE.
game="$work/game settings"
mkdir "$game"
original=('[Display.Placement]' 'HistoryLength=32' '' '[PictureOptions]' 'Bloom=True' 'Fullscreen=False')
printf '%s\n' "${original[@]:0:${#original[@]}-1}" >"$game/UTEngine.ini"
printf '%s' "${original[-1]}" >>"$game/UTEngine.ini"

# Options.ini names the folder of the file last opened, ending with a separator.
printf '%s/\r\n' "$game" >"$folder/bin/Options.ini"
cp "$folder/bin/Options.ini" "$work/Options.ini.before"

# Started through a link from an unrelated working folder, so neither argv[0] nor the working
# folder leads to the program's own folder.
elsewhere="$work/somewhere else"
mkdir "$elsewhere"
ln -s "$folder/bin/prismvale" "$elsewhere/prismvale"

start_virtual_display 1280x1024
start_program ./prismvale "$elsewhere"

# No window manager runs, so the client area is the window itself; Save is the button at
# 120,456 of size 75 x 25, clicked in its middle.
xdotool mousemove --window "$window" 157 468 click 1

# Save writes the backup first and the file after it, so once the file is as expected the
# backup is complete too.
printf '%s\r\n' "${original[@]}" >"$work/expected-backup"
edited=("${original[@]}")
edited[4]='Bloom=TRUE'
printf '%s\r\n' "${edited[@]}" >"$work/expected-file"
for _ in $(seq 300); do
  cmp -s "$game/UTEngine.ini" "$work/expected-file" && break
  sleep 0.1
done

backups=()
if [[ -d $folder/bin/Backup ]]; then
  mapfile -t backups < <(find "$folder/bin/Backup" -mindepth 1)
fi
[[ ${#backups[@]} -gt 0 ]] || fail "Save wrote no backup into '$folder/bin/Backup': $(cat "$work/program.log")"
[[ ${#backups[@]} == 1 ]] || fail "one Save left ${#backups[@]} entries in Backup: ${backups[*]}"
backup=${backups[0]}
name=$(basename "$backup")
[[ -f $backup && $name == UTEngine.ini.-*' '*-.ini ]] || fail "the backup is named '$name'"
echo "Backup written: bin/Backup/$name"

# The backup holds the file as it was on disk, each line now ending with CR LF; the edited file
# holds the same lines with Bloom rewritten.
cmp "$backup" "$work/expected-backup" || fail "the backup is not the file's lines with CR LF: $(od -c "$backup")"
cmp "$game/UTEngine.ini" "$work/expected-file" || fail "the saved file is not as expected: $(od -c "$game/UTEngine.ini")"

cmp "$folder/bin/Options.ini" "$work/Options.ini.before" || fail "Save changed Options.ini"
leftovers=$(find "$elsewhere" -mindepth 1 ! -name prismvale)
[[ -z $leftovers ]] || fail "the program wrote into its working folder: $leftovers"

echo "The installed program found its Options.ini and wrote its backup beside itself."

