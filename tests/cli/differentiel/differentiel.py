#!/usr/bin/env python3
"""quorisel-list's output, byte for byte, on the test inputs, hostile event
files and benchmark-like files, against the fingerprints of a reference build
(attendu.txt): a change of the engine's insides must not change one byte.

Usage: differentiel.py QUORISEL_LIST SOURCE_DIR [--ecrire]
--ecrire: write attendu.txt from this build (only from the reference build)."""
import hashlib
import os
import random
import subprocess
import sys
import tempfile

DONNEES = "tests/engine/textfile/data"
VCARDS = "tests/engine/addressbook/fixtures"


def hostile(chemin):
    """Lines that test the edges of the date reading: controls in the date,
    invalid bytes next to it, long date parts, marks, every line end."""
    alea = random.Random(19)
    morceaux = [b"14/2", b"1/1/2000", b"29/2/1996", b"31/4", b"12-12-12", b"3/00", b"0/0",
                b"12/13/1990", b"7/7/07", b"25/12/0001", b"1-2-3-4", b"//", b"/12/", b"12/12/"]
    pieges = [b"\t", b"\x01", b"\r", b"\xff", b"\xc3", b"\xc3\xa9", b"\xef\xbb\xbf", b"\xf0\x9f\x8e\x82",
              b"-", b":", b" ", b"#", b"\x7f", b"\xed\xa0\x80", b"\x00"]
    fins = [b"\n", b"\r", b"\r\n", b"\n\r", b""]
    lignes = []
    for i in range(6000):
        date = bytearray(alea.choice(morceaux))
        for _ in range(alea.randint(0, 2)):
            p = alea.randint(0, len(date))
            date[p:p] = alea.choice(pieges)
        texte = b" ".join(alea.choice([b"event", b"f\xc3\xaate", b"x", b"\xe2\x9c\x93", b"no\xebl"])
                          for _ in range(alea.randint(0, 4)))
        if i % 97 == 0:  # a date part that ends near the cleaning's cut
            date = b"1/2/2000/" + b"9" * alea.randint(180, 200) + alea.choice([b"-", b"\t-", b""])
        if i % 89 == 0:
            texte += b"\xf0\x9f\x8e\x89" * alea.randint(95, 105)
        if i % 211 == 0:
            date = b"#" * alea.randint(9, 11) + alea.choice(pieges)
        lignes.append(bytes(date) + alea.choice([b" ", b":", b"\t", b""]) + texte + alea.choice(fins))
    with open(chemin, "wb") as f:
        f.write(b"\xef\xbb\xbf" + b"".join(lignes))


def cas(source, dossier):
    """(name, arguments) of every case."""
    ev = os.path.join(source, DONNEES)
    vcards = os.path.join(source, VCARDS)
    hostile(os.path.join(dossier, "hostile.txt"))
    subprocess.run([sys.executable, os.path.join(source, "bench/cli/evenements_aleatoires.py"),
                    "60000", os.path.join(dossier, "aleatoire.txt")], check=True)
    base = ["--no-prefs", "--today", "2026-12-13"]
    an = ["--past", "188", "--ahead", "189"]
    liste = [
        ("utf8-rows", base + an + ["--events", f"{ev}/evenements_utf8.txt", "--format", "rows"]),
        ("utf8-mdy-table", base + an + ["--events", f"{ev}/evenements_utf8.txt", "--order", "mdy"]),
        ("macroman", base + an + ["--events", f"{ev}/evenements_macroman.txt", "--encoding",
                                  "MacRoman", "--format", "tsv"]),
        ("cp1252", base + an + ["--events", f"{ev}/evenements_cp1252.txt", "--encoding",
                                "WindowsLatin1", "--format", "csv"]),
        ("iso8859-15", base + an + ["--events", f"{ev}/evenements_iso8859-15.txt", "--encoding",
                                    "ISOLatin9", "--format", "rows"]),
        ("utf16", base + an + ["--events", f"{ev}/evenements_utf16le_bom.txt", "--encoding",
                               "UTF16", "--format", "rows"]),
        ("shift-jis", base + an + ["--events", f"{ev}/evenements_ja_shift_jis.txt", "--encoding",
                                   "MacJapanese", "--format", "rows"]),
        ("vcards", base + an + ["--contacts", vcards, "--events", f"{ev}/evenements_utf8.txt",
                                "--format", "rows"]),
    ]
    h = os.path.join(dossier, "hostile.txt")
    for ordre in ["dmy", "ymd", "dym"]:
        liste.append((f"hostile-utf8-{ordre}", base + an + ["--events", h, "--order", ordre,
                                                            "--format", "rows"]))
    for encodage in ["ISOLatin1", "MacRoman", "UTF16", "WindowsLatin1"]:
        liste.append((f"hostile-{encodage}", base + an + ["--events", h, "--encoding", encodage,
                                                          "--format", "rows"]))
    a = os.path.join(dossier, "aleatoire.txt")
    for passe, avant in [("30", "60"), ("0", "0"), ("188", "189")]:
        liste.append((f"aleatoire-{passe}-{avant}", base + ["--past", passe, "--ahead", avant,
                                                             "--events", a, "--format", "rows"]))
    liste.append(("aleatoire-csv", base + ["--past", "30", "--ahead", "60", "--events", a,
                                          "--format", "csv"]))
    return liste


def main():
    programme, source = sys.argv[1], sys.argv[2]
    attendu_chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "attendu.txt")
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LANGUAGE="")
    with tempfile.TemporaryDirectory() as dossier:
        env["HOME"] = dossier
        resultats = []
        for nom, arguments in cas(source, dossier):
            fini = subprocess.run([programme] + arguments, capture_output=True, env=env)
            # A message naming an input names it in this run's own folder.
            erreurs = fini.stderr.replace(dossier.encode(), b"DOSSIER")
            empreinte = hashlib.sha256(fini.stdout + b"\0" + erreurs).hexdigest()
            lignes = fini.stdout.count(b"\n")
            resultats.append(f"{nom} {fini.returncode} {lignes} {empreinte}")
    if "--ecrire" in sys.argv:
        with open(attendu_chemin, "w") as f:
            f.write("\n".join(resultats) + "\n")
        return 0
    attendus = open(attendu_chemin).read().split("\n")[:-1]
    fautes = [f"expected {a}\n     got {r}" for a, r in zip(attendus, resultats) if a != r]
    if len(attendus) != len(resultats):
        fautes.append(f"{len(resultats)} cases, {len(attendus)} expected")
    for faute in fautes:
        print(faute)
    print(f"{len(resultats) - len(fautes)} of {len(resultats)} outputs identical")
    return 1 if fautes else 0


sys.exit(main())
