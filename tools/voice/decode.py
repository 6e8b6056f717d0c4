"""mp3 to 16 kHz mono samples, through ffmpeg."""
import subprocess

import numpy as np

from .checks import RATE


def decode(path):
    """Float samples in −1..1, or None when ffmpeg cannot read the file."""
    result = subprocess.run(
        ["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-f", "s16le",
         "-ac", "1", "-ar", str(RATE), "-af", "aresample=resampler=swr", "-"],
        capture_output=True)
    if result.returncode != 0 or not result.stdout:
        return None
    return np.frombuffer(result.stdout, dtype="<i2").astype(np.float64) / 32768.0
