#!/usr/bin/env bash
# Checks that every text a user reads about backups (the README, the man page's part written by hand, the
# Windows README and the metainfo) says what a backup holds: the file's lines as read, each ended with CR LF,
# and none calls it a copy of the file as it was, which a file with LF line ends would belie.
#   backup-described.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
status=0
for doc in README.md debian/prismvale.h2m packaging/windows/README.txt \
           packaging/io.github.prismvale.prismvale.metainfo.xml; do
  # One line of words, so that a sentence broken across lines reads as one.
  words=$(tr -s ' \r\n' '   ' <"$source_dir/$doc")
  if ! grep -q "lines as they \(were\|are\) on disk[^.]*each ended with CR LF" <<<"$words"; then
    echo "$doc: does not say that a backup holds the file's lines, each ended with CR LF"
    status=1
  fi
  if grep -qi "copy of the file as it was" <<<"$words"; then
    echo "$doc: calls a backup a copy of the file as it was"
    status=1
  fi
done
[ "$status" = 0 ] && echo "every text says what a backup holds"
exit "$status"
