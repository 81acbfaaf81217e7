/*
 * Lays the command-line options over the search parameters of one run. definirParametres starts
 * from the defaults and a notification choice read from a default-constructed Reglages. Unless
 * --no-prefs, it replaces both with the user's settings. It then applies the options through
 * appliquerOptions, so a given option always wins over a setting. Last, --ahead rewrites the
 * leads.
 */
#include "cli/parametres.h"

#include "common/encodings/table_encodages.h"
#include "engine/outputs/rappel.h"
#include "engine/types/contact.h"
#include "prefs/settings/reglages.h"
#include "run/parametres_utilisateur.h"

namespace
{

// Names given with --exclude are folded by Replier and appended to the settings' list. --group,
// when given, empties the settings' groups and puts its own in their place.
void AppliquerSelection(const OptionsListe& o, SelectionPersonnes& s)
{
    for (const QString& n : o.exclure)
        s.nomsOuUid.append(Replier(n));
    if (o.inclureExclus) s.exclusionsIgnorees = true;
    if (o.groupes.isEmpty()) return;
    s.groupes.clear();
    for (const QString& g : o.groupes)
        s.groupes.append(Replier(g));
}

} // namespace
#include <algorithm>

void appliquerOptions(const OptionsListe& o, ParametresRecherche& p)
{
    // --back 3 gives tolerInf = -3, three days before today.
    if (o.passe) p.fenetre.tolerInf = -*o.passe;
    // Applied after --back, so --since overrides it when both are given.
    if (o.depuis.isValid()) {
        p.fenetre.tolerInf = ParametresFenetre::PositionDernierLancement;
        p.fenetre.derniereDate = QDateTime(o.depuis, QTime(12, 0));
    }
    if (o.avance) p.fenetre.tolerSup = *o.avance;
    if (!o.fichierEvenements.isEmpty()) {
        p.fichier = o.fichierEvenements;
        p.fichierPerdu = false;
    }
    if (!o.encodage.isEmpty()) {
        const TableEncodages& table = tableEncodagesProgramme();
        // The encodings table is looked up by display name, then its entry at that index is taken.
        p.encodage = table.at(table.indexDuNom(o.encodage));
    }
    if (o.ordreDates) p.ordreDates = *o.ordreDates;
    if (!o.contacts.isEmpty()) {
        p.carnet = true;
        p.emplacements = emplacementsVCard(o.contacts);
        // The system address book is searched only when its keyword is among the given locations.
        p.systeme = o.contacts.contains(MotCarnetSysteme) ? ParametresRecherche::Systeme::Oui
                                                          : ParametresRecherche::Systeme::Non;
    }
    if (o.compagnie) p.afficherCompagnie = true;
    if (o.sansTelephone) p.afficherTelephone = false;
    if (o.jalonsJours) p.jalonsJours = true;
    if (o.bissextile) p.fenetre.bissextile = *o.bissextile;
    AppliquerSelection(o, p.selection);
    if (o.fetes) p.fetes = *o.fetes;
}

ParametresRecherche definirParametres(const OptionsListe& o, QStringList& avertissements,
                                      ChoixRappel* choix)
{
    ParametresRecherche p = parametresSansPrefs();
    ChoixRappel lu = ChoixRappelDes(Reglages{});
    // value(0, 0) gives 0 for an empty list, so with no leads the window ends today.
    if (o.notifier)
        p.fenetre.tolerSup = std::max(lu.avances.value(0, 0), lu.avancesJalons.value(0, 0));
    // Locations given by option replace the settings' ones.
    if (!o.sansPrefs)
        p = parametresUtilisateur(o.notifier, o.contacts.isEmpty(), avertissements, &lu);
    // After the settings, so each option given replaces the value just read.
    appliquerOptions(o, p);
    // --ahead is one window: every day up to it, milestones included.
    if (o.avance) {
        // Example: --ahead 5 gives the leads of every day from 0 to 5, and no separate milestone
        // leads.
        lu.avances = AvancesJusqua(*o.avance);
        lu.avancesJalons.clear();
    }
    if (choix) *choix = lu;
    avertissements += avertissementsContacts(o.contacts);
    return p;
}
