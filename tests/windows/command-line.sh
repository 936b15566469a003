#!/usr/bin/env bash
# prismvale.exe's command line as a Windows user meets it, from cmd: --help, --version and a mistake show their
# text in the console the program was started from, or in the file its output is sent to, and end with 0, 0
# and 2 (cmd /c waits for the program, as a script does). No window opens and no platform is needed: Qt's
# windows platform is left as the default, with no display.
#
#   command-line.sh PRISMVALE.EXE VERSION
#
# Run in a shell that has sourced scripts/wine-env. The console is a terminal of its own (script(1)), as a
# user's console window is one; the output sent to files goes there from a batch file (from-cmd.sh).
set -euo pipefail
# shellcheck source=tests/windows/from-cmd.sh
source "$(dirname "$0")/from-cmd.sh"

version=$2
from_cmd_start command-line "$1"

usage="Usage: prismvale.exe [options] [file]"
mistake="prismvale.exe: Unknown option 'bogus'.
$usage
Try 'prismvale.exe --help' for more information."

in_console "prismvale.exe --version"
[[ $status == 0 && $shown == "Prismvale $version" ]] || fail "--version in the console: $status, '$shown'"
in_console "prismvale.exe --help"
[[ $status == 0 && $(head -n 1 <<<"$shown") == "$usage" ]] || fail "--help in the console: $status, '$shown'"
grep -qF -- "-v, --version" <<<"$shown" || fail "the help in the console lacks the version option: $shown"
in_console "prismvale.exe --bogus"
[[ $status == 2 && $shown == "$mistake" ]] || fail "--bogus in the console: $status, '$shown'"
echo "In the console: the version, the help and a mistake's usage, ending with 0, 0 and 2."

# A file takes the text as a Windows program writes it: CR LF line ends.
to_files "prismvale.exe --version > out.txt"
[[ $status == 0 ]] || fail "--version to a file ended with $status"
cmp -s out.txt <(printf 'Prismvale %s\r\n' "$version") || fail "--version wrote to its file: $(od -c out.txt)"
to_files "prismvale.exe --help > out.txt"
[[ $status == 0 && $(head -n 1 out.txt) == "$usage"$'\r' ]] || fail "--help to a file: $status, $(head -n 1 out.txt)"
! grep -q $'[^\r]$' out.txt || fail "the help in its file has a line not ended with CR LF"
to_files "prismvale.exe --bogus > out.txt 2> err.txt"
[[ $status == 2 ]] || fail "--bogus to files ended with $status"
cmp -s err.txt <(printf '%s\n' "$mistake" | sed 's/$/\r/') || fail "--bogus wrote to its error file: $(od -c err.txt)"
[[ ! -s out.txt ]] || fail "--bogus wrote to its output file: $(cat out.txt)"
echo "Sent to files: the same texts with CR LF line ends, the mistake's to the error file."

[[ ! -e Options.ini ]] || fail "the command line wrote Options.ini"
