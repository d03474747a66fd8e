#!/usr/bin/env bash
# Splits a generated asset folder into the browser's two packages: FIRST gets what
# platform/web/first-package.txt names and every folder's meta.txt (a folder's settings must be
# there before any of its pictures), LATE gets the rest. FIRST and LATE must not exist yet.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: split-web-assets.sh ASSETS FIRST LATE" >&2; exit 2; }
assets=$1 first=$2 late=$3
list=$(dirname "$0")/../platform/web/first-package.txt
[ -f "$assets/.generated" ] || { echo "split-web-assets: '$assets' is no generated asset folder" >&2; exit 1; }
[ -f "$list" ] || { echo "split-web-assets: no list '$list'" >&2; exit 1; }
mkdir "$first" "$late"
cp -a "$assets/." "$late/"
mv "$late/.generated" "$first/"
while IFS= read -r entry; do
  case $entry in '' | '#'*) continue ;; esac
  [ -e "$late/$entry" ] || { echo "split-web-assets: '$entry' is not in '$assets'" >&2; exit 1; }
  mkdir -p "$first/$(dirname "$entry")"
  mv "$late/$entry" "$first/$entry"
done <"$list"
(cd "$late" && find . -name meta.txt) | while IFS= read -r meta; do
  mkdir -p "$first/$(dirname "$meta")"
  mv "$late/$meta" "$first/$meta"
done
find "$late" -mindepth 1 -type d -empty -delete
