#!/usr/bin/env python3
"""Writes the program's two sound effects, resources/sons/Bop.wav and
resources/sons/Zoum.wav: 16-bit mono files of a few kilobytes, soft enough to
hear often. Deterministic, so running it again changes no byte."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "sons"


def ecrire(nom, echantillons):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / nom), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767))
                               for s in echantillons))


def bop(duree=0.12):
    """A round drop of pitch, 620 to 410 Hz, with a quick fade: a soft knock."""
    n = int(duree * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 410 + 210 * math.exp(-t * 30)
        phase += 2 * math.pi * freq / RATE
        attaque = min(1.0, t / 0.004)  # no click at the start
        chute = math.exp(-t * 28)
        fin = min(1.0, (n - i) / (0.01 * RATE))  # nor at the end
        yield 0.4 * attaque * chute * fin * (math.sin(phase) + 0.15 * math.sin(2 * phase))


def zoum(duree=0.28):
    """Noise through a low-pass filter that opens then closes: a short breath of air."""
    n = int(duree * RATE)
    alea = random.Random(1917)
    bas = haut = 0.0
    for i in range(n):
        x = i / n
        coupure = 300 + 2700 * math.sin(math.pi * x) ** 2
        a = 1 - math.exp(-2 * math.pi * coupure / RATE)
        bas += a * (alea.uniform(-1, 1) - bas)
        haut += a * (bas - haut)  # two poles: a softer hiss
        enveloppe = math.sin(math.pi * x) ** 1.5
        yield 0.6 * enveloppe * haut


if __name__ == "__main__":
    ecrire("Bop.wav", bop())
    ecrire("Zoum.wav", zoum())
