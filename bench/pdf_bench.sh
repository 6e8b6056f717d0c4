#!/bin/sh
# The copybook PDF against an earlier build, side by side: size and time of
# the lesson 影子前后左右 and of the 3,500 school characters (level 1 of
# 通用规范汉字表), both with the pinyin band, the order row with stroke names
# and the name line; the first pages of each rasterised at 150 dpi and
# compared pixel by pixel (compare_rasters: differences only at the edges of
# the ink); and whether pdftotext reads the characters back.
#   sh bench/pdf_bench.sh BEFORE_CLI AFTER_BUILD_FOLDER [PAGES_COMPARED]
# e.g. git worktree add /tmp/before main, build it, then
#   sh bench/pdf_bench.sh /tmp/before/build/qinghe-cli build 5
set -e
before=$1
after=$2/qinghe-cli
compare=$2/bench/compare_rasters
pages=${3:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -n 1 "$root/resources/tygf_levels" > "$work/level1.txt"
options="--pinyin --order-row --names --name-line"

run() { # NAME BUILD CLI TEXT-ARGUMENTS...
    name=$1; build=$2; cli=$3; shift 3
    start=$(date +%s.%N)
    "$cli" copybook "$@" $options -o "$work/$name-$build.pdf" > "$work/$name-$build.pages"
    end=$(date +%s.%N)
    printf '%-8s %-6s %5s pages %10.1f kB %8.2f s\n' "$name" "$build" "$(cat "$work/$name-$build.pages")" \
        "$(echo "$(stat -c %s "$work/$name-$build.pdf") / 1000" | bc -l)" "$(echo "$end - $start" | bc -l)"
}

for build in before after; do
    cli=$before; [ $build = after ] && cli=$after
    run lesson $build "$cli" 影子前后左右
    run school $build "$cli" --chars-file "$work/level1.txt"
done

for name in lesson school; do
    pdftoppm -r 150 -gray -l "$pages" "$work/$name-before.pdf" "$work/$name-b"
    pdftoppm -r 150 -gray -l "$pages" "$work/$name-after.pdf" "$work/$name-a"
    for page in "$work/$name-b"-*.pgm; do
        "$compare" "$page" "$(echo "$page" | sed "s/$name-b/$name-a/")" 2>/dev/null
    done
    printf '%s: pdftotext reads %s\n' "$name" "$(pdftotext -l 1 "$work/$name-after.pdf" - | tr -d ' \n\f' | head -c 120)"
done
