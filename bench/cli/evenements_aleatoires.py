#!/usr/bin/env python3
"""Random event lines for the whole-process benchmarks, in the forms users
write (every year, with a year, every month, a few unreadable lines), and the
same events as a remind(1) file for the yardstick.

Usage: evenements_aleatoires.py LINES EVENTS_FILE [REMIND_FILE] [--short]
--short: 6-byte lines ("d/m x"), for the memory per line."""
import random
import sys

MOIS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
MOTS = ["birthday", "meeting", "dentist", "rent", "call", "Anniversaire", "réunion",
        "garage", "école", "visit", "tax", "insurance", "concert", "party", "trip"]


def main():
    n = int(sys.argv[1])
    court = "--short" in sys.argv
    fichiers = [a for a in sys.argv[2:] if not a.startswith("--")]
    alea = random.Random(20261213)
    evenements = open(fichiers[0], "w", encoding="utf-8", newline="\n")
    rappels = open(fichiers[1], "w", encoding="utf-8") if len(fichiers) > 1 else None
    for i in range(n):
        jour, mois = alea.randint(1, 28), alea.randint(1, 12)
        if court:
            evenements.write(f"{jour}/{mois} {i % 10}\n")
            continue
        texte = " ".join(alea.choice(MOTS) for _ in range(alea.randint(2, 5))) + f" {i}"
        forme = alea.random()
        if forme < 0.05:
            ligne, rappel = f"no date {texte}", None
        elif forme < 0.15:
            ligne, rappel = f"{jour}/00 {texte}", f"REM {jour} MSG {texte}"
        elif forme < 0.55:
            an = alea.randint(1930, 2025)
            ligne, rappel = f"{jour}/{mois}/{an} {texte}", f"REM {jour} {MOIS[mois - 1]} MSG {texte}"
        else:
            ligne, rappel = f"{jour}/{mois} {texte}", f"REM {jour} {MOIS[mois - 1]} MSG {texte}"
        evenements.write(ligne + "\n")
        if rappels and rappel:
            rappels.write(rappel + "\n")


main()
