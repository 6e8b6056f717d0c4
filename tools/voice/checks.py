"""The check every recording passes before it is stored: length, loudness,
silence, clipping and the pitch contour against the tones it should carry.

judge() returns None for a recording that is kept, else the reason it is left
out, in words for docs/voice_check.md."""
import numpy as np

from . import pitch

RATE = 16000
SILENT_PEAK = 0.02           # −34 dBFS: nothing a child could hear
QUIET_RMS = 0.015            # −36 dBFS over the voice
CLIP_LEVEL = 0.985
CLIP_RUNS = 4                # runs of three samples at full scale
VOICE_FLOOR_DB = -25.0       # frames this far below the loudest are outside the voice
PITCH_FLOOR_DB = -20.0       # and those this far below it too weak to judge the pitch on
SYLLABLE_SECONDS = (0.18, 1.6)
WORD_SECONDS_PER_SYLLABLE = (0.14, 0.9)
CUT_OFF_SHARE = 0.25         # the last frame still this loud: the recording stops mid-voice
PITCHED_SHARE = 0.3          # of the voice's frames, at the least, with a pitch


def _clip_runs(samples):
    hot = np.abs(samples) >= CLIP_LEVEL
    runs = hot[:-2] & hot[1:-1] & hot[2:]
    starts = runs & ~np.concatenate(([False], runs[:-1]))
    return int(starts.sum())


def voice_span(samples):
    """First and last frame of the voice (frame_energies' frames), or None."""
    energy = pitch.frame_energies(samples, RATE)
    if len(energy) == 0 or energy.max() <= 0:
        return None
    loud = np.nonzero(energy >= energy.max() * 10 ** (VOICE_FLOOR_DB / 20))[0]
    return int(loud[0]), int(loud[-1]), energy


def _longest_voiced_run(hz, gap=2):
    """The pitched frames of the longest stretch with no more than gap
    unpitched frames in a row: a blip after the voice has died away is not
    part of its tone."""
    best = (0, 0)
    start = None
    last = None
    for i, value in enumerate(hz):
        if value <= 0:
            continue
        if start is None or i - last > gap + 1:
            start = i
        last = i
        if last + 1 - start > best[1] - best[0]:
            best = (start, last + 1)
    part = hz[best[0]:best[1]]
    return part[part > 0]


def _semitone_contour(hz):
    """The pitched frames as semitones, octave slips and lone frames removed.
    A creaky or fading voice makes the tracker jump an octave up or down for
    a few frames; such a jump is folded back onto the line it left."""
    voiced = _longest_voiced_run(hz)
    if len(voiced) < 6:
        return None
    tones = 12 * np.log2(voiced)
    for i in range(1, len(tones)):
        jump = tones[i] - tones[i - 1]
        if abs(jump) > 9:
            tones[i] -= 12 * round(jump / 12)
    centre = np.median(tones)
    tones = tones[np.abs(tones - centre) < 7]
    if len(tones) < 6:
        return None
    # A median of five, of fewer at the ends, so that a spike at an end stays out.
    return np.array([np.median(tones[max(0, i - 2):i + 3]) for i in range(len(tones))])


def describe(contour):
    """start, end, lowest, highest (semitones) and where the lowest lies (0..1),
    on the core of the contour: a voiced initial (l m n r w y) glides up into
    the tone and the voice sags as it stops, neither of which is the tone."""
    n = len(contour)
    core = contour[n * 15 // 100:n - n // 10] if n >= 12 else contour
    n = len(core)
    edge = max(2, n // 5)
    start = float(core[:edge].mean())
    end = float(core[-edge:].mean())
    low = float(core.min())
    high = float(core.max())
    where = float(np.argmin(core)) / max(1, n - 1)
    return start, end, low, high, where


def tone_fault(tone, contour, strict):
    """Why the contour is not the tone, or None. strict for a syllable read alone;
    a word's parts are judged only against plain contradictions, since their
    edges are guessed and neighbours bend them."""
    start, end, low, high, where = describe(contour)
    rise = end - start
    if tone == 1:
        # Level over its longer, later part: a voiced initial glides up first.
        tail = contour[len(contour) * 2 // 5:]
        edge = max(2, len(tail) // 4)
        move = float(tail[-edge:].mean() - tail[:edge].mean())
        if abs(move) > (3.0 if strict else 5.0):
            way = "rises" if move > 0 else "falls"
            return f"first tone, but the pitch {way} by {abs(move):.1f} semitones"
    elif tone == 2:
        climb = end - float(contour[:max(2, len(contour) // 2)].min())
        if climb < (1.0 if strict else -2.0):
            return f"second tone, but the pitch does not rise ({climb:+.1f} semitones)"
    elif tone == 3:
        if strict and high - low < 1.0:
            return f"third tone, but the pitch stays level (range {high - low:.1f} semitones)"
        # A low creaky dip often has no pitch, and only the climb out of it is
        # heard: only a steep climb from the very start is not a third tone.
        if where < 0.1 and rise > 7.0:
            return f"third tone, but the pitch only rises ({rise:+.1f} semitones)"
    elif tone == 4:
        # From its highest point, reached in its first two thirds, down to its end.
        # The fall may go on to where the pitch fades: the end is the lower of
        # the core's end and the last frames.
        lowest_end = min(end, float(contour[-3:].mean()))
        fall = float(contour[:max(2, len(contour) * 2 // 3)].max()) - lowest_end
        if fall < (1.5 if strict else -2.0):
            return f"fourth tone, but the pitch does not fall ({-fall:+.1f} semitones)"
    return None


def judge(samples, tones):
    """samples: float mono at RATE; tones: the tone of every syllable (1-4, or 0
    for a neutral one whose pitch is not judged)."""
    if samples is None or len(samples) < RATE * 0.1:
        return "empty or cannot be decoded"
    peak = float(np.abs(samples).max())
    if peak < SILENT_PEAK:
        return f"silent (peak {20 * np.log10(max(peak, 1e-9)):.0f} dBFS)"
    if _clip_runs(samples) >= CLIP_RUNS:
        return "clipped"
    first, last, energy = voice_span(samples)
    hop = pitch.HOP_SECONDS
    seconds = (last - first + 1) * hop + pitch.FRAME_SECONDS - hop
    count = len(tones)
    if count == 1:
        shortest, longest = SYLLABLE_SECONDS
    else:
        shortest = WORD_SECONDS_PER_SYLLABLE[0] * count
        longest = WORD_SECONDS_PER_SYLLABLE[1] * count + 0.5
    if last == len(energy) - 1 and energy[-1] >= CUT_OFF_SHARE * energy.max():
        return "cut off: the voice runs on to the end of the file"
    if seconds < shortest:
        return f"truncated: the voice lasts {seconds:.2f} s"
    if seconds > longest:
        return f"too long for {count} syllable(s): {seconds:.2f} s (another recording?)"
    hop_samples = int(RATE * hop)
    voice = samples[first * hop_samples:(last + 1) * hop_samples + int(RATE * pitch.FRAME_SECONDS)]
    rms = float(np.sqrt((voice ** 2).mean()))
    if rms < QUIET_RMS:
        return f"too quiet ({20 * np.log10(rms):.0f} dBFS)"
    hz = pitch.track_pitch(samples, RATE)[first:last + 1]
    strong = energy[first:last + 1] >= energy.max() * 10 ** (PITCH_FLOOR_DB / 20)
    hz = np.where(strong, hz, 0.0)
    if (hz[strong] > 0).mean() < PITCHED_SHARE:
        return "no voice pitch in most of it (noise, or not speech)"
    for index, tone in enumerate(tones):
        if tone == 0:
            continue
        part = hz[len(hz) * index // count:len(hz) * (index + 1) // count]
        contour = _semitone_contour(part)
        if contour is None:
            if count == 1:
                return "too few pitched frames to hear the tone"
            continue
        fault = tone_fault(tone, contour, strict=count == 1)
        if fault:
            return fault if count == 1 else f"syllable {index + 1}: {fault}"
    return None
