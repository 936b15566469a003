#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The setup program under Wine. Makes it with cpack, checks that its scripts ask for no administrator rights and
# touch nothing of all users, then, in a fresh Wine prefix of its own with Wine's menu builder off (nothing may
# reach this machine's menus): installs it silently, finds the program, the Start menu shortcut and the
# registry entries where a user's install puts them, uses the installed program (it opens the remembered file
# and Save writes a backup beside it). While the installed program runs, the uninstaller and the setup program
# fail with a non-zero exit and change nothing. Then it uninstalls silently and checks that the program, the
# uninstaller, the shortcut and the entries are gone and the user's Options.ini and backups are not; last, a
# silent install into another folder, then into two folders whose names hold spaces (quoted, and unquoted from
# cmd), each removing the earlier install's program files, keeping its user's files and removing its folder
# when that is then empty.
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
# The setup program's script and the uninstaller's, which it compiles.
for nsi in "$build/_CPack_Packages/win64/NSIS/project.nsi" "$here/../../packaging/windows/setup/uninstall.nsi"; do
  grep -qx 'RequestExecutionLevel user' "$nsi" || fail "$nsi does not ask for the user's rights alone"
  grep -qx '  SetShellVarContext current' "$nsi" || fail "$nsi does not work in the user's shell context"
  if grep -nE 'HKLM|HKEY_LOCAL_MACHINE|SetShellVarContext all|RequestExecutionLevel (admin|highest)' "$nsi"; then
    fail "$nsi reaches for all users"
  fi
done
echo "setup-program: $(basename "$setup"), made for the current user"

work=$(mktemp -d /tmp/prismvale-setup.XXXXXX)
export WINEPREFIX=$work/prefix HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEDEBUG=-all WINEARCH=win64
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$HOME"
wine wineboot --init </dev/null >/dev/null 2>&1
source "$here/setup-checks.sh"

wine "$setup" /S || fail "the silent install ended with $?"
wineserver --wait
windows_folder=$(windows_path '%LOCALAPPDATA%\Programs\Prismvale')
folder=$(unix_path "$windows_folder")
check_installed "$folder" "$windows_folder"

bash "$here/end-to-end.sh" --in-place "$folder/prismvale.exe"
kept=$(cd "$folder" && find Options.ini Backup -type f | LC_ALL=C sort)

# While Prismvale runs, its file cannot be removed: the uninstaller fails with a non-zero exit, and so does the
# setup program installing over it; both leave the install as it was.
WINEQT_QPA_PLATFORM=offscreen wine "$folder/prismvale.exe" </dev/null >/dev/null 2>&1 &
running=$!
for _ in $(seq 600); do
  grep -q 'prismvale\.exe' "/proc/$running/maps" 2>/dev/null && break
  sleep 0.1
done
grep -q 'prismvale\.exe' "/proc/$running/maps" || fail "the installed program did not start"
# Each refuses with 2, its own code for a failure: any other code is not its answer (Wine may not have started it).
uninstalled=0 installed=0
wine "$folder/uninstall.exe" /S || uninstalled=$?
[[ $uninstalled == 2 ]] || fail "the uninstaller ended with $uninstalled while Prismvale was running, not 2"
wine "$setup" /S || installed=$?
[[ $installed == 2 ]] || fail "the setup program ended with $installed installing over a running Prismvale, not 2"
kill "$running"
wait "$running" || true
wineserver --wait
check_installed "$folder" "$windows_folder"
echo "setup-program: with Prismvale running, the uninstaller and the setup program failed (exit codes $uninstalled and $installed) and changed nothing"

# The uninstaller returns when it is done; the copy of it that deletes it once it has ended runs on a moment,
# and the server ends when that has.
wine "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wineserver --wait
check_uninstalled "$folder"
[[ $(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) == "$kept" ]] ||
  fail "the uninstaller did not leave exactly the user's files: $(ls -R "$folder")"
echo "setup-program: uninstalled; kept $(echo "$kept" | tr '\n' ' ')"

wine "$setup" /S '/D=C:\Games\Prismvale' || fail "the silent install into C:\\Games\\Prismvale ended with $?"
wineserver --wait
games=$(unix_path 'C:\Games\Prismvale')
check_installed "$games" 'C:\Games\Prismvale'
[[ -n $(find "$XDG_DATA_HOME" "$HOME" -name '*.desktop' 2>/dev/null) ]] && fail "Wine put menu entries on this machine"
echo "setup-program: silent install into C:\\Games\\Prismvale; nothing reached this machine's menus"

# Installed again into a folder whose name holds spaces (Wine quotes the argument, as PowerShell does): the
# program goes there, and the earlier install's program files go, its user's Options.ini stays.
printf 'C:\\Games\\Config\\\r\n' >"$games/Options.ini"
wine "$setup" /S '/D=C:\My Games\Prismvale' || fail "the silent install into C:\\My Games\\Prismvale ended with $?"
wineserver --wait
check_installed "$(unix_path 'C:\My Games\Prismvale')" 'C:\My Games\Prismvale'
[[ $(ls -A "$games") == Options.ini ]] || fail "the earlier install left more than its Options.ini: $(ls -A "$games")"
echo "setup-program: installed again into C:\\My Games\\Prismvale; the earlier folder keeps only its Options.ini"

# As typed in cmd, the folder unquoted after /D=; the earlier folder held nothing of the user's and is gone. Wine's
# cmd now and then ends at once with 0 without starting the program: a run that installed nothing is made again,
# up to three times in all.
other_games=$(unix_path 'C:\Other Games\Prismvale')
for try in 1 2 3; do
  wine cmd /c "$(winepath -w "$setup") /S /D=C:\\Other Games\\Prismvale" </dev/null ||
    fail "the install from cmd into C:\\Other Games\\Prismvale ended with $?"
  wineserver --wait
  [[ ! -f $other_games/prismvale.exe ]] || break
  echo "setup-program: the setup program from cmd ended with 0 and installed nothing (Wine did not start it?), try $try of 3" >&2
done
check_installed "$other_games" 'C:\Other Games\Prismvale'
my_games=$(unix_path 'C:\My Games')
[[ -d $my_games && ! -e $my_games/Prismvale ]] || fail "the earlier install's folder stays: $(ls -AR "$my_games")"
echo "setup-program: installed again from cmd into C:\\Other Games\\Prismvale; the earlier, empty folder is gone"
