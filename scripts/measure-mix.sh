#!/usr/bin/env bash
# Measures the in-game mix through the real SDL audio path: a Practice game in a window under
# Xvfb, SDL's disk driver recording the device's float stereo, and a scripted run of shape
# drags. Three runs: music alone, effects alone, both. Prints levels in dBFS.
#   scripts/measure-mix.sh [BINARY] [OUTDIR]
set -euo pipefail
binary=${1:-build/release/cratelune}
out=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$binary" ] || { echo "measure-mix: no program at $binary (build it first)" >&2; exit 2; }
for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "measure-mix: needs $tool" >&2; exit 2; }
done
mkdir -p "$out"

# One run: a fresh save with the given toggles, then the window with the drags played into it.
run() {
    local name=$1 music=$2 effects=$3
    local data
    data=$(mktemp -d)
    printf 'record set MusicToggle %s\nrecord set SFXToggle %s\n' "$music" "$effects" |
        "$binary" --headless --data-dir "$data" --script - >/dev/null
    rm -f "$out/$name.raw"
    xvfb-run -a -s '-screen 0 540x960x24' bash "$here/measure-mix-drags.sh" "$binary" "$data" "$out/$name.raw"
    rm -rf "$data"
}

run music true false
run effects false true
run both true true
python3 "$here/measure-mix.py" "$out/music.raw" "$out/effects.raw" "$out/both.raw"
