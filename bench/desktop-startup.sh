#!/usr/bin/env bash
# Runs the desktop window under Xvfb for a fixed time and prints how long the first frame of the
# game took to show, the process's peak resident memory, and the frames after the first that took
# longer than 33 ms (hitches).
#   bench/desktop-startup.sh [BINARY] [SECONDS] [GAME OPTIONS...]
#   bench/desktop-startup.sh build/release/cratelune 30 --mode ClassicAIMode
set -euo pipefail
binary=${1:-build/release/cratelune}
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
[[ -x $binary ]] || { echo "desktop-startup: no program at $binary" >&2; exit 2; }
for tool in xvfb-run /usr/bin/time timeout; do
    command -v "$tool" >/dev/null || { echo "desktop-startup: $tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A fresh save every run, so each starts as a first start does.
CRATELUNE_LOG=1 CRATELUNE_DATA_DIR="$work/data" xvfb-run -a -s '-screen 0 540x960x24' \
    /usr/bin/time -v -o "$work/time" timeout -s INT "$seconds" "$binary" --size 540x960 "$@" \
    >"$work/out" 2>&1 || true

first=$(grep -o 'First frame of .* drawn .*' "$work/out" | head -1 || true)
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
cpu=$(awk -F': ' '/Percent of CPU/ {print $2}' "$work/time")
frames=$(grep -o 'Frames after the first: .*' "$work/out" | tail -1 || true)
echo "first frame: ${first:-none logged}"
echo "${frames:-Frames after the first: none logged}"
grep -o 'Slow frame: .*' "$work/out" | sed 's/^/  /' || true
echo "peak RSS: $((peak / 1024)) MB ($peak kB) over $seconds s"
echo "CPU: $cpu"
