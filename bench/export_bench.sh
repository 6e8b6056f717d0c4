#!/usr/bin/env bash
# Wall time and peak memory of exporting all 6763 characters at the defaults
# (jpg, 300 dpi) with one and two threads, next to the floor: the JPEG
# encoding alone of the same pictures. Build first (ninja -C build).
# The pictures go to a temporary folder on the build's disk (EXPORT_BENCH_DIR
# to choose another), since writing files is part of what is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time: apt-get install -y time" >&2; exit 1; }
work=$(mktemp -d "${EXPORT_BENCH_DIR:-build}/export-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

for jobs in 1 2; do
    rm -rf "$work/pictures"
    /usr/bin/time -f "%e %M" -o "$work/time" \
        build/qinghe-cli export --all -o "$work/pictures" -j "$jobs" >"$work/summary" 2>/dev/null
    read -r wall kilobytes <"$work/time"
    printf 'export --all -j %d: %7.2f s wall, peak RSS %4d MB  (%s)\n' \
        "$jobs" "$wall" $((kilobytes / 1024)) "$(cat "$work/summary")"
done
build/bench/encode_floor 2>/dev/null
