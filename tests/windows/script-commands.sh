#!/usr/bin/env bash
# prismvale.exe's script commands as a Windows script meets them, from cmd: --get, --set, --backups and
# --restore answer in the console the program was started from, or in the files its output is sent to, and
# end with their exit codes (cmd /c waits for the program). No window opens and no platform is needed: no
# display is there at all.
#
#   script-commands.sh PRISMVALE.EXE
#
# Run in a shell that has sourced scripts/wine-env. The console is a terminal of its own (script(1)), as a
# user's console window is one.
set -euo pipefail
# shellcheck source=tests/windows/from-cmd.sh
source "$(dirname "$0")/from-cmd.sh"

from_cmd_start script-commands "$1"

printf '[Window.Layout]\r\nDetailMode=1\r\nBloom=True\r\nMaxAnisotropy=4\r\n' >UTEngine.ini
cp UTEngine.ini original.ini

# A file takes the text as a Windows program writes it: CR LF line ends.
to_files "prismvale.exe --get DetailMode Bloom UTEngine.ini > out.txt 2> err.txt"
[[ $status == 0 ]] || fail "--get to a file ended with $status"
cmp -s out.txt <(printf 'DetailMode=1\r\nBloom=TRUE\r\n') || fail "--get wrote to its file: $(od -c out.txt)"
[[ ! -s err.txt ]] || fail "--get wrote to its error file: $(cat err.txt)"
to_files "prismvale.exe --set Bloom=maybe UTEngine.ini > out.txt 2> err.txt"
[[ $status == 2 && ! -s out.txt ]] || fail "--set Bloom=maybe to files: $status, $(cat out.txt)"
cmp -s err.txt <(printf "prismvale.exe: 'Bloom=maybe': Bloom takes TRUE or FALSE\r\n") ||
  fail "--set Bloom=maybe wrote to its error file: $(od -c err.txt)"
to_files "prismvale.exe --set DetailMode=2 UTEngine.ini > out.txt 2> err.txt"
[[ $status == 0 && ! -s err.txt ]] || fail "--set to files ended with $status: $(cat err.txt)"
cmp -s out.txt <(printf 'DetailMode=2\r\nBloom=TRUE\r\n') || fail "--set wrote to its file: $(od -c out.txt)"
cmp -s UTEngine.ini <(printf '[Window.Layout]\r\nDetailMode=2\r\nBloom=TRUE\r\nMaxAnisotropy=4\r\n') ||
  fail "--set wrote $(od -c UTEngine.ini)"
cmp -s Backup/UTEngine.ini.-* original.ini || fail "--set's backup is not the file as it was"
to_files "prismvale.exe --backups UTEngine.ini > out.txt"
backup=$(tr -d '\r' <out.txt)
backup=${backup##*  }
[[ $status == 0 && $(wc -l <out.txt) == 1 && $backup == *'\Backup\UTEngine.ini.-'*'-.ini' ]] ||
  fail "--backups to a file: $status, $(cat out.txt)"
echo "Sent to files: --get, --set and --backups with CR LF line ends, a refusal's to the error file."

# --restore prints nothing when it succeeds: its trace is the backup it makes of the file it replaces.
made_second_backup() { [[ $(find Backup -type f | wc -l) == 2 ]]; }
to_files "prismvale.exe --restore \"$backup\" UTEngine.ini > out.txt 2> err.txt" made_second_backup
[[ $status == 0 && ! -s out.txt && ! -s err.txt ]] || fail "--restore ended with $status: $(cat out.txt err.txt)"
cmp -s UTEngine.ini original.ini || fail "--restore left $(od -c UTEngine.ini)"
[[ $(find Backup -type f | wc -l) == 2 ]] || fail "--restore made no backup of the file it replaced"
in_console "prismvale.exe --get Bloom MaxAnisotropy UseVsync UTEngine.ini"
[[ $status == 0 && $shown == $'Bloom=TRUE\nUseVsync not found/defective!\nMaxAnisotropy=4' ]] ||
  fail "--get in the console: $status, '$shown'"
in_console "prismvale.exe --get Blom UTEngine.ini"
# The console wraps lines at its 80 columns: the one line of the message, joined again.
[[ $status == 2 && ${shown//$'\n'/} == "prismvale.exe: 'Blom': not one of the 28 settings (prismvale --get FILE lists them)" ]] ||
  fail "--get of an unknown key in the console: $status, '$shown'"
in_console "prismvale.exe --set DetailMode=2 UseVsync=TRUE UTEngine.ini"
[[ $status == 2 && $shown == "prismvale.exe: UseVsync not found/defective!" ]] ||
  fail "--set of a greyed-out setting in the console: $status, '$shown'"
{ cmp -s UTEngine.ini original.ini && [[ $(find Backup -type f | wc -l) == 2 ]]; } ||
  fail "a refused --set wrote something"
in_console "prismvale.exe --set DetailMode=0 UTEngine.ini"
[[ $status == 0 && $shown == $'DetailMode=0\nBloom=TRUE' ]] || fail "--set in the console: $status, '$shown'"
echo "In the console: --get, --set and their refusals, ending with 0 and 2; the refused --set wrote nothing."

in_console "prismvale.exe --restore missing.ini UTEngine.ini"
[[ $status == 1 && ${shown//$'\n'/} == "prismvale.exe: Cannot open file "*'\missing.ini' ]] ||
  fail "--restore of a missing backup in the console: $status, '$shown'"
echo "--restore puts the backup back after a backup of the file, and ends with 1 when it cannot."

[[ ! -e Options.ini ]] || fail "a script command wrote Options.ini"
