#!/usr/bin/env python3
"""quorisel-list over large event files, as whole processes: 1,000,000 random
lines with a -30/+60 and a 0-day window, and 16,000,000 short lines (memory a
line over the text). Each figure is the median of 3 runs (5 beside
`remind -n`) of wall, CPU and peak memory, paired run by run with the program
given in QUORISEL_LIST_AVANT (the previous commit's build) and with
`remind -n` on the same events when installed.

Usage: fichier_evenements.py QUORISEL_LIST [LINES]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))


def mesurer(commande):
    """Wall seconds, CPU seconds, peak MB and page faults of one run of `commande`."""
    debut = time.monotonic()
    with subprocess.Popen(commande, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as p:
        _, statut, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(statut)
    mur = time.monotonic() - debut
    return mur, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024, usage.ru_minflt


def comparer(nom, commandes, octets=0, lignes=0, fois=3):
    """Median of `fois` runs of each command, taken in turn."""
    mesures = {cle: [] for cle in commandes}
    for _ in range(fois):
        for cle, commande in commandes.items():
            mesures[cle].append(mesurer(commande))
    print(nom)
    for cle, liste in mesures.items():
        mur, cpu, pic, fautes = (statistics.median(m[i] for m in liste) for i in range(4))
        ligne = f"  {cle:<10} {mur:7.3f} s wall {cpu:7.3f} s cpu {pic:8.1f} MB peak {fautes:8.0f} page faults"
        if lignes:
            ligne += f"  {(pic * 1024 * 1024 - octets) / lignes:5.1f} bytes a line over the text"
        print(ligne)
    if "this" in mesures:
        for cle in mesures:
            if cle != "this":
                rapport = statistics.median(a[0] / b[0] for a, b in zip(mesures["this"], mesures[cle]))
                print(f"  this/{cle}: wall {rapport:.3f}")


def main():
    programme = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
    avant = os.environ.get("QUORISEL_LIST_AVANT")
    remind = shutil.which("remind")
    generateur = os.path.join(ICI, "evenements_aleatoires.py")
    with tempfile.TemporaryDirectory() as dossier:
        ev, rem, court = (os.path.join(dossier, f) for f in ("ev.txt", "ev.rem", "court.txt"))
        subprocess.run([sys.executable, generateur, str(n), ev, rem], check=True)
        subprocess.run([sys.executable, generateur, str(16 * n), court, "--short"], check=True)
        for passe, avance in (("30", "60"), ("0", "0")):
            args = ["--no-prefs", "--today", "2026-12-13", "--past", passe, "--ahead", avance,
                    "--format", "rows", "--events"]
            commandes = {"this": [programme] + args + [ev]}
            if avant:
                commandes["previous"] = [avant] + args + [ev]
            if remind and passe == "30":
                commandes["remind -n"] = [remind, "-n", rem, "2026-12-13"]
            comparer(f"{n} lines ({os.path.getsize(ev) / 1e6:.0f} MB), -{passe}/+{avance}", commandes,
                     fois=5 if "remind -n" in commandes else 3)
        args = ["--no-prefs", "--today", "2026-12-13", "--past", "0", "--ahead", "0", "--events", court]
        commandes = {"this": [programme] + args}
        if avant:
            commandes["previous"] = [avant] + args
        comparer(f"{16 * n} short lines ({os.path.getsize(court) / 1e6:.0f} MB), 0-day window",
                 commandes, os.path.getsize(court), 16 * n)
    if not avant:
        print("(set QUORISEL_LIST_AVANT to the previous commit's quorisel-list to pair with it)")
    if not remind:
        print("(remind is not installed: no yardstick)")


main()
