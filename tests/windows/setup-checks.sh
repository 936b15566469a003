# shellcheck shell=bash
# What a user's install leaves in the Wine prefix, for setup-program.sh. Sourced, not run; fail() is the
# caller's. The registry is read from the prefix's files, which Wine writes when its server ends: call these
# after wineserver --wait.

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismvale'
prog_id_key='Software\Classes\Prismvale.ini'
open_with_key='Software\Classes\.ini\OpenWithProgids'

# A Windows path with its %VARIABLES% expanded by Wine's cmd; fails when cmd says nothing. Now and then Wine's cmd
# ends at once with 0 and runs nothing: an empty answer is asked for again, up to three times in all.
windows_path() {
  local windows try
  for try in 1 2 3; do
    windows=$(wine cmd /c echo "$1" </dev/null | tr -d '\r"')
    [[ -z $windows ]] || { echo "$windows"; return 0; }
    echo "setup-program: Wine's cmd echoed nothing for $1, try $try of 3" >&2
  done
  return 1
}

# The Unix path of a Windows path, whose %VARIABLES% Wine's cmd expands first; fails, saying so, when there is none.
unix_path() {
  local windows unix
  windows=$(windows_path "$1") || return 1
  if ! unix=$(winepath -u "$windows" 2>/dev/null) || [[ -z $unix ]]; then
    echo "setup-program: winepath gave no Unix path for $windows" >&2
    return 1
  fi
  echo "$unix"
}

# Prints the values of the current user's registry KEY as Wine stores them ("Name"=value, @=value for the
# default one); prints nothing when the key is not there.
user_key() {
  local header="[${1//\\/\\\\}]"
  # Through the environment: awk -v would undo the file's doubled backslashes.
  header=$header awk 'on && /^\[/ { exit } on && NF { print } index($0, ENVIRON["header"] " ") == 1 { on = 1 }' \
    "$WINEPREFIX/user.reg"
}

# The Start menu shortcut's Unix path; fails the check when Wine cannot say it (a check that it is gone must not
# pass on an empty name).
shortcut() {
  unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs\Prismvale.lnk' || fail "no Unix path for the shortcut"
}

# FOLDER is where the program is, WINDOWS_FOLDER the same as Windows names it.
check_installed() {
  local folder=$1 windows_folder=$2 entry name link
  [[ -f $folder/prismvale.exe && -f $folder/uninstall.exe ]] || fail "nothing installed in $folder: $(ls -A "$folder" 2>&1)"
  link=$(shortcut) || exit 1
  [[ -f $link ]] || fail "no Start menu shortcut at $link"
  entry=$(user_key "$uninstall_key")
  for name in DisplayName DisplayIcon DisplayVersion Publisher EstimatedSize UninstallString; do
    grep -q "^\"$name\"=" <<<"$entry" || fail "no $name in HKCU\\$uninstall_key: $entry"
  done
  grep -qxF "\"InstallLocation\"=\"${windows_folder//\\/\\\\}\"" <<<"$entry" || fail "InstallLocation is not $windows_folder: $entry"
  grep -qxF '"Prismvale.ini"=""' <<<"$(user_key "$open_with_key")" || fail "Prismvale is not under Open with for .ini files"
  grep -qF 'prismvale.exe\" \"%1\""' <<<"$(user_key "$prog_id_key\\shell\\open\\command")" || fail "no command to open an ini with"
  if grep -qi '^@=.*prismvale' <<<"$(user_key 'Software\Classes\.ini')"; then
    fail "Prismvale made itself the program for .ini files"
  fi
  if grep -qi prismvale "$WINEPREFIX/system.reg"; then
    fail "the setup wrote into the machine's registry: $(grep -i prismvale "$WINEPREFIX/system.reg")"
  fi
  echo "setup-program: installed in $windows_folder with its shortcut, uninstall entry and Open with entry"
}

check_uninstalled() {
  local folder=$1 link
  [[ -n $folder && ! -e $folder/prismvale.exe && ! -e $folder/uninstall.exe ]] || fail "the program is still in $folder"
  link=$(shortcut) || exit 1
  [[ ! -e $link ]] || fail "the Start menu shortcut is still there"
  [[ -z $(user_key "$uninstall_key") ]] || fail "the uninstall entry is still there"
  [[ -z $(user_key "$prog_id_key") && -z $(user_key "$prog_id_key\\shell\\open\\command") ]] ||
    fail "the Open with entry is still there"
  if grep -qi prismvale <<<"$(user_key "$open_with_key")"; then
    fail "Prismvale is still under Open with for .ini files"
  fi
}
