#!/usr/bin/env python3
"""Levels of the recordings made by measure-mix.sh (float32 stereo at 44100 Hz, SDL's disk driver).

music.raw: music alone; effects.raw: the same drags with only effects; both.raw: the real mix.
Short-term level is the RMS over 400 ms windows (hop 100 ms); an effect's level is its peak and
its loudest 100 ms RMS, both within 300 ms of its start (the game's louder copies of a shape
sound come up to 100 ms late). The first 3 s (scene start, music fade-in) are left out. The runs follow
the same timed drags, so the music run at an effect's time is the music it plays over."""
import array
import math
import statistics
import sys

RATE = 44100
SKIP = 3.0


def load(path):
    data = array.array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    frames = len(data) // 2
    mono = [0.5 * (data[2 * i] + data[2 * i + 1]) for i in range(int(SKIP * RATE), frames)]
    peak = max((abs(v) for v in data), default=0.0)
    return mono, peak


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def rms(xs):
    return math.sqrt(sum(v * v for v in xs) / len(xs)) if xs else 0.0


def windows(xs, length=0.4, hop=0.1):
    n, h = int(length * RATE), int(hop * RATE)
    return [rms(xs[i:i + n]) for i in range(0, max(len(xs) - n, 0) + 1, h)]


def music_at(music, t):
    k = int((t - SKIP) * RATE)
    return rms(music[max(k - int(0.2 * RATE), 0):k + int(0.2 * RATE)])


def events(xs, block=0.01, floor_db=-60.0, gap=0.05):
    """Onsets after at least `gap` of silence, each with its peak and first-100 ms RMS."""
    b = int(block * RATE)
    quiet_needed = int(gap / block)
    found, quiet = [], quiet_needed
    for k in range(0, len(xs) - b, b):
        loud = db(max(abs(v) for v in xs[k:k + b])) > floor_db
        if loud and quiet >= quiet_needed:
            body = xs[k:k + int(0.3 * RATE)]
            found.append((k / RATE + SKIP, max(abs(v) for v in body), max(windows(body, 0.1, 0.01))))
        quiet = 0 if loud else quiet + 1
    return found


def main(music_path, effects_path, both_path):
    music, music_peak = load(music_path)
    effects, _ = load(effects_path)
    both, both_peak = load(both_path)

    short = windows(music)
    print(f"music alone: RMS {db(rms(music)):.1f} dBFS, peak {db(music_peak):.1f} dBFS, "
          f"short-term RMS median {db(statistics.median(short)):.1f}, max {db(max(short)):.1f} dBFS")

    found = events(effects)
    kinds = ("pick-up", "drop/return")
    for i, kind in enumerate(kinds):
        mine = found[i::2]
        if not mine:
            continue
        peaks = [db(p) for _, p, _ in mine]
        rmses = [db(r) for _, _, r in mine]
        under = [db(music_at(music, t)) for t, _, _ in mine]
        over_peak = statistics.median(p - u for p, u in zip(peaks, under))
        over_rms = statistics.median(r - u for r, u in zip(rmses, under))
        print(f"{kind} ({len(mine)}): peak median {statistics.median(peaks):.1f} dBFS "
              f"(min {min(peaks):.1f}), loudest 100 ms RMS median {statistics.median(rmses):.1f} dBFS; "
              f"over the music's 400 ms RMS at that moment: peak {over_peak:+.1f} dB, RMS {over_rms:+.1f} dB")

    clipped = sum(1 for v in both if abs(v) >= 0.999)
    print(f"both: RMS {db(rms(both)):.1f} dBFS, peak {db(both_peak):.1f} dBFS, samples at full scale {clipped}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: measure-mix.py MUSIC.raw EFFECTS.raw BOTH.raw")
    main(*sys.argv[1:])
