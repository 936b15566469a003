# shellcheck shell=bash
# What a user's install leaves in the Wine prefix, for setup-program.sh. Sourced, not run; fail() is the
# caller's.

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismvale'
prog_id_key='HKCU\Software\Classes\Prismvale.ini'

# The Unix path of a Windows path, whose %VARIABLES% Wine's cmd expands first.
unix_path() {
  local windows
  windows=$(wine cmd /c echo "$1" </dev/null | tr -d '\r"')
  winepath -u "$windows" 2>/dev/null
}

# Prints the registry value NAME of KEY, or fails when it is not there.
registry_value() {
  wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | grep .
}

shortcut() { unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs\Prismvale.lnk'; }

check_installed() {
  local folder=$1 name
  [[ -f $folder/prismvale.exe && -f $folder/uninstall.exe ]] || fail "nothing installed in $folder: $(ls -A "$folder" 2>&1)"
  [[ -f $(shortcut) ]] || fail "no Start menu shortcut at $(shortcut)"
  for name in DisplayName DisplayIcon DisplayVersion Publisher EstimatedSize UninstallString; do
    registry_value "$uninstall_key" "$name" >/dev/null || fail "no $name in $uninstall_key"
  done
  [[ $(registry_value "$uninstall_key" InstallLocation) == "$(wine winepath -w "$folder" 2>/dev/null | tr -d '\r')" ]] ||
    fail "InstallLocation is $(registry_value "$uninstall_key" InstallLocation)"
  wine reg query 'HKCU\Software\Classes\.ini\OpenWithProgids' /v Prismvale.ini </dev/null >/dev/null 2>&1 ||
    fail "Prismvale is not under Open with for .ini files"
  wine reg query "$prog_id_key\\shell\\open\\command" </dev/null 2>/dev/null | grep -q 'prismvale.exe" "%1"' ||
    fail "no command to open an ini with"
  if wine reg query 'HKCU\Software\Classes\.ini' /ve </dev/null 2>/dev/null | grep -qi prismvale; then
    fail "Prismvale made itself the program for .ini files"
  fi
  echo "setup-program: installed in $folder with its shortcut, uninstall entry and Open with entry"
}

check_uninstalled() {
  local folder=$1
  [[ ! -e $folder/prismvale.exe && ! -e $folder/uninstall.exe ]] || fail "the program is still in $folder"
  [[ ! -e $(shortcut) ]] || fail "the Start menu shortcut is still there"
  wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1 && fail "the uninstall entry is still there"
  wine reg query "$prog_id_key" </dev/null >/dev/null 2>&1 && fail "the Open with entry is still there"
  if wine reg query 'HKCU\Software\Classes\.ini\OpenWithProgids' /v Prismvale.ini </dev/null >/dev/null 2>&1; then
    fail "Prismvale is still under Open with for .ini files"
  fi
  return 0
}
