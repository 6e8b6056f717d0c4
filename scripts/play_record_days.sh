#!/usr/bin/env bash
# Plays out DAYS (default 30) days of a learner's practice with qinghe-cli and
# --now, in a record of its own, and shows the schedule and the report as
# they go: each day the learner writes the day's queue from memory, every
# third character with one stroke drawn backwards first (a miss), and on
# every seventh day one character three times wrong (again). At the end the
# record is exported, imported into a second record and exported again, and
# the two exports compared.
#
#   scripts/play_record_days.sh [BUILD_DIR] [DAYS]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
days="${2:-30}"
cli="$build/qinghe-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data=(--data "$work/record.sqlite")

# The strokes of a character as the checker's own table draws them, the
# stroke numbered MISSED (from 0; -1 for none) drawn backwards MISSES times
# first (resources/centre_lines: see tools/hanzi_fonts/centre_lines.py).
strokes() {
    python3 - "$root/resources/centre_lines" "$1" "$2" "$3" <<'PY'
import json, struct, sys
table, char, missed, misses = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = open(table, "rb").read()
count = struct.unpack_from("<I", data, 6)[0]
for n in range(count):
    code, offset = struct.unpack_from("<II", data, 10 + 8 * n)
    if code == ord(char):
        break
else:
    sys.exit("no centre lines for " + char)
lines = []
at = offset + 1
for s in range(data[offset]):
    points = data[at]
    line = [list(struct.unpack_from("<HH", data, at + 1 + 4 * p)) for p in range(points)]
    at += 1 + 4 * points
    lines.extend([line[::-1]] * (misses if s == missed else 0))
    lines.append(line)
print(json.dumps({"strokes": lines}))
PY
}

"$cli" learners "${data[@]}" --add 小明 --class 一年级一班
printf '第一课\t天地人，你我他。\n第二课\t一二三四五，上下口耳目。\n第三课\t日月水火，山石田土。\n' >"$work/lessons.txt"
"$cli" lessons "${data[@]}" --import "$work/lessons.txt"
"$cli" learners "${data[@]}" --edit 小明 --lesson 第一课 --lesson 第二课 --lesson 第三课 --new-per-day 3

start=$(date -d "2026-03-02" +%s)
for ((day = 0; day < days; day++)); do
    now="$(date -d "@$((start + day * 86400))" +%Y-%m-%d)T18:00"
    queue="$("$cli" review 小明 "${data[@]}" --now "$now" --json)"
    chars="$(python3 -c 'import json,sys; print("".join(e["char"] for e in json.loads(sys.argv[1])["queue"]))' "$queue")"
    line="$now  queue: ${chars:-—}"
    n=0
    for ((i = 0; i < ${#chars}; i++)); do
        ch="${chars:i:1}"
        missed=-1 misses=0
        ((n % 3 == 2)) && missed=0 misses=1
        ((day % 7 == 6 && n == 0)) && missed=0 misses=3
        result="$(strokes "$ch" "$missed" "$misses" | "$cli" check "$ch" --learner 小明 "${data[@]}" --now "$now" | tail -1)"
        line+="  $ch:$(sed -E 's/.*graded ([a-z]+), next review [0-9]{4}-([0-9-]+).*/\1→\2/' <<<"$result")"
        n=$((n + 1))
    done
    echo "$line"
done

echo
echo "report on the last day:"
"$cli" report 小明 "${data[@]}" --now "$now" --days 7

"$cli" record "${data[@]}" --export "$work/first.json"
"$cli" record --data "$work/copy.sqlite" --import "$work/first.json"
"$cli" record --data "$work/copy.sqlite" --export "$work/second.json"
if cmp -s "$work/first.json" "$work/second.json"; then
    echo "export, import and export again: the same $(wc -c <"$work/first.json") bytes"
else
    echo "export, import and export again: the files differ" >&2
    exit 1
fi
