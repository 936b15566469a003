# shellcheck shell=bash
# Sourced by the Windows checks that run at a display scale of Windows' other than 100 %. Wine takes the scale
# from the prefix's registry (HKCU\Control Panel\Desktop, LogPixels: 96 dpi at 100 %, 144 at 150 %) and gives
# every monitor that one scale, so each scale gets a copy of the prefix of its own: the copies can run side by
# side, and the prefix of the other tests stays at 100 %.
#
#   use_display_scale PERCENT
#
# Run in a shell that has sourced scripts/wine-env. Exports WINEPREFIX (the copy) and PRISMVALE_DPI, sets
# LogPixels there and ends that prefix's Wine afterwards, so that its next program starts at that scale;
# display_scale_stop ends its Wine and deletes the copy.

use_display_scale() {
  local percent=$1
  display_scale_copy=$(mktemp -d "$WINEPREFIX-scale-$percent.XXXXXX")
  # A prefix is some 700 MB, nearly all of it Windows' libraries, which nothing writes: those are linked, not
  # copied. Every other file is a copy of its own (Wine rewrites some, such as its .ini files, in place).
  # Checks running beside this one make and delete files in the prefix's Temp folder while it is copied: a file
  # gone before cp reached it fails the copy, which is then made again.
  local attempt
  for attempt in 1 2 3; do
    cp -al "$WINEPREFIX" "$display_scale_copy/prefix" 2>"$display_scale_copy/cp.log" && break
    rm -rf "$display_scale_copy/prefix"
    ((attempt < 3)) || { cat "$display_scale_copy/cp.log" >&2; return 1; }
  done
  find "$display_scale_copy/prefix" -type f -links +1 ! -path '*/system32/*' ! -path '*/syswow64/*' \
    ! -path '*/winsxs/*' -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv "$f.copy" "$f"; done' sh {} +
  export WINEPREFIX=$display_scale_copy/prefix
  export PRISMVALE_DPI=$((percent * 96 / 100))
  # Written to disk when this prefix's server ends; Wine's programs read the scale when they start. The value on
  # disk shows that reg ran: Wine now and then ends a program at once with 0 without starting it, and a
  # prefix left at 100 % would check the wrong scale. Such a run is made again, up to three times in all.
  local written
  written="\"LogPixels\"=dword:$(printf %08x "$PRISMVALE_DPI")"
  for attempt in 1 2 3; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$PRISMVALE_DPI" /f </dev/null >/dev/null 2>&1
    wineserver --wait
    grep -qxF "$written" "$WINEPREFIX/user.reg" && return 0
    echo "display-scale: reg add left LogPixels unset at $PRISMVALE_DPI dpi (Wine did not start it?), try $attempt of 3" >&2
  done
  return 1
}

display_scale_stop() {
  [[ -n "${display_scale_copy:-}" ]] || return 0
  wineserver --kill 2>/dev/null || true
  wineserver --wait 2>/dev/null || true
  rm -rf "$display_scale_copy"
}
