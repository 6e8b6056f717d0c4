#!/usr/bin/env bash
# Records the 63 sounds of the pinyin board into resources/sounds/: one WAVE
# file per button caption, spoken by espeak-ng's Mandarin voice.
#
# Usage: bash tools/make_pinyin_sounds.sh [--check]
#   --check  renders into a temporary folder and compares with the committed files.
# Needs espeak-ng and sox (tools/install-deps.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/resources/sounds"
check=false
[ "${1:-}" = "--check" ] && check=true

# caption  reading (pinyin with tone number, as the voice spells it)
# Initials are read as taught, with their customary vowel; finals and whole
# syllables in the first tone. The voice writes ü as ü: v, ve and vn are ü, üe, ün.
readings=(
    b bo1    p po1    m mo1    f fo1    d de1    t te1    n ne1    l le1
    g ge1    k ke1    h he1    j ji1    q qi1    x xi1    zh zhi1  ch chi1
    sh shi1  r ri4    z zi1    c ci1    s si1    y yi1    w wu1
    a a1     o o1     e e1     i yi1    u wu1    v ü1     ai ai1   ei ei1
    ui wei1  ao ao1   ou ou1   iu you1  ie ye1   ve üe1   er er1   an an1
    en en1   in yin1  un wen1  vn ün1   ang ang1 eng eng1 ing ying1 ong ong1
    zhi zhi1 chi chi1 shi shi1 ri ri1   zi zi1   ci ci1   si si1   yi yi1
    wu wu1   yu yu1   ye ye1   yue yue1 yuan yuan1 yin yin1 yun yun1 ying ying1
)

# Slow speech, as a teacher reads to a class.
speed=90
# Silence left before the voice starts, and the shortest and longest sound.
lead=0.08
shortest=1.1
longest=1.9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target="$out"
$check && target="$work/sounds"
mkdir -p "$target"

for ((i = 0; i < ${#readings[@]}; i += 2)); do
    caption=${readings[i]}
    reading=${readings[i + 1]}
    espeak-ng -v cmn-latn-pinyin -s "$speed" -w "$work/voice.wav" "$reading"
    # Trim the silence at both ends (reverse, trim the start, reverse back),
    # then make it loud enough for 8-bit samples.
    sox -R "$work/voice.wav" "$work/trimmed.wav" \
        silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse norm -1
    length=$(soxi -D "$work/trimmed.wav")
    tail=$(awk -v l="$length" -v lead="$lead" -v s="$shortest" -v m="$longest" 'BEGIN {
        t = s - l - lead; if (t < 0.1) t = 0.1;
        if (l + lead + t > m) { print "too long"; exit 1 } printf "%.3f", t }') || {
        echo "$caption: the reading is ${length}s, longer than ${longest}s" >&2
        exit 1
    }
    name=$(printf '%s' "$caption" | tr '[:lower:]' '[:upper:]')
    sox -R "$work/trimmed.wav" -t wav -e unsigned-integer -b 8 -c 2 -r 8000 "$target/$name" \
        pad "$lead" "$tail"
done

if $check; then
    diff -r "$out" "$target" && echo "resources/sounds matches the generator"
else
    echo "wrote $(( ${#readings[@]} / 2 )) sounds to $out"
fi
