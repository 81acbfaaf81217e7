#!/usr/bin/env python3
"""export_csv.py QUORISEL_LIST

quorisel-list --format csv read by Python's csv module, as a spreadsheet reads
a semicolon-separated file: every row's cells, and each part of its text, come
back whole, whatever semicolons, quotes and spaces they hold."""
import os
import subprocess
import sys
import tempfile
import csv
import io

programme = sys.argv[1]


def echec(message):
    print("FAIL: " + message)
    sys.exit(1)


def lancer(dossier, format_):
    env = dict(os.environ, LANG="C.UTF-8", TZ="Europe/Paris")
    env.pop("LC_ALL", None)
    r = subprocess.run(
        [programme, "--no-prefs", "--today", "2026-12-13", "--past", "3", "--ahead", "30",
         "--events", os.path.join(dossier, "dates.txt"),
         "--contacts", os.path.join(dossier, "carnet"), "--format", format_],
        env=env, capture_output=True, check=False)
    if r.returncode != 0:
        echec(f"{format_}: status {r.returncode}: {r.stderr.decode()}")
    return r.stdout.decode("utf-8")


with tempfile.TemporaryDirectory() as dossier:
    with open(os.path.join(dossier, "dates.txt"), "w", encoding="utf-8") as f:
        f.write('14/12 Repas; apéro "chez Zoé", 20h\n'
                '15/12 "Guillemets" seuls\n'
                '16/12 Fin en espaces   \n'
                '17/12 Simple\n'
                '18/12 Point-virgule;\n')
    os.mkdir(os.path.join(dossier, "carnet"))
    with open(os.path.join(dossier, "carnet", "a.vcf"), "w", encoding="utf-8") as f:
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux\\; Martin;Anne \"Nanou\";;;\r\n"
                "EMAIL:a@x.fr\r\nBDAY:1990-12-20\r\nUID:uid;a\r\nEND:VCARD\r\n")

    lignes = [l.split("\t") for l in lancer(dossier, "rows").split("\n")[1:-1]]
    if len(lignes) != 6:
        echec(f"{len(lignes)} rows: {lignes}")
    texte = lancer(dossier, "csv")
    lus = list(csv.reader(io.StringIO(texte, newline=""), delimiter=";"))
    if len(lus) != len(lignes) + 1:
        echec(f"{len(lus)} CSV records for {len(lignes)} rows:\n{texte}")
    if lus[0] != [texte.split("\n")[0]]:
        echec(f"the header is not one field: {lus[0]}")
    for lu, l in zip(lus[1:], lignes):
        marque, delai, txt, date, ident, numero, vide = l
        attendu = [delai] + txt.split("\xa0") + [date] + ident.split("\xa0") + [numero, vide]
        if lu != attendu:
            echec(f"read {lu}\n  expected {attendu}")
    if not any('Repas; apéro "chez Zoé", 20h' in champ for lu in lus for champ in lu):
        echec("the meal's text is not one field")

print("export csv: ok")
