#!/usr/bin/env bash
# Installs what the browser build needs: Debian's emscripten and chromium, and SDL2, SDL2_image,
# freetype and SDL2_ttf compiled for WebAssembly from Debian's own source packages (emscripten's
# ports would be downloaded, which is not possible everywhere). The compiled libraries are cached
# outside the build tree, keyed by the package versions, so only the first run pays for them.
# Prints the prefix of the compiled libraries on its last line.
set -euo pipefail

cache=${CRATELUNE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cratelune-web}
packages=(emscripten chromium dpkg-dev)
# Named by their -dev packages, whose versions key the cache.
sources=(libsdl2-dev libsdl2-image-dev libfreetype-dev libsdl2-ttf-dev)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Please run as root once: apt-get install ${packages[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

command -v node >/dev/null && command -v npm >/dev/null || { echo "The browser tests need Node.js and npm" >&2; exit 1; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The source packages come through a private list, so the system's own apt setup is left alone.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
list="$apt_dir/sources.list"
if [ ! -s "$list" ]; then
  # The same archives the system installs from, as deb-src lines.
  tmp=$(mktemp "$apt_dir/sources.XXXXXX")
  { cat /etc/apt/sources.list 2>/dev/null || true; } | sed -n 's/^deb \(.*\)/deb-src \1/p' >"$tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'function emit() { if (u) { n=split(s, a, " "); for (i=1;i<=n;i++) print "deb-src " k u " " a[i] c }; u=""; k="" }
         /^URIs:/{u=$2} /^Suites:/{$1=""; s=$0} /^Components:/{$1=""; c=$0} /^Signed-By:/{k="[signed-by=" $2 "] "}
         /^$/{emit()} END{emit()}' "$f" >>"$tmp"
  done
  mv "$tmp" "$list"
fi
apt_src() {
  apt-get -o Dir::Etc::SourceList="$list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1 "$@"
}

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }
key="emscripten-$(version_of emscripten)"
for s in "${sources[@]}"; do key="$key+$s-$(apt-cache show --no-all-versions "$s" 2>/dev/null | sed -n 's/^Version: //p' | head -1)"; done
key=$(echo "$key" | tr -c 'A-Za-z0-9.+\n-' '_')
prefix="$cache/$key/prefix"
if [ -e "$cache/$key/.done" ]; then
  echo "$prefix"
  exit 0
fi

export EM_CACHE="$cache/emcache"
if [ ! -d "$EM_CACHE" ]; then
  cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp.$$"
  mv "$EM_CACHE.tmp.$$" "$EM_CACHE"
fi
export NODE_PATH=/usr/share/nodejs

work="$cache/$key/src"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
apt_src update -qq >&2
(cd "$work" && apt_src source -qq --download-only "${sources[@]}" >&2)
(cd "$work" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)

jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6
build() {  # folder-glob, cmake options...
  local dir
  dir=$(ls -d "$work"/$1 | head -1)
  shift
  echo "Compiling $(basename "$dir") for the browser" >&2
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$dir/build-web" -j"$jobs" >&2
  cmake --install "$dir/build-web" >&2
}
build 'libsdl2-2*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build 'libsdl2-image-*' -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build 'freetype-*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build 'libsdl2-ttf-*' -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_FREETYPE=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
rm -rf "$work"
touch "$cache/$key/.done"
echo "$prefix"
