#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# A system install as a distribution or an administrator makes it: installed by root into a fresh
# prefix, then used by an unprivileged user on a virtual display, with real key presses. The user's
# start-up load, Load (through the file dialog) and Save with its backup all work, and Options.ini and
# the backups land in that user's XDG folders (their defaults under HOME), nothing in the prefix.
#   test-system-install.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual-display.sh"
need_display_tools Xvfb xdotool
if [[ $(id -u) != 0 ]] || ! command -v setpriv >/dev/null; then
  echo "SKIPPED: needs root and setpriv (Debian package util-linux) to install as root and run as another user"
  exit 77
fi
user=65534

work=$(mktemp -d)
chmod 755 "$work"
screenshot=$build/test-system-install-failure.png
trap 'stop_virtual_display; rm -rf "$work"' EXIT

prefix=$work/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[[ -x $prefix/bin/prismvale ]] || fail "no bin/prismvale in the prefix"
before=$(find "$prefix" | LC_ALL=C sort)

# The user's own home, game folder and remembered folder, all the user's.
home=$work/home
game=$work/home/game
other=$work/home/other
mkdir -p "$home/.config/prismvale" "$game" "$other" "$work/runtime"
printf 'Bloom=True\r\n' >"$game/UTEngine.ini"
printf 'Bloom=False\nFullscreen=True\n' >"$other/Other.ini"
printf '%s/\r\n' "$game" >"$home/.config/prismvale/Options.ini"
chown -R "$user:$user" "$home" "$work/runtime"
chmod 700 "$work/runtime"

press() { xdotool windowfocus --sync "$window" key --clearmodifiers "$@"; }
backups() { find "$home/.local/share/prismvale/Backup" -type f 2>/dev/null | wc -l; }
# The texts the two Saves write. Save backs a file up before it writes it, so once the file holds its new
# text its backup is complete.
printf 'Bloom=TRUE\r\n' >"$work/first-saved"
printf 'Bloom=FALSE\r\nFullscreen=TRUE\r\n' >"$work/second-saved"

start_virtual_display 1280x1024
start_program setpriv "$home" --reuid="$user" --regid="$user" --clear-groups \
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$work/runtime" "$prefix/bin/prismvale"

# The start-up load read the user's Options.ini: Ctrl+S, pressed as soon as the window is up, saves the
# remembered UTEngine.ini.
press ctrl+s
wait_for "the start-up load's file was not saved" cmp -s "$game/UTEngine.ini" "$work/first-saved"
[[ $(backups) == 1 ]] || fail "Save after the start-up load wrote no backup into the user's data folder"
echo "Start-up load from ~/.config/prismvale/Options.ini, Save with a backup in ~/.local/share/prismvale/Backup/."

# Load through the dialog: its file name field has the focus; the typed path and Enter open the file.
press ctrl+o
# The dialog is the program's other window; without a window manager it gets the keyboard only when given it.
dialog=''
dialog_up() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --classname '^prismvale$' 2>/dev/null || true); do
    [[ $candidate != "$window" ]] && dialog=$candidate && return 0
  done
  return 1
}
wait_for "Ctrl+O opened no dialog" dialog_up
xdotool windowfocus --sync "$dialog" type --delay 0 "$other/Other.ini"
remembered_other() { grep -qx "$other/"$'\r' "$home/.config/prismvale/Options.ini"; }
for _ in 1 2; do
  # A first Enter may only take the completion list's choice.
  xdotool windowfocus --sync "$dialog" key Return
  sleep 0.5
  remembered_other && break
done
wait_for "Load did not remember the chosen file's folder in the user's Options.ini" remembered_other
press ctrl+s
# Reading unticks Bloom, ticked by the first file, and ticks Fullscreen: both lines are rewritten.
wait_for "the loaded file was not saved" cmp -s "$other/Other.ini" "$work/second-saved"
[[ $(backups) == 2 ]] || fail "Save after Load wrote no second backup"
echo "Load remembered the folder in the user's Options.ini; Save backed up the loaded file there too."

owner=$(stat -c %u "$home/.local/share/prismvale/Backup")
[[ $owner == "$user" ]] || fail "the backup folder belongs to $owner, not to the user"
after=$(find "$prefix" | LC_ALL=C sort)
[[ $after == "$before" ]] || fail "the program wrote into the prefix: $(diff <(echo "$before") <(echo "$after"))"
echo "Nothing was written into the installed prefix."
