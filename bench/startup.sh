#!/usr/bin/env bash
# Start-up time of the window program next to a bare Qt window, each started
# RUNS times: "ready" is measured inside the process from main() to the first
# pass of the event loop after the window is shown (the second line adds one
# Chinese label to the bare window: the price of a Chinese system font);
# "wall" is the whole process from exec to exit. Uses the real display when there is one,
# otherwise the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-15}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi

measure() {
    local name=$1; shift
    local ready=() wall=()
    for _ in $(seq "$RUNS"); do
        local t0 t1 out
        t0=$(date +%s%N)
        out=$("$@" 2>/dev/null)
        t1=$(date +%s%N)
        ready+=("$(sed -n 's/ready after \([0-9]*\) ms/\1/p' <<<"$out")")
        wall+=("$(( (t1 - t0) / 1000000 ))")
    done
    printf '%-14s ready median %4s ms   wall median %4s ms   (%s runs)\n' "$name" \
        "$(printf '%s\n' "${ready[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")" \
        "$(printf '%s\n' "${wall[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")" "$RUNS"
}

measure "bare Qt" build/bench/bare_window
measure "bare + Chinese" build/bench/bare_window --chinese-label
measure "qinghe" build/qinghe --quit-when-ready
