/*
 * Builds a run's ParametresRecherche from the saved settings and the main window's control state.
 * It starts from the no-settings defaults and overwrites what the settings hold. The event file
 * and the address book are taken only when their check boxes are on, and the encoding only when a
 * row other than 0 is chosen.
 */
#include "run/parametres_recherche.h"

#include "common/encodings/table_encodages.h"
#include "engine/addressbook/carnet_vcard.h"
#include "prefs/settings/reglages_utilisateur.h"

namespace
{

// The first row of the encodings menu, without building the whole table.
Encodage Utf8()
{
    // Made directly, so parametresSansPrefs does not need the program's table of encodings.
    return Encodage(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
}

void fichierDesReglages(const EtatFenetre& etat, const Reglages& r, ParametresRecherche& p)
{
    // With the box off or no path stored, fichier stays empty and no file is read.
    if (!etat.checkBoxDsFichText || r.fichTxtPath.isEmpty()) return;
    // A path whose volume or folders are gone still names a file the user
    // expects to be read: it is reported, not skipped.
    p.fichierPerdu = r.fichText.isEmpty();
    // An empty fichText with a stored fichTxtPath marks a lost file, and the stored path becomes
    // the name that is reported.
    p.fichier = p.fichierPerdu ? r.fichTxtPath : r.fichText;
}

void carnetDesReglages(const Reglages& r, ParametresRecherche& p)
{
    using Systeme = ParametresRecherche::Systeme;
    // No saved locations: the default vCard folders, and the system book only when its service is
    // running.
    if (r.carnetAdresses.isEmpty()) {
        p.emplacements = CarnetVCard::emplacementsParDefaut();
        p.systeme = Systeme::SiActif;
        return;
    }
    // Saved locations that are all gone give no contacts, not the defaults.
    p.emplacements = cheminsCarnetAdresses(r);
    // The system book is chosen by MotCarnetSysteme among the saved entries: Oui when present, Non
    // otherwise, never SiActif.
    p.systeme = r.carnetAdresses.contains(MotCarnetSysteme) ? Systeme::Oui : Systeme::Non;
}

SelectionPersonnes SelectionDesReglages(const Reglages& r)
{
    SelectionPersonnes s;
    const QStringList cles = r.Exclus.cles();
    // The keys go into a set for lookups; each group name is passed through Replier before it is
    // kept.
    s.cles = QSet<QString>(cles.cbegin(), cles.cend());
    for (const QString& g : r.Groupes)
        s.groupes.append(Replier(g));
    return s;
}

} // namespace

ParametresRecherche parametresSansPrefs()
{
    ParametresRecherche p;
    // Seven days back and seven ahead of today.
    p.fenetre.tolerInf = -7;
    p.fenetre.tolerSup = 7;
    p.encodage = Utf8();
    return p;
}

ParametresRecherche parametresDesReglages(const EtatFenetre& etat, const Reglages& r,
                                          const EvenementsImportants& gardes)
{
    ParametresRecherche p = parametresSansPrefs();
    p.fenetre.tolerInf = etat.sliderTolerInf;
    p.fenetre.tolerSup = etat.sliderTolerSup;
    p.fenetre.derniereDate = r.derniereDate;
    p.fenetre.bissextile = r.bissextile;
    fichierDesReglages(etat, r, p);
    // Row 0 keeps the UTF-8 set above; any other row is looked up by that index in the program's
    // encodings table.
    if (etat.popupEncodSrc != 0) p.encodage = tableEncodagesProgramme().at(etat.popupEncodSrc);
    p.ordreDates = etat.popupFDate;
    p.carnet = etat.checkBoxDsAdrBook;
    if (p.carnet) carnetDesReglages(r, p);
    p.afficherCompagnie = r.afficherCompagnie;
    p.afficherTelephone = r.afficherTelephone;
    p.afficherAutresDates = r.afficherAutresDates;
    p.jalonsJours = r.JalonsJours;
    // The name-day table comes from the setting together with the current default QLocale.
    p.fetes = TableFetesChoisie(r.FetesPrenoms, QLocale());
    p.gardes = gardes;
    p.selection = SelectionDesReglages(r);
    return p;
}

ParametresRecherche parametresDesReglages(const ReglagesUtilisateur& u)
{
    return parametresDesReglages(u.fenetre, u.reglages, u.gardes);
}
