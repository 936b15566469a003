# shellcheck shell=bash
# What a user's install leaves in the Wine prefix, for setup-program.sh. Sourced, not run; fail() is the
# caller's. The registry is read from the prefix's files, which Wine writes when its server ends: call these
# after wineserver --wait.

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismvale'
prog_id_key='Software\Classes\Prismvale.ini'
open_with_key='Software\Classes\.ini\OpenWithProgids'

# The Unix path of a Windows path, whose %VARIABLES% Wine's cmd expands first.
unix_path() {
  local windows
  windows=$(wine cmd /c echo "$1" </dev/null | tr -d '\r"')
  winepath -u "$windows" 2>/dev/null
}

# Prints the values of the current user's registry KEY as Wine stores them ("Name"=value, @=value for the
# default one); prints nothing when the key is not there.
user_key() {
  local header="[${1//\\/\\\\}]"
  # Through the environment: awk -v would undo the file's doubled backslashes.
  header=$header awk 'on && /^\[/ { exit } on && NF { print } index($0, ENVIRON["header"] " ") == 1 { on = 1 }' \
    "$WINEPREFIX/user.reg"
}

shortcut() { unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs\Prismvale.lnk'; }

# FOLDER is where the program is, WINDOWS_FOLDER the same as Windows names it.
check_installed() {
  local folder=$1 windows_folder=$2 entry name
  [[ -f $folder/prismvale.exe && -f $folder/uninstall.exe ]] || fail "nothing installed in $folder: $(ls -A "$folder" 2>&1)"
  [[ -f $(shortcut) ]] || fail "no Start menu shortcut at $(shortcut)"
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
  local folder=$1
  [[ ! -e $folder/prismvale.exe && ! -e $folder/uninstall.exe ]] || fail "the program is still in $folder"
  [[ ! -e $(shortcut) ]] || fail "the Start menu shortcut is still there"
  [[ -z $(user_key "$uninstall_key") ]] || fail "the uninstall entry is still there"
  [[ -z $(user_key "$prog_id_key") && -z $(user_key "$prog_id_key\\shell\\open\\command") ]] ||
    fail "the Open with entry is still there"
  if grep -qi prismvale <<<"$(user_key "$open_with_key")"; then
    fail "Prismvale is still under Open with for .ini files"
  fi
}
