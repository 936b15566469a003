#!/usr/bin/env bash
# Checks the AppStream metainfo with appstreamcli, pedantic remarks included (each counts as a
# failure), and that its newest release is the version the project builds.
#   validate-metainfo.sh METAINFO VERSION
set -euo pipefail

metainfo=$1
version=$2

if ! command -v appstreamcli >/dev/null; then
  echo "SKIPPED: appstreamcli is missing (Debian package appstream)"
  exit 77
fi

appstreamcli validate --pedantic --no-net --strict "$metainfo"

# Releases are listed newest first.
newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
if [[ $newest != "$version" ]]; then
  echo "The newest release in $metainfo is '$newest', but the project is version $version:"
  echo "add a <release> for it."
  exit 1
fi
