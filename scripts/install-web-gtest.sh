#!/usr/bin/env bash
# Compiles GoogleTest for WebAssembly from Debian's own source (the googletest package, in
# /usr/src/googletest), so the unit suite runs under node. Cached beside the browser's libraries,
# keyed by the emscripten and googletest versions. Prints the prefix on its last line.
set -euo pipefail

cache=${CRATELUNE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cratelune-web}
source_dir=/usr/src/googletest

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none; }
if [ ! -f "$source_dir/CMakeLists.txt" ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please run as root once: apt-get install googletest" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "Installing: googletest" >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends googletest >&2
fi
[ -f "$source_dir/CMakeLists.txt" ] || { echo "install-web-gtest: no GoogleTest source in $source_dir" >&2; exit 1; }

key=$(echo "emscripten-$(version_of emscripten)+googletest-$(version_of googletest)" | tr -c 'A-Za-z0-9.+\n-' '_')
prefix="$cache/$key/prefix"
if [ -e "$cache/$key/.done" ]; then
  echo "$prefix"
  exit 0
fi

export EM_CACHE="$cache/emcache"
[ -d "$EM_CACHE" ] || { echo "install-web-gtest: run scripts/install-web-deps.sh first (no $EM_CACHE)" >&2; exit 1; }
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6

work="$cache/$key/build"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
echo "Compiling GoogleTest for node" >&2
# Without threads, which the browser build has none of; with exceptions, as the game is built.
emcmake cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions >&2
cmake --build "$work" -j"$jobs" >&2
cmake --install "$work" >&2
rm -rf "$work"
touch "$cache/$key/.done"
echo "$prefix"
