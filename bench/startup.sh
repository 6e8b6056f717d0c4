#!/usr/bin/env bash
# Start-up time of the window program next to a bare Qt window. "ready" is
# measured inside each process from main() to the first pass of the event loop
# after the window is shown; "wall" is the whole process from exec to exit.
# "bare + Chinese" adds one Chinese label to the bare window: the price of a
# Chinese system font. The three are started in turn, RUNS times, and each
# program's lead over the bare window is also taken run by run ("paired"), so
# that a machine whose speed drifts during the runs moves both sides alike.
# Uses the real display when there is one, otherwise the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-15}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi

names=("bare Qt" "bare + Chinese" "qinghe")
commands=("build/bench/bare_window" "build/bench/bare_window --chinese-label" "build/qinghe --quit-when-ready")
declare -a ready wall

for run in $(seq "$RUNS"); do
    for i in 0 1 2; do
        t0=$(date +%s%N)
        out=$(${commands[$i]} 2>/dev/null)
        t1=$(date +%s%N)
        ready[$((run * 3 + i))]=$(sed -n 's/ready after \([0-9]*\) ms/\1/p' <<<"$out")
        wall[$((run * 3 + i))]=$(((t1 - t0) / 1000000))
    done
done

median() { sort -n | sed -n "$(((RUNS + 1) / 2))p"; }
for i in 0 1 2; do
    r=$(for run in $(seq "$RUNS"); do echo "${ready[$((run * 3 + i))]}"; done | median)
    w=$(for run in $(seq "$RUNS"); do echo "${wall[$((run * 3 + i))]}"; done | median)
    line=$(printf '%-14s ready median %4s ms   wall median %4s ms' "${names[$i]}" "$r" "$w")
    if [ "$i" -gt 0 ]; then
        lead=$(for run in $(seq "$RUNS"); do echo $((ready[run * 3 + i] - ready[run * 3])); done | median)
        line+=$(printf '   ready after the bare window: %3s ms (paired median)' "$lead")
    fi
    echo "$line   ($RUNS runs)"
done
