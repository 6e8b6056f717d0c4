#!/usr/bin/env bash
# Every figure of the picture export, each as a ratio next to its floor or its
# one-thread run, in three rounds (EXPORT_BENCH_ROUNDS; about 2 minutes each),
# with the peak resident size, the user+system CPU time and the load average
# before each run:
#   - all 6763 at the defaults (jpg, 300 dpi), one thread, against the JPEG
#     encoding alone of the same pictures in one thread (encode_floor);
#   - the same with two threads, against one;
#   - the first 300 characters, two threads against one;
#   - the same 300 as png against jpg, one thread, and the png files' size
#     against what Qt's own png writer makes of the same pictures;
#   - the copybook sample's 7 pages as png at 600 dpi, one worker, against
#     Qt's png writer encoding the same pages alone.
# Build first (qinghe-cli, bench/encode_floor, bench/copybook_bench). BENCH_BIN
# names another build folder whose qinghe-cli and bench/copybook_bench are
# measured instead (an older build, for before and after on the same day); the
# floors always come from build/. The pictures go to a temporary folder on the
# build's disk (EXPORT_BENCH_DIR to choose another), since writing files is
# part of what is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time: apt-get install -y time" >&2; exit 1; }
bin=$(realpath "${BENCH_BIN:-build}")
work=$(mktemp -d "${EXPORT_BENCH_DIR:-build}/export-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The one-minute load average: another process's work shows in every ratio.
load() { cut -d' ' -f1 /proc/loadavg; }

# export LABEL ARGS...: one export into a folder of its own; sets wall, mb,
# bytes. The runs' files are removed only at the end: a file system without a
# journal (ext4 here) scans past every inode deleted in the last minute or so
# when it makes a new file, which would bill one run for removing another's
# thousands of pictures.
runs=0
export_run() {
    local label=$1
    shift
    runs=$((runs + 1))
    local folder="$work/pictures$runs"
    local before
    before=$(load)
    /usr/bin/time -f "%e %M %U %S" -o "$work/time" "$bin/qinghe-cli" export -o "$folder" "$@" >"$work/summary" 2>/dev/null
    read -r wall kilobytes user system <"$work/time"
    mb=$((kilobytes / 1024))
    bytes=$(du -sb "$folder" | cut -f1)
    printf '  %-28s %7.2f s (cpu %.2f s), %6.1f MB of files, peak RSS %4d MB, load %s  (%s)\n' "$label" "$wall" \
        "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" \
        "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')" "$mb" "$before" "$(cat "$work/summary")"
}

# The figures are compared in rounds, each floor or one-thread run right
# before the run it is set against: on a shared machine the speed of both
# processors drifts by a fifth from one minute to the next.
rounds=${EXPORT_BENCH_ROUNDS:-3}
build/bench/encode_floor chars 300 2>/dev/null >"$work/chars300"
summary=()
for round in $(seq "$rounds"); do
    echo "round $round of $rounds"
    echo " floor: JPEG encoding alone of all 6763 pictures, one thread"
    build/bench/encode_floor 2>/dev/null | sed 's/^/  /' | tee "$work/floor"
    floor=$(awk '/encode floor/ { print $(NF - 1) }' "$work/floor")
    # What two processors give this kind of work at all: the floor's own
    # drawing and encoding, twice at once, against once.
    /usr/bin/time -f "%e" -o "$work/alone" build/bench/encode_floor 1500 >/dev/null 2>&1
    /usr/bin/time -f "%e" -o "$work/pair" bash -c 'build/bench/encode_floor 1500 & build/bench/encode_floor 1500; wait' >/dev/null 2>&1
    machine=$(awk -v a="$(cat "$work/alone")" -v p="$(cat "$work/pair")" 'BEGIN { printf "%.2f", 2 * a / p }')
    echo " the machine: two copies of the floor's work (1500 characters) at once do $machine x the work of one"
    echo " all 6763, jpg 300 dpi"
    export_run "-j 1" --all -j 1
    all1=$wall
    export_run "-j 2" --all -j 2
    all2=$wall
    echo "  one thread against the floor:  $(ratio "$all1" "$floor") x   (goal <= 1.3)"
    drawing=$(awk '/drawing, for comparison/ { print $(NF - 1) }' "$work/floor")
    ours=$(awk '/jpg writer, into memory/ { print $7 }' "$work/floor")
    echo "  one thread against drawing and the program's own encoding alone: $(ratio "$all1" "$(awk -v a="$drawing" -v b="$ours" 'BEGIN { print a + b }')") x"
    echo "  two threads against one:       $(ratio "$all1" "$all2") x faster   (goal >= 1.8)"

    echo " the first 300 characters"
    export_run "jpg -j 1" --chars-file "$work/chars300" -j 1
    jpg1=$wall
    export_run "jpg -j 2" --chars-file "$work/chars300" -j 2
    jpg2=$wall
    export_run "png -j 1" --chars-file "$work/chars300" -j 1 --type png
    png1=$wall
    pngBytes=$bytes
    echo "  two threads against one:       $(ratio "$jpg1" "$jpg2") x faster   (goal >= 1.8)"
    echo "  png against jpg, one thread:   $(ratio "$png1" "$jpg1") x   (goal <= 1.5)"
    summary+=("$(printf '  round %d: all 6763 %s x the floor, two threads %s x (the machine %s x); first 300 two threads %s x; png %s x jpg' \
        "$round" "$(ratio "$all1" "$floor")" "$(ratio "$all1" "$all2")" "$machine" "$(ratio "$jpg1" "$jpg2")" "$(ratio "$png1" "$jpg1")")")
done

echo "the first 300 as png, the program's writer against Qt's"
build/bench/encode_floor png 300 2>/dev/null | sed 's/^/  /' | tee "$work/png"
qtBytes=$(awk '/Qt.s png writer/ { print $(NF - 1) * 1e6 }' "$work/png")
echo "  png files against Qt's writer: $(ratio "$pngBytes" "$qtBytes") x the size   (goal <= 1.2)"

echo "copybook sample, 7 pages, png 600 dpi"
build/bench/copybook_bench floor png 600 2>/dev/null | sed 's/^/  /' | tee "$work/pagefloor"
pagefloor=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "only") print $(i + 1) }' "$work/pagefloor")
echo "  load $(load)"
"$bin/bench/copybook_bench" save png 600 1 2>/dev/null |
    sed 's/^/  /' | tee "$work/pagesave"
pagesave=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "in") print $(i + 1) }' "$work/pagesave")
echo "  one worker against Qt's png encoding alone: $(ratio "$pagesave" "$pagefloor") x   (goal: <= 3 s)"

echo "every round"
printf '%s\n' "${summary[@]}"
