"""IMA ADPCM, 4 bits a sample: a quarter of 16-bit PCM and decoded in a few lines
(core/voice/voice_pack.cpp), so the package needs no codec.

A clip is its first sample (int16, little-endian), then one nibble per further
sample, the low nibble of each byte first; the step index starts at 0."""
import numpy as np

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45,
    50, 55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230,
    253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796, 876, 963,
    1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327,
    3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767]
INDEX_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8]


def encode(samples):
    """samples: int16 numpy array, at least one sample. Returns the clip's bytes."""
    values = samples.astype(np.int32).tolist()
    predicted = values[0]
    index = 0
    nibbles = []
    for value in values[1:]:
        step = STEPS[index]
        diff = value - predicted
        code = 0
        if diff < 0:
            code = 8
            diff = -diff
        # The decoder's own sum, bit by bit, so that both sides agree exactly.
        delta = step >> 3
        if diff >= step:
            code |= 4
            diff -= step
            delta += step
        if diff >= step >> 1:
            code |= 2
            diff -= step >> 1
            delta += step >> 1
        if diff >= step >> 2:
            code |= 1
            delta += step >> 2
        predicted = predicted - delta if code & 8 else predicted + delta
        predicted = max(-32768, min(32767, predicted))
        index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
        nibbles.append(code)
    if len(nibbles) % 2:
        nibbles.append(0)
    packed = bytes(nibbles[i] | (nibbles[i + 1] << 4) for i in range(0, len(nibbles), 2))
    return int(values[0]).to_bytes(2, "little", signed=True) + packed


def decode(clip, count):
    """The samples encode() stored, for the generator's own test."""
    predicted = int.from_bytes(clip[:2], "little", signed=True)
    index = 0
    out = [predicted]
    for i in range(count - 1):
        code = (clip[2 + i // 2] >> (4 * (i % 2))) & 15
        step = STEPS[index]
        delta = step >> 3
        if code & 4:
            delta += step
        if code & 2:
            delta += step >> 1
        if code & 1:
            delta += step >> 2
        predicted = predicted - delta if code & 8 else predicted + delta
        predicted = max(-32768, min(32767, predicted))
        index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
        out.append(predicted)
    return np.array(out, dtype=np.int16)
