#!/usr/bin/env python3
"""Writes the program's four feedback sounds as small mono 16-bit WAV files."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 11025


def tone(parts, volume=0.45):
    """parts: (seconds, start_hz, end_hz) glides, each faded in and out."""
    samples = []
    phase = 0.0
    for seconds, start_hz, end_hz in parts:
        count = int(RATE * seconds)
        for i in range(count):
            t = i / count
            hz = start_hz + (end_hz - start_hz) * t
            phase += 2 * math.pi * hz / RATE
            envelope = min(1.0, i / (RATE * 0.003)) * (1 - t) ** 1.5
            samples.append(int(32767 * volume * envelope * math.sin(phase)))
    return samples


SOUNDS = {
    "tasto.wav": tone([(0.035, 1400, 1100)]),  # key: a short soft click
    "numero.wav": tone([(0.045, 1900, 1900)]),  # digit: a brighter blip
    "ahi.wav": tone([(0.22, 620, 290)], 0.55),  # error: a falling tone
    "hai.wav": tone([(0.09, 520, 520), (0.12, 390, 390)], 0.55),  # file error: two notes
}


def main(out_dir):
    for name, samples in SOUNDS.items():
        with wave.open(str(Path(out_dir) / name), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(struct.pack("<%dh" % len(samples), *samples))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
