#!/usr/bin/env python3
"""Writes resources/translations/quorisel_<lang>.ts from the tables below.

The French texts live in resources/localisation_textes.inc; the key is each
text's identity, so a .ts message's source is the key and its comment the
French text for the translator."""
import re, sys, html
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INC = ROOT / "resources" / "localisation_textes.inc"

INFOS_EN = (
    "Quorisel looks for birthdays in the address book (\u201cContacts\u201d) and can also analyse a text file (.txt) to warn you of the events noted in it.\n"
    "Double-click an event (or press the space bar or the left arrow) so that it stays in the list; double-click it again to release it. Click the \u201c@\u201d button (or press \u201ce\u201d or the right arrow) to send an e-mail; hold Ctrl or Alt to show the person in the address book instead. Hold Alt while clicking \u201cChoose\u2026\u201d to edit the text file in the text editor.\n"
    " \n"
    "Example of a text file to write with the text editor (or another one):\n"
    "14/2 Saint Valentin (tous les ans)\n"
    "25/12/00 No\u00ebl (tous les ans \u00e9galement)\n"
    "24/05/1970 Je suis n\u00e9 (devrait \u00eatre un jour f\u00e9ri\u00e9 ;-) )\n"
    "30/00 Jour de paye (tous les mois)\n"
    "########## (si un s\u00e9parateur est n\u00e9cessaire)\n"
    "15/06/2014 Vaccin DTP Brix\n"
    "30-06-07:\u00c7a marche \u00e9galement\n"
    " \n"
    "These examples use the DD/MM/YY date format. You must select the right one, and the file's encoding (the one it was saved with).\n"
    " \n \n"
    "No distribution, commercial or not, is allowed without prior permission.\n"
    "Enjoy! Marc Arnaud and H\u00e9l\u00e8ne Sorel.\n"
    "Please send us your suggestions and tell us about anything that does not work.\n"
    "Quorisel creates the folder \u201cfr.Sarnik.Quorisel Datas\u201d in your application data folder (~/.local/share). The authors accept no liability for any use of this software or any loss of data.\n"
    " \n \n"
    "Thanks to everyone who tested and translated this program.\n"
    "Dutch localisation: Joost van Dam."
)

INFOS_NL = (
    "Quorisel zoekt verjaardagen in het adresboek (\u201cContacten\u201d) en kan ook een tekstbestand (.txt) analyseren om u te waarschuwen voor de gebeurtenissen die erin staan.\n"
    "Dubbelklik op een gebeurtenis (of druk op de spatiebalk of de pijl naar links) zodat die in de lijst blijft; dubbelklik opnieuw om haar los te laten. Klik op de knop \u201c@\u201d (of druk op \u201ce\u201d of de pijl naar rechts) om een e-mail te sturen; houd Ctrl of Alt ingedrukt om de persoon in het adresboek te tonen. Houd Alt ingedrukt terwijl u op \u201cKies\u2026\u201d klikt om het tekstbestand in de teksteditor te bewerken.\n"
    " \n"
    "Voorbeeld van een tekstbestand om met de teksteditor (of een andere) te maken:\n"
    "14/2 Saint Valentin (tous les ans)\n"
    "25/12/00 No\u00ebl (tous les ans \u00e9galement)\n"
    "24/05/1970 Je suis n\u00e9 (devrait \u00eatre un jour f\u00e9ri\u00e9 ;-) )\n"
    "30/00 Jour de paye (tous les mois)\n"
    "########## (si un s\u00e9parateur est n\u00e9cessaire)\n"
    "15/06/2014 Vaccin DTP Brix\n"
    "30-06-07:\u00c7a marche \u00e9galement\n"
    " \n"
    "Deze voorbeelden gebruiken de datumnotatie DD/MM/JJ. U moet de juiste kiezen, en de codering van het bestand (dezelfde als bij het opslaan).\n"
    " \n \n"
    "Verspreiding, commercieel of niet, is niet toegestaan zonder voorafgaande toestemming.\n"
    "Veel plezier! Marc Arnaud en H\u00e9l\u00e8ne Sorel.\n"
    "Stuur ons gerust uw suggesties en meld ons alles wat niet werkt.\n"
    "Quorisel maakt de map \u201cfr.Sarnik.Quorisel Datas\u201d aan in uw map met programmagegevens (~/.local/share). De auteurs aanvaarden geen aansprakelijkheid voor enig gebruik van deze software of verlies van gegevens.\n"
    " \n \n"
    "Dank aan iedereen die dit programma heeft getest en vertaald.\n"
    "Nederlandse vertaling: Joost van Dam."
)

EN = {
 "Menu_Aide": "Help", "Menu_AideAide": "Quorisel Help", "Menu_AppleApropos": "About Quorisel",
 "Menu_AppleVMaJ": "Check for Updates\u2026", "Menu_Edit": "Edit", "Menu_EditClear": "Clear",
 "Menu_EditCopy": "Copy", "Menu_EditCut": "Cut", "Menu_EditPaste": "Paste",
 "Menu_EditSelectAll": "Select All", "Menu_FichChoisir": "Choose\u2026", "Menu_Fichier": "File",
 "Menu_Preferences": "Preferences\u2026", "Btn_Annuler": "Cancel", "Btn_Arreter": "Stop",
 "Btn_Cont": "Continue", "Btn_DejDon": "I have already donated!",
 "Btn_EnvEmail_HT": "Send an e-mail (selected row)\nCtrl or Alt + click to show the person in the address book",
 "Btn_Export": "Export\u2026",
 "Btn_Export_HT": "Hold Alt when you click the \u201cExport\u2026\u201d button to open the file (in the text editor).\nHold \u21e7 when you click the \u201cExport\u2026\u201d button to swap the extension (\u201c.txt\u201d with separator \u201c\u21e5\u201d and \u201c.csv\u201d with separator \u201c;\u201d).\nThe encoding used is the one selected below.",
 "Btn_FaireDon": "Donate\u2026", "Btn_FAQ": "FAQ", "Btn_Fermer": "Close", "Btn_Historic": "History",
 "Btn_LireAbout": "Read About", "Btn_Ok": "OK", "Btn_Quit": "Quit", "Btn_Refaire": "Refresh list",
 "Btn_Refresh": "Refresh", "Btn_Retirer": "Remove", "Btn_SiteWeb": "Web Site", "ChBoxDsAdrBook": "Use the address book",
 "ChBoxDsFichText": "Use the text file below",
 "GrBoxFich_HT": "Drag and drop a text file here or click the Choose\u2026 button\rHold Alt while clicking the Choose\u2026 button to edit the text file in the text editor",
 "GrBoxFichier": "File", "ListBoxEvenmtTitre": "\u2713\tDelay\tEvents\t3\t4\t5\t6",
 "PopFDate": "Month/Day/Year\rDay/Month/Year\rYear/Month/Day\rMonth/Year/Day\rDay/Year/Month\rYear/Day/Month",
 "Pref_ChBoxAutoUpdt": "Check for updates automatically", "Pref_ChBoxCompagny": "Show the company name",
 "Pref_ChBoxLogItems": "Open Quorisel at login",
 "Pref_ChBoxPasMemeJ": "Do not search again at launch on the same day",
 "Pref_ChBoxTelPhone": "Show the telephone number",
 "Pref_StTextCarnets": "Address book:", "Pref_CarnetFichier": "vCard file (.vcf)\u2026",
 "Pref_CarnetDossier": "Folder of vCards\u2026", "Pref_CarnetSysteme": "System address book",
 "Pref_FiltreVcf": "vCards (*.vcf)",
 "Pref_SelectCarnet": "Select an address book:", "StText_VolSfx": "Sound effects:",
 "StTextEvDuAu_HT": "Double-click an event to keep it in the list (or press the space bar or the left arrow)",
 "StTextFontListBox": "List:", "WinPref_Title": "Preferences",
 "Txt_AideNonDispo": "Help is not available for \u00bf%.\nPlease read \u201c\u00bf%\u201d.\n \nThis version was built for \u00bf% on \u00bf%.",
 "Txt_an": " year", "Txt_ans": "years", "Txt_Attente": "\u2026", "Txt_BonAnniv": "Happy Birthday",
 "Txt_CliquerBtnRafraich": "Click the \u201c\u00bf%\u201d button.",
 "Txt_DateEnCours": "You cannot quit because an operation is in progress. Do you want to stop it?",
 "Txt_DerLancemt": "Since the last launch",
 "Txt_DropQueFichTxt": "You can only drop a single text file here (.txt).",
 "Txt_ErreurLectFich": "An error occurred while reading the file.",
 "Txt_ErreurPathFich": "Cannot find the text file:", "Txt_EvnmtDuAu": " : Events from \u00bf% to \u00bf%.",
 "Txt_jour": " day", "Txt_jours": " days", "Txt_Process_annule": "The operation was cancelled.",
 "Txt_Rempl_Imposs": "Cannot replace the file!", "Txt_SelectDossSauv": "Select the folder to save in:",
 "Txt_SelectFichier": "Select a text file:",
 "Txt_SelTsGroupAdrBook": "Cannot select this person; try again after selecting the \u201cAll Contacts\u201d group.",
 "Txt_Ver_a_jour": "This version is up to date.",
 "Txt_Ver_MaJ_impo": "Cannot check for updates right now; please check your internet connection or try again later.",
 "Txt_Ver_Nouv": "A new update is available.",
 "Infos_Text_Don": "A donation would help me keep developing this program, because it has a cost. Besides the time spent, I have to pay for my licences.\r \rJust click the PayPal button below, even if you do not donate, and this window will not appear again.\r \rThank you very much.",
 "Infos_Texte": INFOS_EN,
}

NL = {
 "Menu_Aide": "Help", "Menu_AideAide": "Quorisel Help", "Menu_AppleApropos": "Over Quorisel",
 "Menu_AppleVMaJ": "Controleer op updates\u2026", "Menu_Edit": "Wijzig", "Menu_EditClear": "Wis",
 "Menu_EditCopy": "Kopieer", "Menu_EditCut": "Knip", "Menu_EditPaste": "Plak",
 "Menu_EditSelectAll": "Selecteer alles", "Menu_FichChoisir": "Kies\u2026", "Menu_Fichier": "Bestand",
 "Menu_Preferences": "Voorkeuren\u2026", "Btn_Annuler": "Annuleer", "Btn_Arreter": "Stop",
 "Btn_Cont": "Ga door", "Btn_DejDon": "Ik heb al gedoneerd!",
 "Btn_EnvEmail_HT": "Stuur een e-mail (geselecteerde regel)\nCtrl of Alt + klik om de persoon in het adresboek te tonen",
 "Btn_Export": "Exporteer\u2026",
 "Btn_Export_HT": "Houd Alt ingedrukt als u op de knop \u201cExporteer\u2026\u201d klikt om het bestand te openen (in de teksteditor).\nHoud \u21e7 ingedrukt als u op de knop \u201cExporteer\u2026\u201d klikt om de extensie om te wisselen (\u201c.txt\u201d met scheidingsteken \u201c\u21e5\u201d en \u201c.csv\u201d met scheidingsteken \u201c;\u201d).\nDe gebruikte codering is die welke hieronder is gekozen.",
 "Btn_FaireDon": "Doneer\u2026", "Btn_FAQ": "FAQ", "Btn_Fermer": "Sluit", "Btn_Historic": "Geschiedenis",
 "Btn_LireAbout": "Lees Over", "Btn_Ok": "OK", "Btn_Quit": "Stop Quorisel", "Btn_Refaire": "Ververs lijst",
 "Btn_Refresh": "Ververs", "Btn_Retirer": "Verwijder", "Btn_SiteWeb": "Website", "ChBoxDsAdrBook": "Gebruik het adresboek",
 "ChBoxDsFichText": "Gebruik het tekstbestand hieronder",
 "GrBoxFich_HT": "Sleep een tekstbestand hierheen of klik op de knop Kies\u2026\rHoud Alt ingedrukt terwijl u op Kies\u2026 klikt om het tekstbestand in de teksteditor te bewerken",
 "GrBoxFichier": "Bestand", "ListBoxEvenmtTitre": "\u2713\tTermijn\tGebeurtenissen\t3\t4\t5\t6",
 "PopFDate": "Maand/Dag/Jaar\rDag/Maand/Jaar\rJaar/Maand/Dag\rMaand/Jaar/Dag\rDag/Jaar/Maand\rJaar/Dag/Maand",
 "Pref_ChBoxAutoUpdt": "Controleer automatisch op updates", "Pref_ChBoxCompagny": "Toon de bedrijfsnaam",
 "Pref_ChBoxLogItems": "Open Quorisel bij het inloggen",
 "Pref_ChBoxPasMemeJ": "Niet opnieuw zoeken bij het starten op dezelfde dag",
 "Pref_ChBoxTelPhone": "Toon het telefoonnummer",
 "Pref_StTextCarnets": "Adresboek:", "Pref_CarnetFichier": "vCard-bestand (.vcf)\u2026",
 "Pref_CarnetDossier": "Map met vCards\u2026", "Pref_CarnetSysteme": "Adresboek van het systeem",
 "Pref_FiltreVcf": "vCards (*.vcf)",
 "Pref_SelectCarnet": "Kies een adresboek:", "StText_VolSfx": "Geluidseffecten:",
 "StTextEvDuAu_HT": "Dubbelklik op een gebeurtenis om haar in de lijst te houden (of druk op de spatiebalk of de pijl naar links)",
 "StTextFontListBox": "Lijst:", "WinPref_Title": "Voorkeuren",
 "Txt_AideNonDispo": "Er is geen help beschikbaar voor \u00bf%.\nLees \u201c\u00bf%\u201d.\n \nDeze versie is gebouwd voor \u00bf% op \u00bf%.",
 "Txt_an": " jaar", "Txt_ans": "jaar", "Txt_Attente": "\u2026", "Txt_BonAnniv": "Gefeliciteerd",
 "Txt_CliquerBtnRafraich": "Klik op de knop \u201c\u00bf%\u201d.",
 "Txt_DateEnCours": "U kunt niet stoppen omdat er een bewerking bezig is. Wilt u die afbreken?",
 "Txt_DerLancemt": "Sinds de vorige start",
 "Txt_DropQueFichTxt": "U kunt hier maar \u00e9\u00e9n tekstbestand neerzetten (.txt).",
 "Txt_ErreurLectFich": "Er is een fout opgetreden bij het lezen van het bestand.",
 "Txt_ErreurPathFich": "Kan het tekstbestand niet vinden:", "Txt_EvnmtDuAu": " : Gebeurtenissen van \u00bf% tot \u00bf%.",
 "Txt_jour": " dag", "Txt_jours": " dagen", "Txt_Process_annule": "De bewerking is geannuleerd.",
 "Txt_Rempl_Imposs": "Vervangen is niet mogelijk!", "Txt_SelectDossSauv": "Kies de map om in te bewaren:",
 "Txt_SelectFichier": "Kies een tekstbestand:",
 "Txt_SelTsGroupAdrBook": "Kan deze persoon niet selecteren; probeer het opnieuw nadat u de groep \u201cAlle contacten\u201d hebt gekozen.",
 "Txt_Ver_a_jour": "Deze versie is actueel.",
 "Txt_Ver_MaJ_impo": "Kan nu niet op updates controleren; controleer uw internetverbinding of probeer het later opnieuw.",
 "Txt_Ver_Nouv": "Er is een nieuwe update beschikbaar.",
 "Infos_Text_Don": "Een donatie zou me helpen dit programma verder te ontwikkelen, want dat kost geld. Naast de tijd die ik erin steek, moet ik mijn licenties betalen.\r \rKlik gewoon op de PayPal-knop hieronder, ook als u niet doneert, en dit venster verschijnt niet meer.\r \rHartelijk dank.",
 "Infos_Texte": INFOS_NL,
}

def keys():
    return re.findall(r'^LOC\((\w+),', INC.read_text(encoding="utf-8"), re.M)

def xml(s):
    return html.escape(s, quote=False).replace("\r", "&#xd;")

def write(lang, table):
    ks = keys()
    missing = [k for k in ks if k not in table]
    extra = [k for k in table if k not in ks]
    if missing or extra:
        sys.exit(f"{lang}: missing {missing}, unknown {extra}")
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           f'<TS version="2.1" language="{lang}">', '<context>', '    <name>Localisation</name>']
    for k in ks:
        out += ['    <message>', f'        <source>{k}</source>',
                f'        <translation>{xml(table[k])}</translation>', '    </message>']
    out += ['</context>', '</TS>', '']
    (ROOT / "resources" / "translations" / f"quorisel_{lang}.ts").write_text("\n".join(out), encoding="utf-8")

write("en", EN)
write("nl", NL)
