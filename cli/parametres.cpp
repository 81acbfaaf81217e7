#include "cli/parametres.h"

#include "common/encodings/table_encodages.h"
#include "engine/types/contact.h"
#include "prefs/settings/reglages.h"
#include "run/parametres_utilisateur.h"

void AppliquerOptions(const OptionsListe& o, ParametresRecherche& p)
{
    if (o.passe) p.fenetre.tolerInf = -*o.passe;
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
        const TableEncodages& table = TableEncodagesProgramme();
        p.encodage = table.at(table.IndexDuNom(o.encodage));
    }
    if (o.ordreDates) p.ordreDates = *o.ordreDates;
    if (!o.contacts.isEmpty()) {
        p.carnet = true;
        p.emplacements = EmplacementsVCard(o.contacts);
        p.systeme = o.contacts.contains(MotCarnetSysteme) ? ParametresRecherche::Systeme::Oui
                                                          : ParametresRecherche::Systeme::Non;
    }
    if (o.compagnie) p.AffCompagny = true;
    if (o.sansTelephone) p.AffTelPhone = false;
    if (o.bissextile) p.fenetre.bissextile = *o.bissextile;
}

ParametresRecherche DefinirParametres(const OptionsListe& o, QStringList& avertissements)
{
    ParametresRecherche p = ParametresSansPrefs();
    if (o.notifier) p.fenetre.tolerSup = Reglages{}.RappelAvance;
    // Locations given by option replace the settings' ones.
    if (!o.sansPrefs) p = ParametresUtilisateur(o.notifier, o.contacts.isEmpty(), avertissements);
    AppliquerOptions(o, p);
    avertissements += AvertissementsContacts(o.contacts);
    return p;
}
