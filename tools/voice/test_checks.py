"""The voice check on tiny made-up recordings: a voice whose pitch follows a
tone, and the faults the check must catch in it.

    cd tools && /usr/bin/python3 -m unittest voice.test_checks"""
import unittest

import numpy as np

from . import adpcm, checks

RATE = checks.RATE


def made_voice(start_hz, end_hz, seconds=0.45, level=0.3):
    """A vowel-like sound: ten harmonics on a pitch gliding from start_hz to
    end_hz, faded in and out, with silence on both sides."""
    count = int(RATE * seconds)
    hz = np.linspace(start_hz, end_hz, count)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    voice = sum(np.sin(k * phase) / k for k in range(1, 11))
    envelope = np.minimum(1.0, np.minimum(np.arange(count) / (0.03 * RATE), (count - np.arange(count)) / (0.06 * RATE)))
    voice = level * voice * envelope / np.abs(voice).max()
    silence = np.zeros(int(0.2 * RATE))
    return np.concatenate([silence, voice, silence])


class VoiceCheck(unittest.TestCase):
    def test_tones_that_match_are_kept(self):
        cases = [(1, 220, 222), (2, 170, 250), (4, 280, 170)]
        for tone, start, end in cases:
            with self.subTest(tone=tone):
                self.assertIsNone(checks.judge(made_voice(start, end), [tone]))

    def test_dipping_third_tone_is_kept(self):
        dip = np.concatenate([made_voice(200, 160, 0.25)[:-int(0.2 * RATE)],
                              made_voice(160, 210, 0.25)[int(0.2 * RATE):]])
        self.assertIsNone(checks.judge(dip, [3]))

    def test_faults_are_named(self):
        falling = made_voice(280, 170)
        cases = [
            ("silent", np.random.default_rng(1).normal(0, 1e-4, RATE), [1]),
            ("second tone", falling, [2]),
            ("first tone", falling, [1]),
            ("fourth tone", made_voice(170, 250), [4]),
            ("cut off", falling[:int(0.35 * RATE)], [4]),
            ("truncated", made_voice(280, 170, seconds=0.08), [4]),
            ("clipped", np.clip(falling * 8, -1, 1), [4]),
            ("too long", made_voice(220, 222, seconds=2.5), [1]),
            ("empty", np.zeros(10), [1]),
        ]
        for expected, samples, tones in cases:
            with self.subTest(expected=expected):
                reason = checks.judge(samples, tones)
                self.assertIsNotNone(reason)
                self.assertIn(expected, reason)

    def test_a_word_is_judged_syllable_by_syllable(self):
        word = np.concatenate([made_voice(220, 222, 0.35), made_voice(280, 170, 0.35)])
        self.assertIsNone(checks.judge(word, [1, 4]))
        self.assertIn("syllable 2", checks.judge(word, [1, 2]) or "")


class Adpcm(unittest.TestCase):
    def test_round_trip_is_close_and_repeatable(self):
        samples = np.round(made_voice(200, 180) * 32767).astype(np.int16)
        clip = adpcm.encode(samples)
        self.assertEqual(len(clip), 2 + len(samples) // 2)
        self.assertEqual(clip, adpcm.encode(samples))
        back = adpcm.decode(clip, len(samples))
        error = np.sqrt(np.mean((back.astype(float) - samples) ** 2))
        self.assertLess(error, 0.05 * np.sqrt(np.mean(samples.astype(float) ** 2)))


if __name__ == "__main__":
    unittest.main()
