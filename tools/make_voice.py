#!/usr/bin/env python3
"""The recorded voice: every syllable and HSK word of audio-cmn that passes the
check, stored in resources/voice with its licence; docs/voice_check.md lists what
was left out and why.

    /usr/bin/python3 tools/make_voice.py           # writes the files
    /usr/bin/python3 tools/make_voice.py --check   # writes them again into a temporary folder and compares

Needs ffmpeg and python3-numpy (tools/install-deps.sh)."""
import argparse
import filecmp
import multiprocessing
import pathlib
import shutil
import sys
import tempfile

import numpy as np

from voice import adpcm, checks, decode, readings

ROOT = pathlib.Path(__file__).resolve().parent.parent
# ../shared/data beside the project; --data names it from a worktree elsewhere.
DEFAULT_DATA = ROOT.parent / "shared/data"
OUTPUTS = ["resources/voice", "resources/licenses/AUDIO-CMN.TXT", "docs/voice_check.md"]

MARGIN_BEFORE = 0.03         # seconds of the recording kept around the voice
MARGIN_AFTER = 0.05
VOICE_RMS = 0.1              # every clip brought to −20 dBFS over its voice
PEAK_LIMIT = 0.95


def stored_clip(samples):
    """The voice cut out of its silence and brought to one loudness, as int16."""
    first, last, _ = checks.voice_span(samples)
    hop = int(checks.RATE * checks.pitch.HOP_SECONDS)
    frame = int(checks.RATE * checks.pitch.FRAME_SECONDS)
    begin = max(0, first * hop - int(checks.RATE * MARGIN_BEFORE))
    stop = min(len(samples), last * hop + frame + int(checks.RATE * MARGIN_AFTER))
    voice = samples[begin:stop]
    gain = VOICE_RMS / np.sqrt((voice ** 2).mean())
    gain = min(gain, PEAK_LIMIT / np.abs(voice).max())
    return np.round(voice * gain * 32767).astype(np.int16)


def examine(job):
    """(key, reason left out or None, stored clip or None) for one recording."""
    key, path, tones = job
    samples = decode.decode(path)
    reason = checks.judge(samples, tones)
    if reason:
        return key, reason, None
    clip = stored_clip(samples)
    return key, None, (len(clip), adpcm.encode(clip))


def syllable_jobs(source):
    jobs = []
    for path in sorted((source / "64k/syllabs").glob("cmn-*.mp3")):
        name = path.stem[len("cmn-"):]
        tone = int(name[-1])
        if tone == 5:
            continue  # the set's fifth-tone files are copies of the first tone
        jobs.append((name.lstrip("_"), path, [tone]))
    return jobs


def word_jobs(source, table, words):
    """The HSK recordings of supported characters that are kept whole
    (readings.needs_whole_word); single characters stand in for a syllable
    whose own recording fails."""
    jobs = []
    for path in sorted((source / "64k/hsk").glob("cmn-*.mp3")):
        text = path.stem[len("cmn-"):]
        if not all(ch in table for ch in text):
            continue
        if len(text) > 1 and not readings.needs_whole_word(text, table, words):
            continue
        syllables = readings.in_context(text, table, words)
        jobs.append((text, path, readings.spoken_tones(text, syllables)))
    return jobs


def write_pack(path, clips):
    """QHV1, the rate, the number of clips and the index's size (uint32 each),
    the index ("key<TAB>offset<TAB>samples" lines), then the clips."""
    index = []
    data = bytearray()
    for key in sorted(clips):
        count, clip = clips[key]
        index.append(f"{key}\t{len(data)}\t{count}\n")
        data += clip
    text = "".join(index).encode("utf-8")
    header = b"QHV1" + b"".join(int(v).to_bytes(4, "little") for v in (checks.RATE, len(clips), len(text)))
    path.write_bytes(header + text + bytes(data))


LICENCE = """The recorded voice (resources/voice)

Made by tools/make_voice.py from audio-cmn (https://github.com/hugolpz/audio-cmn,
commit ff9ed3d): recordings that failed its check were left out, the rest were
cut out of their silence, brought to one loudness and stored as 16 kHz IMA ADPCM.

Speakers:
  Chen Wang - the syllables with their tones (audio-cmn syllabs v.2)
  Yue Tan   - the words and characters of the HSK 2000 list (the Shtooka pack
              cmn-caen-tan, http://packs.shtooka.net/cmn-caen-tan/readme.txt)
Curation and compression of audio-cmn: Hugo Lopez (PLIDAM, INALCO); recording
software: Nicolas Vion.

Licence: Creative Commons Attribution-ShareAlike (CC BY-SA), as audio-cmn's
README states for both voices (it names no version; the Shtooka pack's terms are
at the address above). The converted recordings are shared under the same
licence. The program's code is not covered by it.
"""


def coverage(table, levels, stored):
    """Lines of figures: which customary and other readings have a recording."""
    def heard(reading):
        key = readings.numbered(reading)
        return key in stored or (key.endswith("5") and key[:-1] + "1" in stored)
    level_one = [ch for ch in levels[0] if ch in table]
    missing_one = [ch for ch in level_one if not heard(table[ch][0])]
    customary = sum(heard(r[0]) for r in table.values())
    others = [r for rs in table.values() for r in rs[1:]]
    lines = [
        f"level-1 characters whose customary reading is heard: {len(level_one) - len(missing_one)} of {len(level_one)}"
        + (f" (missing: {''.join(missing_one)})" if missing_one else ""),
        f"all supported characters, customary reading: {customary} of {len(table)} ({100 * customary / len(table):.1f}%)",
        f"their other readings: {sum(map(heard, others))} of {len(others)} ({100 * sum(map(heard, others)) / len(others):.1f}%)",
    ]
    return lines, missing_one


def generate(source, out, processes):
    table, words = readings.load(ROOT)
    levels = readings.levels(ROOT)
    syllables = syllable_jobs(source)
    hsk = word_jobs(source, table, words)
    with multiprocessing.Pool(processes) as pool:
        syllable_results = pool.map(examine, syllables, chunksize=16)
        word_results = pool.map(examine, hsk, chunksize=16)
    clips = {key: clip for key, reason, clip in syllable_results if clip}
    failed_syllables = [(key, reason) for key, reason, _ in syllable_results if reason]
    stand_ins = []
    failed_words = []
    for (text, _, _), (_, reason, clip) in zip(hsk, word_results):
        if reason:
            failed_words.append((text, reason))
        elif len(text) > 1:
            clips[text] = clip
        else:
            key = readings.numbered(table[text][0])
            if key not in clips:
                clips[key] = clip
                stand_ins.append((key, text))
    stored = set(clips)
    figures, _ = coverage(table, levels, stored)
    word_count = sum(1 for key in clips if not key[-1].isdigit())
    figures.insert(0, f"syllables kept: {len(clips) - word_count} ({len(stand_ins)} read by the word speaker); "
                      f"words kept: {word_count}")
    (out / "resources/licenses").mkdir(parents=True, exist_ok=True)
    (out / "docs").mkdir(parents=True, exist_ok=True)
    write_pack(out / "resources/voice", clips)
    (out / "resources/licenses/AUDIO-CMN.TXT").write_text(LICENCE, encoding="utf-8")
    doc = ["# The voice's check", "",
           "Written by `tools/make_voice.py`: every recording of audio-cmn is measured (length, loudness,",
           "silence, clipping, and its pitch against its tones, by a YIN pitch tracker) before it is stored;",
           "what fails is left out and listed here with the reason. Syllables left out whose HSK recording",
           "of a single character passes are read by that speaker instead (last table).", ""]
    doc += [f"- {line}" for line in figures] + [""]
    doc += [f"## Syllables left out ({len(failed_syllables)})", "", "| syllable | reason |", "|---|---|"]
    doc += [f"| {key} | {reason} |" for key, reason in failed_syllables] + [""]
    doc += [f"## Words and characters left out ({len(failed_words)})", "", "| recording | reason |", "|---|---|"]
    doc += [f"| {text} | {reason} |" for text, reason in failed_words] + [""]
    doc += [f"## Syllables read by the word speaker ({len(stand_ins)})", "", "| syllable | recording |", "|---|---|"]
    doc += [f"| {key} | {text} |" for key, text in stand_ins]
    (out / "docs/voice_check.md").write_text("\n".join(doc) + "\n", encoding="utf-8")
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="regenerate and compare byte for byte")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--data", type=pathlib.Path, default=DEFAULT_DATA, help="the shared data folder")
    args = parser.parse_args()
    source = args.data / "audio-cmn"
    if not (source / "64k/syllabs").is_dir():
        sys.exit(f"make_voice: {source} not found")
    if not args.check:
        print("\n".join(generate(source, ROOT, args.jobs)))
        print(f"resources/voice: {(ROOT / 'resources/voice').stat().st_size / 1e6:.1f} MB")
        return
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder)
        print("\n".join(generate(source, out, args.jobs)))
        differ = [name for name in OUTPUTS if not filecmp.cmp(ROOT / name, out / name, shallow=False)]
    if differ:
        sys.exit("make_voice --check: differs: " + ", ".join(differ))
    print("make_voice --check: identical")


if __name__ == "__main__":
    main()
