#!/bin/sh
# The Chinese copybook's figures: the sample text's 7 pages saved at 300 dpi
# jpg and 600 dpi png with one and two workers against the encode-only floor,
# the peak resident size of each run, and the PDF. Also reports the user+system
# CPU time of each save, which shows whether both cores did work.
# Run from the build folder: sh ../bench/copybook_bench.sh
set -e
bench=./bench/copybook_bench
for config in "jpg 300" "png 600"; do
    $bench floor $config
    for threads in 1 2; do
        /usr/bin/time -f "    cpu %U s user + %S s system, wall %e s" $bench save $config $threads
    done
done
$bench pdf
