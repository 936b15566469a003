#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The setup program under Wine. Makes it with cpack, checks that its script asks for no administrator rights and
# touches nothing of all users, then, in a fresh Wine prefix of its own with Wine's menu builder off (nothing may
# reach this machine's menus): installs it silently, finds the program, the Start menu shortcut and the
# registry entries where a user's install puts them, uses the installed program (it opens the remembered file
# and Save writes a backup beside it), uninstalls it silently and checks that the program, the shortcut and the
# entries are gone and the user's Options.ini and backups are not; last, a silent install into another folder.
#
#   setup-program.sh CPACK BUILD_FOLDER
set -euo pipefail

cpack=$1
build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "setup-program: $*" >&2; exit 1; }

# One that scripts/windows-build made from this build's program is tried as it is (CI makes it once); else cpack
# makes it.
setup=$(echo "$build"/prismvale-*-windows-x86_64-setup.exe)
if [[ ! $setup -nt $build/prismvale.exe ]]; then
  (cd "$build" && "$cpack" -G NSIS --config CPackConfig.cmake >/dev/null)
  setup=$(echo "$build"/prismvale-*-windows-x86_64-setup.exe)
fi
[[ -f $setup ]] || fail "cpack made no setup program: $setup"
nsi=$build/_CPack_Packages/win64/NSIS/project.nsi
grep -qx 'RequestExecutionLevel user' "$nsi" || fail "the script does not ask for the user's rights alone"
grep -qx '  SetShellVarContext current' "$nsi" || fail "the script does not work in the user's shell context"
if grep -nE 'HKLM|HKEY_LOCAL_MACHINE|SetShellVarContext all|RequestExecutionLevel (admin|highest)' "$nsi"; then
  fail "the script reaches for all users"
fi
echo "setup-program: $(basename "$setup"), made for the current user"

work=$(mktemp -d /tmp/prismvale-setup.XXXXXX)
export WINEPREFIX=$work/prefix HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEDEBUG=-all WINEARCH=win64
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$HOME"
wine wineboot --init </dev/null >/dev/null 2>&1
source "$here/setup-checks.sh"

wine "$setup" /S
wineserver --wait
windows_folder=$(wine cmd /c echo '%LOCALAPPDATA%\Programs\Prismvale' </dev/null | tr -d '\r')
folder=$(unix_path "$windows_folder")
check_installed "$folder" "$windows_folder"

bash "$here/end-to-end.sh" --in-place "$folder/prismvale.exe"
kept=$(cd "$folder" && find Options.ini Backup -type f | LC_ALL=C sort)

# The uninstaller copies itself away and returns at once; the server ends when it has.
wine "$folder/uninstall.exe" /S
wineserver --wait
check_uninstalled "$folder"
[[ $(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) == "$kept" ]] ||
  fail "the uninstaller did not leave exactly the user's files: $(ls -R "$folder")"
echo "setup-program: uninstalled; kept $(echo "$kept" | tr '\n' ' ')"

wine "$setup" /S '/D=C:\Games\Prismvale'
wineserver --wait
check_installed "$(unix_path 'C:\Games\Prismvale')" 'C:\Games\Prismvale'
[[ -n $(find "$XDG_DATA_HOME" "$HOME" -name '*.desktop' 2>/dev/null) ]] && fail "Wine put menu entries on this machine"
echo "setup-program: silent install into C:\\Games\\Prismvale; nothing reached this machine's menus"
