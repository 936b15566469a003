#!/usr/bin/env bash
# One key changed from a script: `prismvale --set Bloom=FALSE FILE` (the file read as Load reads it, the 28
# settings read, Bloom unticked through its control, saved with a backup as Save saves) beside Debian's
# `crudini --set FILE SECTION Bloom FALSE` (one key, no backup), each on a fresh copy of INI, timed by hyperfine.
# Before every run of prismvale the previous run's file and its one backup are compared with the bytes they
# must hold (EXPECTED, and INI's own lines), so a wrong result stops the script instead of being timed; the last
# crudini run's file must hold Bloom=FALSE in SECTION. Writes hyperfine's CSV to OUT-prismvale.csv and
# OUT-crudini.csv.
#   set-beside-crudini.sh PROGRAM INI EXPECTED SECTION PRISMVALE_RUNS CRUDINI_RUNS OUT
set -euo pipefail

program=$1 ini=$2 expected=$3 section=$4 our_runs=$5 crudini_runs=$6 out=$7
work=$(mktemp -d "${TMPDIR:-/tmp}/prismvale-set.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The program in a folder of its own, so its Backup folder is made there.
mkdir "$work/app"
cp "$program" "$work/app/prismvale"

cat >"$work/reset.sh" <<'CHECK'
#!/usr/bin/env bash
set -euo pipefail
work=$1 ini=$2 expected=$3
if [[ -e $work/ours.ini ]]; then
  cmp "$work/ours.ini" "$expected"
  cmp "$work/app/Backup/"* "$ini"
fi
rm -rf "$work/app/Backup"
cp "$ini" "$work/ours.ini"
CHECK
chmod +x "$work/reset.sh"

hyperfine --style none --warmup 1 --runs "$our_runs" --export-csv "$out-prismvale.csv" \
  --prepare "'$work/reset.sh' '$work' '$ini' '$expected'" \
  -n "prismvale --set" "'$work/app/prismvale' --set Bloom=FALSE '$work/ours.ini'" >/dev/null
"$work/reset.sh" "$work" "$ini" "$expected"

hyperfine --style none --runs "$crudini_runs" --export-csv "$out-crudini.csv" \
  --prepare "cp '$ini' '$work/crudini.ini'" \
  -n "crudini --set" "crudini --set '$work/crudini.ini' '$section' Bloom FALSE" >/dev/null
[[ $(crudini --get "$work/crudini.ini" "$section" Bloom) == FALSE ]] || {
  echo "crudini --set left Bloom as $(crudini --get "$work/crudini.ini" "$section" Bloom)" >&2
  exit 1
}
