#!/usr/bin/env bash
# Inside an X display: plays a Practice game with SDL's disk audio driver writing to RAW and
# drags shapes from the three slots onto the board (each drag: a pick-up, then a drop or a
# return). A fixed seed deals the same shapes every run. At 540x960 the slots sit at y 810 and
# the board's cells at x 103..437, y 363..697.
#   measure-mix-drags.sh BINARY DATADIR RAW
set -euo pipefail
binary=$1 data=$2 raw=$3
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw CRATELUNE_DATA_DIR=$data \
    "$binary" --size 540x960 --mode Practice --seed 2026 2>/dev/null &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
sleep 4
targets=("103 363" "303 363" "103 563" "370 563" "170 697" "437 430" "237 630" "370 697" "103 430" "303 497")
slot=0
for t in "${targets[@]}"; do
    read -r x y <<<"$t"
    sx=$((132 + 134 * (slot % 3)))
    xdotool mousemove "$sx" 810 mousedown 1
    sleep 0.35
    xdotool mousemove $(((sx + x) / 2)) $(((810 + y) / 2))
    sleep 0.1
    xdotool mousemove "$x" "$y"
    sleep 0.25
    xdotool mouseup 1
    sleep 1.3
    slot=$((slot + 1))
done
sleep 1
