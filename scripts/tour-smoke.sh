#!/usr/bin/env bash
# Smoke test of the screenshot tour: plays docs/tour.txt in a real window under Xvfb, portrait and
# landscape, against a local leaderboard service. Fails when a line of the tour fails (a scene or
# state cannot be reached), a sprite or sound is missing, or a shot was not written. It compares
# no pixels. Usage: scripts/tour-smoke.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/tour-smoke.sh BUILD_DIR [SHOTS_DIR]}
game="$build/cratelune"
service="$build/cratelune_lb"
[ -x "$game" ] || { echo "tour: no game at $game" >&2; exit 2; }
[ -x "$service" ] || { echo "tour: no leaderboard service at $service" >&2; exit 2; }
work=$(mktemp -d)
out=${2:-$work/shots}
trap 'kill "${lb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

port=$((20000 + RANDOM % 20000))
"$service" --game-boards --listen "127.0.0.1:$port" --db "$work/lb.sqlite" >"$work/lb.log" 2>&1 &
lb=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

expected=$(grep -c '^shot ' docs/tour.txt)
for size in 540x960 1280x720; do
  mkdir -p "$out/$size" "$work/data-$size"
  w=${size%x*} h=${size#*x}
  xvfb-run -a -s "-screen 0 ${w}x${h}x24" \
    "$game" --tour docs/tour.txt --shots "$out/$size" --size "$size" --data-dir "$work/data-$size" \
    --leaderboard-url "http://127.0.0.1:$port/lb/" 2>"$work/tour-$size.log" ||
    { grep -v '^ALSA' "$work/tour-$size.log" >&2; echo "tour: failed at $size" >&2; exit 1; }
  written=$(find "$out/$size" -name '*.png' | wc -l)
  [ "$written" -eq "$expected" ] || { echo "tour: $written of $expected shots at $size" >&2; exit 1; }
  echo "tour: $written shots at $size"
done
