#!/bin/sh
# Builds the German and US English locales into FOLDER (for LOCPATH), so that the regional tests can give
# Wine's processes those regional settings through LC_ALL on a machine that has neither installed.
set -eu
folder=$1
mkdir -p "$folder"
for name in de_DE en_US; do
  [ -d "$folder/$name.UTF-8" ] || localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8"
done
