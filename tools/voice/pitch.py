"""A YIN pitch tracker: the fundamental frequency of a voice, frame by frame."""
import numpy as np

FRAME_SECONDS = 0.040
HOP_SECONDS = 0.010
LOWEST_HZ = 70.0
HIGHEST_HZ = 450.0
# YIN's threshold on the cumulative mean normalised difference: below it a
# frame is periodic enough to have a pitch.
APERIODICITY_THRESHOLD = 0.35


def frame_energies(samples, rate):
    """The root mean square of every hop-spaced frame, in full-scale units."""
    frame = int(rate * FRAME_SECONDS)
    hop = int(rate * HOP_SECONDS)
    count = max(0, (len(samples) - frame) // hop + 1)
    if count == 0:
        return np.zeros(0)
    idx = np.arange(frame)[None, :] + hop * np.arange(count)[:, None]
    frames = samples[idx]
    return np.sqrt((frames ** 2).mean(axis=1))


def track_pitch(samples, rate):
    """Pitch in Hz of every frame (0 where a frame has none), frames as frame_energies."""
    frame = int(rate * FRAME_SECONDS)
    hop = int(rate * HOP_SECONDS)
    lag_min = int(rate / HIGHEST_HZ)
    lag_max = int(rate / LOWEST_HZ)
    window = frame - lag_max
    count = max(0, (len(samples) - frame) // hop + 1)
    if count == 0 or window <= 0:
        return np.zeros(0)
    idx = np.arange(frame)[None, :] + hop * np.arange(count)[:, None]
    frames = samples[idx]
    head = frames[:, :window]
    diff = np.empty((count, lag_max + 1))
    diff[:, 0] = 0.0
    for lag in range(1, lag_max + 1):
        delta = head - frames[:, lag:lag + window]
        diff[:, lag] = (delta * delta).sum(axis=1)
    running = np.cumsum(diff[:, 1:], axis=1)
    lags = np.arange(1, lag_max + 1)
    normalised = np.ones_like(diff)
    with np.errstate(divide="ignore", invalid="ignore"):
        normalised[:, 1:] = np.where(running > 0, diff[:, 1:] * lags / running, 1.0)
    pitch = np.zeros(count)
    for i in range(count):
        row = normalised[i]
        below = np.nonzero(row[lag_min:lag_max] < APERIODICITY_THRESHOLD)[0]
        if len(below) == 0:
            continue
        lag = lag_min + below[0]
        # Walk down to the bottom of the dip the threshold first entered.
        while lag + 1 < lag_max and row[lag + 1] < row[lag]:
            lag += 1
        # A parabola through the dip and its neighbours refines the lag.
        a, b, c = row[lag - 1], row[lag], row[lag + 1]
        bend = a - 2 * b + c
        offset = 0.5 * (a - c) / bend if bend > 0 else 0.0
        pitch[i] = rate / (lag + offset)
    return pitch
