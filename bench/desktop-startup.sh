#!/usr/bin/env bash
# Runs the desktop window under Xvfb for a fixed time and prints how long the first frame of the
# game took to show, the process's peak resident memory, and the frames after the first that took
# longer than 33 ms (hitches). While it runs, the process's mappings are sampled a few times a
# second, so the peak can be split into what the GL driver's own libraries hold and the rest.
#   bench/desktop-startup.sh [BINARY] [SECONDS] [GAME OPTIONS...]
#   bench/desktop-startup.sh build/release/cratelune 30 --mode ClassicAIMode
set -euo pipefail
binary=${1:-build/release/cratelune}
seconds=${2:-30}
shift $(($# < 2 ? $# : 2))
[[ -x $binary ]] || { echo "desktop-startup: no program at $binary" >&2; exit 2; }
for tool in xvfb-run /usr/bin/time timeout awk; do
    command -v "$tool" >/dev/null || { echo "desktop-startup: $tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per sample, in kB: total, GL driver libraries, heap and anonymous (where the driver
# also keeps textures and compiled shaders), the program's own file, other libraries, the X
# shared-memory image a software driver presents through, the rest (stacks, other files), and the
# kernel's resident count read just before and just after the mappings.
resident() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
sample() {
    local before after line
    before=$(resident "$1")
    line=$(awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : ""; next }
        /^Rss:/ {
            kb = $2; total += kb
            if (name ~ /\/(libLLVM[^\/]*|[^\/]*_dri\.so|libgallium[^\/]*|libGL[^\/]*|libglapi[^\/]*)$/) driver += kb
            else if (name == "" || name == "[heap]" || name ~ /^\[anon/) anon += kb
            else if (name == exe) own += kb
            else if (name ~ /\.so(\.[0-9.]+)?$/) libs += kb
            else if (name ~ /^\/SYSV/) shm += kb
            else other += kb
        }
        END { printf "%d %d %d %d %d %d %d", total, driver, anon, own, libs, shm, other }
    ' exe="$2" "/proc/$1/smaps" 2>/dev/null || true)
    after=$(resident "$1")
    # A process that ends mid-walk leaves a part read: no line, and no failure (set -e).
    if [[ -n $line && -n $before && -n $after ]]; then echo "$line $before $after"; fi
}

# A fresh save every run, so each starts as a first start does. The shell in front of the game
# writes its own id and becomes the game, so the sampler knows whose mappings to read.
CRATELUNE_LOG=1 CRATELUNE_DATA_DIR="$work/data" xvfb-run -a -s '-screen 0 540x960x24' \
    /usr/bin/time -v -o "$work/time" timeout -s INT "$seconds" \
    bash -c 'echo $$ >"$0.tmp" && mv "$0.tmp" "$0" && exec "$@"' "$work/pid" "$binary" --size 540x960 "$@" \
    >"$work/out" 2>&1 &
runner=$!
program=$(readlink -f "$binary")
while [[ ! -s $work/pid ]] && kill -0 "$runner" 2>/dev/null; do sleep 0.02; done
if [[ -s $work/pid ]]; then
    pid=$(<"$work/pid")
    while [[ -r /proc/$pid/smaps ]]; do
        sample "$pid" "$program" >>"$work/samples"
        sleep 0.1
    done
fi
wait "$runner" || true

first=$(grep -o 'First frame of .* drawn .*' "$work/out" | head -1 || true)
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
cpu=$(awk -F': ' '/Percent of CPU/ {print $2}' "$work/time")
frames=$(grep -o 'Frames after the first: .*' "$work/out" | tail -1 || true)
echo "first frame: ${first:-none logged}"
echo "${frames:-Frames after the first: none logged}"
grep -o 'Slow frame: .*' "$work/out" | sed 's/^/  /' || true
echo "peak RSS: $((peak / 1024)) MB ($peak kB) over $seconds s"
if [[ -s $work/samples ]]; then
    # The sample with the most resident, split as it was at that moment. The mappings are not read
    # in one instant: a walk that the process's own mapping and unmapping tore (it counts more than
    # the kernel did on either side of it) is left out.
    awk 'NF != 9 { next }
         { kernel = $8 > $9 ? $8 : $9 }
         $1 > kernel * 1.03 + 1024 { torn++; next }
         $1 > best { best = $1; line = $0 }
         function mb(kb) { return sprintf("%.1f MB", kb / 1024) }
         END {
             if (!best) exit
             split(line, f, " ")
             printf "sampled peak: %s (%d samples, %d torn left out), of which GL driver libraries %s and the rest %s:\n", mb(f[1]), NR, torn, mb(f[2]), mb(f[1] - f[2])
             printf "  heap and anonymous %s (the driver keeps textures and shaders there too), the program %s,\n", mb(f[3]), mb(f[4])
             printf "  other libraries %s, X shared image %s, stacks and other files %s\n", mb(f[5]), mb(f[6]), mb(f[7])
         }' "$work/samples"
fi
echo "CPU: $cpu"
