#!/usr/bin/env python3
"""calendrier_icalendar.py QUORISEL_LIST

quorisel-list --format ics read by a standard iCalendar parser (Debian's
python3-icalendar): one all-day event per listed row on that row's day, the
row's text without its date as SUMMARY, the e-mail and telephone as
DESCRIPTION, UIDs that stay the same from one run to the next, CRLF line ends
and lines folded at 75 octets. Exits 77 (skipped) without the parser."""
import datetime
import re
import os
import subprocess
import sys
import tempfile

try:
    import icalendar
except ImportError:
    print("python3-icalendar is not installed")
    sys.exit(77)

programme = sys.argv[1]
def echec(message):
    print("FAIL: " + message)
    sys.exit(1)


def lancer(dossier, format_, tz="Europe/Paris"):
    env = dict(os.environ, LANG="fr_FR.UTF-8", TZ=tz)
    env.pop("LC_ALL", None)
    r = subprocess.run(
        [programme, "--no-prefs", "--today", "2027-02-10", "--past", "3", "--ahead", "30",
         "--events", os.path.join(dossier, "dates.txt"),
         "--contacts", os.path.join(dossier, "carnet"), "--format", format_],
        env=env, capture_output=True, check=False)
    if r.returncode != 0:
        echec(f"{format_}: status {r.returncode}: {r.stderr.decode()}")
    return r.stdout


with tempfile.TemporaryDirectory() as dossier:
    with open(os.path.join(dossier, "dates.txt"), "w", encoding="utf-8") as f:
        f.write("10/02 Galette, fève; couronne\n14/2 Saint Valentin\n"
                "01/03/2000 " + "Anniversaire très long " * 6 + "\n08/02 Passé\n")
    os.mkdir(os.path.join(dossier, "carnet"))
    with open(os.path.join(dossier, "carnet", "a.vcf"), "w", encoding="utf-8") as f:
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dupont;Zoé;;;\r\nEMAIL:zoe@x.fr\r\n"
                "TEL:+33 6 12 34\r\nBDAY:1990-02-11\r\nUID:uid-z\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Luc;;;\r\nBDAY:--02-20\r\n"
                "UID:uid-l\r\nEND:VCARD\r\n")

    lignes = lancer(dossier, "rows").decode().split("\n")[1:-1]
    lignes = [l.split("\t") for l in lignes]
    brut = lancer(dossier, "ics")
    brut2 = lancer(dossier, "ics", tz="Asia/Tokyo")

    if b"\n" in brut.replace(b"\r\n", b""):
        echec("a line ends without CR")
    for ligne in brut.split(b"\r\n"):
        if len(ligne) > 75:
            echec(f"a line of {len(ligne)} octets: {ligne!r}")

    calendrier = icalendar.Calendar.from_ical(brut)
    if str(calendrier.get("VERSION")) != "2.0" or not str(calendrier.get("PRODID")):
        echec("VERSION or PRODID")
    evenements = list(calendrier.walk("VEVENT"))
    if len(evenements) != len(lignes) or len(lignes) != 6:
        echec(f"{len(evenements)} events for {len(lignes)} rows")
    for e, l in zip(evenements, lignes):
        debut = e.decoded("DTSTART")
        jour = datetime.date.fromisoformat(l[3][:10])
        if isinstance(debut, datetime.datetime) or debut != jour:
            echec(f"DTSTART {debut!r} for the row of {jour}")
        if e.decoded("DTEND") != jour + datetime.timedelta(days=1):
            echec(f"DTEND of {l[2]}")
        texte = l[2]
        attendu = re.sub(r"^[0-9/.\-]+[\s:]*", "", texte)
        if str(e.get("SUMMARY")) != attendu:
            echec(f"SUMMARY {str(e.get('SUMMARY'))!r}, expected {attendu!r}")
        if "<zoe@x.fr>" in texte and str(e.get("DESCRIPTION")) != "zoe@x.fr\n+33 6 12 34":
            echec(f"DESCRIPTION {str(e.get('DESCRIPTION'))!r}")
        if "Luc" in texte and e.get("DESCRIPTION") is not None:
            echec("a DESCRIPTION for a contact without e-mail or telephone")
    uids = [str(e.get("UID")) for e in evenements]
    uids2 = [str(e.get("UID")) for e in icalendar.Calendar.from_ical(brut2).walk("VEVENT")]
    if len(set(uids)) != len(uids) or uids != uids2:
        echec(f"UIDs not unique or not stable: {uids} {uids2}")

print("calendrier: ok")
