#!/usr/bin/env bash
# Checks what prismvale.exe is: a GUI program (no console window), with its icon, version and manifest as
# resources, that imports only DLLs every Windows 10 has: Qt and the compiler's runtime are inside it.
#
#   check-exe.sh OBJDUMP PRISMVALE.EXE
set -euo pipefail
objdump=$1 exe=$2
fail() { echo "check-exe: $*" >&2; exit 1; }

headers=$("$objdump" -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program"

# Windows' own DLLs and API sets; anything else would have to be shipped beside the exe.
system='^(advapi32|authz|comdlg32|d3d11|d3d9|dwmapi|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
[[ -n "$imports" ]] || fail "no imports found"
others=$(grep -Ev "$system" <<<"$imports" || true)
[[ -z "$others" ]] || fail "imports DLLs that are not Windows' own: $others"

# The resources: a group icon (type 14) and the version information (type 16) among the types at the top of
# the resource directory that objdump lists (its entries indented by three blanks).
types=$("$objdump" -x "$exe" | sed -n '/The .rsrc Resource Directory/,$p' | sed -n 's/^[0-9a-f]*   Entry: ID: //p')
grep -q '^0x00000e,' <<<"$types" || fail "no icon resource"
grep -q '^0x000010,' <<<"$types" || fail "no version resource"

# The manifest (type 24): paths of any length, and no display scale awareness, which Qt sets itself.
grep -q '^0x000018,' <<<"$types" || fail "no manifest"
manifest=$(sed -n '/<assembly/,/<\/assembly>/p' <(strings -n 4 "$exe"))
grep -q '<longPathAware[^>]*>true</longPathAware>' <<<"$manifest" || fail "the manifest does not declare longPathAware"
! grep -qi 'dpiAware' <<<"$manifest" || fail "the manifest declares a display scale awareness"
echo "check-exe: a GUI program with its icon, version and manifest; imports $(wc -l <<<"$imports") system DLLs"
