# shellcheck shell=bash
# Reading Prismvale's desktop entry back, for the tests. Sourced, not run.

# Prints the value of KEY with the entry's string escapes undone; fails when the key is missing
# or an escape is not one the entry format knows.
entry_value() {
  local raw
  raw=$(grep -m1 "^$2=" "$1") || return 1
  raw=${raw#*=}
  local out='' c i
  for ((i = 0; i < ${#raw}; i++)); do
    c=${raw:i:1}
    if [[ $c == "\\" ]]; then
      i=$((i + 1))
      case ${raw:i:1} in
        s) c=' ' ;;
        n) c=$'\n' ;;
        t) c=$'\t' ;;
        r) c=$'\r' ;;
        "\\") c="\\" ;;
        *) return 1 ;;
      esac
    fi
    out+=$c
  done
  printf '%s' "$out"
}

# Prints the program that the entry's Exec starts; fails unless Exec is exactly one quoted argument
# (that is how the program's path has to be written when it holds blanks) followed by %f, which stands
# for the file the desktop opens with it.
exec_program() {
  local value out='' c i
  value=$(entry_value "$1" Exec) || return 1
  [[ $value == *' %f' ]] || return 1
  value=${value% %f}
  [[ ${#value} -ge 2 && ${value:0:1} == '"' && ${value: -1} == '"' ]] || return 1
  value=${value:1:${#value}-2}
  for ((i = 0; i < ${#value}; i++)); do
    c=${value:i:1}
    case $c in
      "\\")
        i=$((i + 1))
        c=${value:i:1}
        [[ $c == [\"\`\$\\] ]] || return 1
        ;;
      '%')
        i=$((i + 1))
        [[ ${value:i:1} == '%' ]] || return 1
        ;;
      '"' | '`' | '$') return 1 ;;
    esac
    out+=$c
  done
  printf '%s' "$out"
}

# Checks that the entry names the program and icon of the folder given, and that both are there.
check_entry_paths() {
  local entry=$1 folder=$2 id=io.github.prismvale.prismvale program_path=$2/bin/prismvale
  local program icon tryexec
  program=$(exec_program "$entry") || { echo "Exec is not one quoted program path and %f: $(grep '^Exec=' "$entry")"; return 1; }
  tryexec=$(entry_value "$entry" TryExec) || { echo "no TryExec in $entry"; return 1; }
  icon=$(entry_value "$entry" Icon) || { echo "no Icon in $entry"; return 1; }
  [[ $program == "$program_path" ]] || { echo "Exec names '$program', not '$program_path'"; return 1; }
  [[ $tryexec == "$program_path" ]] || { echo "TryExec names '$tryexec', not '$program_path'"; return 1; }
  [[ $icon == "$folder/share/icons/hicolor/scalable/apps/$id.svg" ]] || { echo "Icon names '$icon'"; return 1; }
  [[ -x $program && -f $program ]] || { echo "no program at '$program'"; return 1; }
  [[ -f $icon ]] || { echo "no icon at '$icon'"; return 1; }
}
