/*
 * Turns the stored preferences into a run's search parameters and gathers the warnings the caller
 * prints. parametresUtilisateur loads the settings once, derives the parameters, widens the
 * look-ahead window for a notification, and fills the caller's warning list and its optional
 * ChoixRappel. The other functions only build lines of localized text. The address-book checks
 * first drop the system book's word through emplacementsVCard. They then test each remaining
 * location, resolving the settings' entries to an absolute path before testing them.
 */
#include "run/parametres_utilisateur.h"

#include "common/files/chemins.h"
#include "common/fncts_text.h"
#include "engine/outputs/rappel.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

using Fncts::avecValeurs;

ParametresRecherche parametresUtilisateur(bool rappel, bool carnetsDesReglages,
                                          QStringList& avertissements, ChoixRappel* choix)
{
    // The settings are read once; the warnings, the parameters and the choice below all come from
    // this one copy.
    const ReglagesUtilisateur u = chargerReglagesUtilisateur({});
    avertissements += avertissementsReglages(u.reglages);
    // value(0, 0) below takes the first lead, or 0 when RappelAvances is empty. With leads {3} and
    // a milestone lead of 7, tolerSup becomes 7.
    ParametresRecherche p = parametresDesReglages(u);
    // A notification looks as far ahead as its farthest lead.
    if (rappel)
        p.fenetre.tolerSup =
            std::max(u.reglages.RappelAvances.value(0, 0), u.reglages.RappelAvanceJalons);
    if (choix) *choix = ChoixRappelDes(u.reglages);
    // Address books are checked only when the parameters use them (p.carnet) and the caller gave
    // no locations of its own.
    if (p.carnet && carnetsDesReglages)
        avertissements += avertissementsCarnetReglages(u.reglages.carnetAdresses);
    return p;
}

TextesVoeux TextesVoeuxDes(const Reglages& r)
{
    return {r.VoeuxSujet, r.VoeuxCorps, r.VoeuxSujetMariage, r.VoeuxCorpsMariage};
}

ChoixRappel ChoixRappelDes(const Reglages& r)
{
    ChoixRappel choix;
    choix.avances = r.RappelAvances;
    // A milestone lead of 0 or below leaves avancesJalons at its default instead of holding a zero
    // lead.
    if (r.RappelAvanceJalons > 0) choix.avancesJalons = {r.RappelAvanceJalons};
    choix.voeux = TextesVoeuxDes(r);
    return choix;
}

QStringList avertissementsReglages(const Reglages& r)
{
    QStringList avertissements;
    // The if-declaration relies on EchecPrefs converting to bool, true when the read failed; the
    // warning names the path and the reason.
    if (const EchecPrefs& e = r.echecLecture)
        avertissements.append(
            avecValeurs(Localisation::Cli_ReglagesIllisibles(), {e.chemin, raisonEchecPrefs(e)}));
    // Only when encodageRejete holds a value is it dereferenced and given its own warning.
    if (r.encodageRejete)
        avertissements.append(avecValeurs(Localisation::Cli_EncodageRejete(), {*r.encodageRejete}));
    return avertissements;
}

QStringList avertissementsCarnetReglages(const QStringList& carnetAdresses)
{
    QStringList avertissements;
    // The system book's word is dropped first, so only file locations are resolved.
    for (const QString& colon : emplacementsVCard(carnetAdresses)) {
        // An empty path means the location no longer resolves (its volume or folders are gone), so
        // it is warned with that reason instead of an errno.
        const QString chemin = Fncts::getFitemAbsPath(colon, true);
        if (chemin.isEmpty())
            avertissements.append(avecValeurs(Localisation::Cli_SansContacts(),
                                              {colon, Localisation::Txt_RaisonVolumeParti()}));
        else
            avertissements += avertissementsContacts({chemin});
    }
    return avertissements;
}

QStringList avertissementsContacts(const QStringList& emplacements)
{
    QStringList avertissements;
    for (const QString& e : emplacementsVCard(emplacements)) {
        const QFileInfo info(e);
        // A missing file wins over an unreadable one: a nonexistent file gives ENOENT, an existing
        // but unreadable one EACCES, anything else 0 and no warning.
        const int erreur = !info.exists() ? ENOENT : !info.isReadable() ? EACCES : 0;
        if (erreur)
            avertissements.append(avecValeurs(Localisation::Cli_SansContacts(),
                                              {e, Localisation::raisonSysteme(erreur)}));
    }
    return avertissements;
}

QStringList emplacementsVCard(QStringList emplacements)
{
    // The list is taken by value, so the caller's list is untouched. removeAll drops every
    // occurrence of the word, duplicates included.
    emplacements.removeAll(MotCarnetSysteme.toString());
    return emplacements;
}
