#!/usr/bin/env python3
"""Writes the small placeholder sounds of assets/Audio: short tones for the sound
effects and slow chords for the music layers, 16-bit mono WAV. Run it again after
changing a clip below; the catalogue assets/Audio/audio_catalogue.json names them."""
import math
import os
import struct
import wave

RATE = 11025
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Audio")

# name: (seconds, [frequencies in Hz], volume 0..1)
CLIPS = {
    "ui_click": (0.06, [1200], 0.5),
    "ui_close": (0.10, [700, 500], 0.5),
    "letter_1": (0.10, [523], 0.5),
    "letter_2": (0.10, [587], 0.5),
    "letter_3": (0.10, [659], 0.5),
    "word_success": (0.30, [523, 659, 784], 0.4),
    "word_failed": (0.25, [220, 208], 0.5),
    "word_bonus": (0.30, [784, 988], 0.4),
    "coins_fly": (0.20, [1568, 2093], 0.3),
    "coin_click": (0.05, [2637], 0.4),
    "music_main": (1.0, [262, 330, 392], 0.15),
    "music_game_1": (1.0, [220, 277, 330], 0.15),
    "music_game_2": (1.0, [196, 247, 294], 0.15),
    "cue_transition": (0.5, [392, 523], 0.3),
    "ambient_forest": (1.0, [110, 165], 0.1),
}


def samples(seconds, freqs, volume):
    n = int(seconds * RATE)
    fade = max(1, int(0.01 * RATE))
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        yield int(max(-1.0, min(1.0, v * volume * edge)) * 32767)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (seconds, freqs, volume) in CLIPS.items():
        with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", s) for s in samples(seconds, freqs, volume)))


if __name__ == "__main__":
    main()
