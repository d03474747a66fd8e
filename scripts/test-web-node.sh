#!/usr/bin/env bash
# The browser's compiler against the native one, under node: the unit suite built by emscripten
# passes (less the tests platform/web/Node.cmake leaves out by name), and the headless runner it
# builds plays seeded watch games exactly as the native binary does. Fails, never skips, when
# the toolchain cannot be had.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

prefix=$(scripts/install-web-deps.sh | tail -1)
gtest=$(scripts/install-web-gtest.sh | tail -1)
export EM_CACHE=${CRATELUNE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cratelune-web}/emcache
export NODE_PATH=/usr/share/nodejs

# The native binary to compare with, and the assets both read.
cmake --preset release >/dev/null
cmake --build build/release --target cratelune assets -j"$jobs"

cmake --preset web -DCRATELUNE_WEB_PREFIX="$prefix" -DCRATELUNE_WEB_GTEST="$gtest" >/dev/null
cmake --build build/web --target cratelune_node run_node_tests -j"$jobs"

# Everything the runs print but the wall time, which is the one figure that may differ.
games() { "$@" | sed 's/,"wall_seconds":[^,}]*//'; }
for mode in ClassicAIMode MarathonAIMode; do
  args=(--headless --simulate 5 --mode "$mode" --seed 7)
  native=$(games build/release/cratelune "${args[@]}")
  node=$(games node build/web/cratelune_node.js "${args[@]}")
  if [ "$native" != "$node" ]; then
    echo "test-web-node: the $mode watch games differ between the native and the node build" >&2
    diff <(echo "$native") <(echo "$node") >&2 || true
    exit 1
  fi
  echo "test-web-node: $mode, 5 watch games seeded 7, the same under node as native"
done
