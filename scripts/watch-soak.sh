#!/usr/bin/env bash
# Plays GAMES seeded watch games in each computer-player mode and fails when one crashes, hangs
# (reaches the frame cap) or the run exits badly. Prints each mode's summary line.
#   scripts/watch-soak.sh BINARY GAMES [SEED]
set -euo pipefail
binary=$1 games=$2 seed=${3:-2026}
for mode in ClassicAIMode MarathonAIMode; do
    summary=$("$binary" --headless --simulate "$games" --mode "$mode" --seed "$seed" | tail -n 1)
    echo "$summary"
    case $summary in
        *'"capped_games":0,'*) ;;
        *) echo "watch-soak: $mode has games that did not end" >&2; exit 1 ;;
    esac
done
