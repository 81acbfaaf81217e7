#!/usr/bin/env python3
"""calendrier_icalendar.py QUORISEL_LIST

quorisel-list --format ics read by a standard iCalendar parser (Debian's
python3-icalendar): one all-day event per listed row on that row's day; as
SUMMARY a line's text without its date, a contact's name, symbol and age with
plain spaces; the e-mail and telephone only in DESCRIPTION, whatever the
name; UIDs unique in the file, the same from one run to the next and with
other display settings, so that a calendar importing two exports keeps one
event per occurrence; CRLF line ends and lines folded at 75 octets. Exits 77
(skipped) without the parser."""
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


def lancer(dossier, format_, tz="Europe/Paris", options=()):
    env = dict(os.environ, LANG="fr_FR.UTF-8", TZ=tz)
    env.pop("LC_ALL", None)
    r = subprocess.run(
        [programme, "--no-prefs", "--today", "2027-02-10", "--past", "3", "--ahead", "30",
         "--events", os.path.join(dossier, "dates.txt"),
         "--contacts", os.path.join(dossier, "carnet"), "--format", format_, *options],
        env=env, capture_output=True, check=False)
    if r.returncode != 0:
        echec(f"{format_}: status {r.returncode}: {r.stderr.decode()}")
    return r.stdout


CARTES = [("uid-z", "Dupont;Zoé", "zoe@x.fr", "+33 6 12 34", "1990-02-11"),
          ("uid-l", "Roux;Luc", None, None, "--02-20"),
          ("uid-m", ";(masher777) Марічка", "m@x.fr", "06 11", "1990-02-12"),
          ("uid-p", ";2Pac", "p@x.fr", "07 22", "1971-02-13")]
CHAMPS = {c[0]: [v for v in c[2:4] if v] for c in CARTES}

with tempfile.TemporaryDirectory() as dossier:
    with open(os.path.join(dossier, "dates.txt"), "w", encoding="utf-8") as f:
        f.write("10/02 Galette, fève; couronne\n14/2 Saint Valentin\n"
                "01/03/2000 " + "Anniversaire très long " * 6 + "\n08/02 Passé\n"
                "xx/yy Illisible\n")
    os.mkdir(os.path.join(dossier, "carnet"))
    with open(os.path.join(dossier, "carnet", "a.vcf"), "w", encoding="utf-8") as f:
        for uid, n, email, tel, bday in CARTES:
            f.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nN:{n};;;\r\nORG:Acme\r\n"
                    + (f"EMAIL:{email}\r\n" if email else "") + (f"TEL:{tel}\r\n" if tel else "")
                    + f"BDAY:{bday}\r\nUID:{uid}\r\nEND:VCARD\r\n")

    lignes = lancer(dossier, "rows").decode().split("\n")[1:-1]
    lignes = [l.split("\t") for l in lignes]
    illisibles = [l for l in lignes if l[2].startswith("### !!! DateErr")]
    if len(illisibles) != 1:
        echec(f"the unreadable line is not listed: {lignes}")
    lignes = [l for l in lignes if l not in illisibles]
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
    # The unreadable line is listed on the day of the run, never a calendar event.
    if len(evenements) != len(lignes) or len(lignes) != 8:
        echec(f"{len(evenements)} events for {len(lignes)} rows")
    for e, l in zip(evenements, lignes):
        debut = e.decoded("DTSTART")
        jour = datetime.date.fromisoformat(l[3][:10])
        if isinstance(debut, datetime.datetime) or debut != jour:
            echec(f"DTSTART {debut!r} for the row of {jour}")
        if e.decoded("DTEND") != jour + datetime.timedelta(days=1):
            echec(f"DTEND of {l[2]}")
        texte, uid = l[2], l[4]
        if uid == "#":
            attendu = re.sub(r"^[0-9/.\-]+[\s:]*", "", texte).replace("\xa0", " ")
        else:
            # The name, the symbol and the age: the row's parts but its date,
            # address and telephone.
            parties = texte.split("\xa0")[1:]
            attendu = " ".join(p for p in parties if p.strip("<>") not in CHAMPS[uid])
        if str(e.get("SUMMARY")) != attendu:
            echec(f"SUMMARY {str(e.get('SUMMARY'))!r}, expected {attendu!r}")
        description = "\n".join(CHAMPS.get(uid, []))
        if str(e.get("DESCRIPTION", "")) != description:
            echec(f"DESCRIPTION {str(e.get('DESCRIPTION'))!r}, expected {description!r}")
    uids = [str(e.get("UID")) for e in evenements]
    uids2 = [str(e.get("UID")) for e in icalendar.Calendar.from_ical(brut2).walk("VEVENT")]
    if len(set(uids)) != len(uids) or uids != uids2:
        echec(f"UIDs not unique or not stable: {uids} {uids2}")

    # Another export with the telephone hidden and the company shown, then
    # both imported into one calendar: one event per occurrence.
    autre = icalendar.Calendar.from_ical(lancer(dossier, "ics", options=("--no-phone", "--company")))
    importes = {}
    for e in evenements + list(autre.walk("VEVENT")):
        importes.setdefault(str(e.get("UID")), set()).add(e.decoded("DTSTART"))
    if len(importes) != len(evenements) or any(len(j) != 1 for j in importes.values()):
        echec(f"two imports give {len(importes)} events for {len(evenements)}")
    for e in autre.walk("VEVENT"):
        if "06 11" in str(e.get("SUMMARY")) or "06 11" in str(e.get("DESCRIPTION", "")):
            echec("the hidden telephone is in the calendar")

print("calendrier: ok")
