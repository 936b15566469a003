# shellcheck shell=bash
# What the desktop makes of an engine ini once Prismvale is installed, for the install tests. Sourced, not
# run. The caller gives the desktop's environment (HOME, XDG_DATA_DIRS) through the environment.

engine_ini_type=text/x-utengine-ini

# The program the desktop opens plain text with, by name of its desktop entry; empty when it has none.
plain_text_default() {
  xdg-mime query default text/plain 2>/dev/null || true
}

# Checks, for an installed Prismvale whose MIME data is in the databases, that a file named UTEngine.ini in
# FOLDER has Prismvale's type, a kind of plain text; that Prismvale is offered for that type and is not
# among the programs for plain text; and that plain text still opens with BEFORE, the default before the
# install. Prints what it saw.
check_open_with() {
  local folder=$1 before=$2 id=io.github.prismvale.prismvale type after offered plain
  printf '[Window.Layout]\r\nTheme=Plain.Dark\r\n' >"$folder/UTEngine.ini"
  type=$(gio info -a standard::content-type "$folder/UTEngine.ini" | sed -n 's/^ *standard::content-type: //p')
  echo "gio info: $folder/UTEngine.ini is $type"
  [[ $type == "$engine_ini_type" ]] || { echo "UTEngine.ini is $type, not $engine_ini_type"; return 1; }
  offered=$(gio mime "$engine_ini_type")
  printf '%s\n' "$offered" | sed 's/^/gio mime: /'
  grep -qx $'\t'"$id.desktop" <<<"$offered" || { echo "Prismvale is not offered for $type"; return 1; }
  plain=$(gio mime text/plain)
  if grep -q "$id" <<<"$plain"; then
    echo "Prismvale is offered for all plain text: $plain"
    return 1
  fi
  after=$(plain_text_default)
  echo "xdg-mime query default text/plain: '$after' (before the install: '$before')"
  [[ $after == "$before" ]] || { echo "the install changed the default for text/plain"; return 1; }
}
