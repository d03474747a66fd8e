#!/usr/bin/env bash
# Builds the browser version into one static folder (build/web/site by default, or $1): the
# native art generator draws the assets, emscripten compiles the game, and the page, its script,
# its WebAssembly and its two asset packages are copied there: cratelune.data with what the opening
# scene needs (platform/web/first-package.txt), loaded before the first frame, and
# cratelune-late.data (with its loader cratelune-late.js) with the rest, loaded after it. Each is
# precompressed beside it (NAME.gz). Prints the folder's sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build/web/site}
jobs=${JOBS:-$(nproc)}

prefix=$(scripts/install-web-deps.sh | tail -1)
[ -d "$prefix/lib/cmake/SDL2" ] || { echo "build-web: no browser SDL2 under '$prefix'" >&2; exit 1; }
export EM_CACHE=${CRATELUNE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cratelune-web}/emcache
export NODE_PATH=/usr/share/nodejs

# The assets are drawn by the native generator, so the release build's tree makes them.
cmake --preset release >/dev/null
cmake --build build/release --target assets -j"$jobs"

packages=build/web/packages
rm -rf "$packages"
mkdir -p "$packages"
scripts/split-web-assets.sh build/release/assets "$packages/first" "$packages/late"

cmake --preset web -DCRATELUNE_WEB_PREFIX="$prefix" -DCRATELUNE_WEB_ASSETS="$PWD/$packages/first" >/dev/null
cmake --build build/web -j"$jobs"
python3 /usr/share/emscripten/tools/file_packager.py build/web/cratelune-late.data \
  --preload "$packages/late@/assets" --js-output=build/web/cratelune-late.js >/dev/null ||
  { echo "build-web: the late asset package could not be made" >&2; exit 1; }

rm -rf "$site"
mkdir -p "$site"
cp build/web/cratelune.html "$site/index.html"
cp build/web/cratelune.js build/web/cratelune.wasm build/web/cratelune.data build/web/cratelune-late.js \
  build/web/cratelune-late.data "$site/"
# Each file also precompressed beside it (NAME.gz) when that is smaller, for a host that serves
# gzip from files (scripts/serve-web.py does).
for f in "$site"/*; do
  gzip -9 -n -c "$f" >"$f.gz"
  if [ "$(stat -c %s "$f.gz")" -lt "$(stat -c %s "$f")" ]; then
    printf '%-20s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(stat -c %s "$f.gz")"
  else
    rm "$f.gz"
    printf '%-20s %9d bytes, not smaller gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")"
  fi
done
