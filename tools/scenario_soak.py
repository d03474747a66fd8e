#!/usr/bin/env python3
"""Plays a whole game through the scenario runner, for soak runs under the sanitizers:
picks a random fitting placement from each dump (turning the shape first when needed), taps every
box, and prints one JSON line about the game.

    tools/scenario_soak.py build/asan/cratelune SEED MAX_MOVES
"""
import json, random, subprocess, sys
binary, seed, moves = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
p = subprocess.Popen([binary, "--headless", "--seed", str(seed), "--script", "-"], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
def cmd(line):
    p.stdin.write(line + "\n"); p.stdin.flush()
def dump():
    cmd("dump"); return json.loads(p.stdout.readline())
cmd("settle 900")
placed = smashed = 0
for step in range(moves):
    d = dump()
    offer = d.get("gameOver", {}).get("offer")
    if offer:  # the one continue of the game: take it, watching the whole advertisement
        if offer["waitingForAd"]: cmd("ad finished")
        elif not offer["busy"]: cmd("continue yes")
        cmd("frames 30"); continue
    if not d.get("GameInMotion"): break
    if d.get("boxes"):
        cmd("tapbox"); cmd("frames 60"); smashed += 1; continue
    free = [[not c["occupied"] for c in col] for col in d["spaces"]]
    options = []
    def turned(g):  # clockwise, as the game turns a shape
        w, h = len(g), len(g[0])
        return [[g[w - 1 - y][x] for y in range(w)] for x in range(h)]
    for s, slot in enumerate(d["slots"]):
        if not slot: continue
        g = slot["values"]
        for k in range(4):
          if k: g = turned(g)
          w, h = len(g), len(g[0]); px, py = (w - 1) // 2, (h - 1) // 2
          for X in range(6):
            for Y in range(6):
                ok = True
                for x in range(w):
                    for y in range(h):
                        if g[x][y]:
                            gx, gy = X - px + x, Y - py + y
                            if not (0 <= gx < 6 and 0 <= gy < 6 and free[gx][gy]): ok = False
                if ok: options.append((s, X, Y, k))
    if not options:
        cmd("frames 30"); continue
    s, X, Y, k = rng.choice(options)
    for _ in range(k):
        cmd(f"turn {s} cw"); cmd("frames 12")
    cmd(f"drag {s} {X} {Y}"); cmd("frames 20"); placed += 1
cmd("frames 600")  # game over runs its course and the panels come in
d = dump()
cmd("frames 1")
p.stdin.close(); err = p.stderr.read(); rc = p.wait()
print(json.dumps({"seed": seed, "rc": rc, "placed": placed, "taps": smashed, "score": d.get("score"),
                  "shapesPlayed": d.get("shapesPlayed"), "inMotion": d.get("GameInMotion"),
                  "level": d.get("ClassicLevel"),
                  "panels": d.get("gameOver", {}).get("panels"), "errors": [l for l in err.splitlines() if "ALSA" not in l][-3:]}))
