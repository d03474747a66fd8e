#!/usr/bin/env bash
# Smoke test of the screenshot tour: plays docs/tour.txt in a real window under Xvfb, portrait and
# landscape, against a local leaderboard service holding a few scores. Fails when a line of the tour fails (a scene or
# state cannot be reached), a sprite or sound is missing, or a shot was not written. It compares
# no pixels. Usage: scripts/tour-smoke.sh BUILD_DIR [SHOTS_DIR [GAME OPTION...]], e.g. --renderer gpu
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/tour-smoke.sh BUILD_DIR [SHOTS_DIR [GAME OPTION...]]}
game="$build/cratelune"
service="$build/cratelune_lb"
[ -x "$game" ] || { echo "tour: no game at $game" >&2; exit 2; }
[ -x "$service" ] || { echo "tour: no leaderboard service at $service" >&2; exit 2; }
work=$(mktemp -d)
out=${2:-$work/shots}
trap 'kill "${lb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Codes of this run's own, for the service's game boards and the game alike.
hex() { od -An -tx1 -N"$1" /dev/urandom | tr -d ' \n'; }
export CRATELUNE_LEADERBOARD_CLASSIC_WRITE=$(hex 22) CRATELUNE_LEADERBOARD_CLASSIC_READ=$(hex 12)
export CRATELUNE_LEADERBOARD_MARATHON_WRITE=$(hex 22) CRATELUNE_LEADERBOARD_MARATHON_READ=$(hex 12)
port=$((20000 + RANDOM % 20000))
"$service" --game-boards --listen "127.0.0.1:$port" --db "$work/lb.sqlite" --rate-burst 100 >"$work/lb.log" 2>&1 &
lb=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

# GET PATH from the service; true only on a 200.
get() {
  local status=
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' "$1" >&3
  IFS= read -r status <&3 || true
  exec 3<&-
  [[ $status == "HTTP/1.1 200"* ]]
}
# Other players' scores, so the leaderboard shot shows rows ("typed name|tag", its "|" escaped).
seed() {
  local code=$1 entry
  shift
  for entry in "$@"; do
    get "/lb/$code/add/${entry% *}/${entry##* }" || { echo "tour: the service refused $entry" >&2; cat "$work/lb.log" >&2; exit 1; }
  done
}
seed "$CRATELUNE_LEADERBOARD_CLASSIC_WRITE" "Mira%7Cq1 4210" "Tobias%7Cw7 3985" "Ana%20Lucia%7Ce2 3120" \
  "Kenji%7Cr5 2870" "Oluwaseun%20Adebayo-Okafor%7Ct8 2415" "Lea%7Cy3 1990" "Sam%7Cu6 1475" "Ines%7Ci9 1210" \
  "Piotr%7Co4 960" "Zoe%7Cp2 705" "Hamid%7Ca5 430" "Noor%7Cs1 215"
seed "$CRATELUNE_LEADERBOARD_MARATHON_WRITE" "Mira%7Cq1 18250" "Kenji%7Cr5 12400" "Lea%7Cy3 9875" "Sam%7Cu6 4120"

expected=$(grep -c '^shot ' docs/tour.txt)
for size in 540x960 1280x720; do
  mkdir -p "$out/$size" "$work/data-$size"
  w=${size%x*} h=${size#*x}
  xvfb-run -a -s "-screen 0 ${w}x${h}x24" \
    "$game" --tour docs/tour.txt --shots "$out/$size" --size "$size" --data-dir "$work/data-$size" \
    --leaderboard-url "http://127.0.0.1:$port/lb/" "${@:3}" 2>"$work/tour-$size.log" ||
    { grep -v '^ALSA' "$work/tour-$size.log" >&2; echo "tour: failed at $size" >&2; exit 1; }
  written=$(find "$out/$size" -name '*.png' | wc -l)
  [ "$written" -eq "$expected" ] || { echo "tour: $written of $expected shots at $size" >&2; exit 1; }
  echo "tour: $written shots at $size"
done
