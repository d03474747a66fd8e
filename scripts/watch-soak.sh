#!/usr/bin/env bash
# Plays GAMES seeded watch games in each computer-player mode and fails when one crashes, hangs
# (reaches the frame cap) or the run exits badly. Prints each mode's summary line.
#   scripts/watch-soak.sh BINARY GAMES [SEED]
set -euo pipefail
binary=$1 games=$2 seed=${3:-2026}
[ -x "$binary" ] || { echo "watch-soak: no program at $binary (build it first: make build)" >&2; exit 2; }
# A folder of its own, so a soak never touches the player's save.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for mode in ClassicAIMode MarathonAIMode; do
    summary=$("$binary" --headless --data-dir "$data" --simulate "$games" --mode "$mode" --seed "$seed" | tail -n 1)
    echo "$summary"
    case $summary in
        *'"capped_games":0,'*) ;;
        *) echo "watch-soak: $mode has games that did not end" >&2; exit 1 ;;
    esac
done
