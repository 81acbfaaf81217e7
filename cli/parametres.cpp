#include "cli/parametres.h"

#include "common/files/chemins.h"
#include "common/encodings/table_encodages.h"
#include "engine/types/contact.h"
#include "common/fncts_text.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/settings/reglages_utilisateur.h"
#include "l10n/localisation.h"

#include <QFileInfo>

#include <cerrno>

namespace
{

using Fncts::AvecValeurs;

// The locations without the system address book's word.
QStringList EmplacementsVCard(QStringList emplacements)
{
    emplacements.removeAll(MotCarnetSysteme.toString());
    return emplacements;
}

} // namespace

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
    if (!o.sansPrefs) {
        const ReglagesUtilisateur u = ChargerReglagesUtilisateur({});
        avertissements += AvertissementsReglages(u.reglages);
        p = ParametresDesReglages(u);
        // A notification looks as far ahead as its lead.
        if (o.notifier) p.fenetre.tolerSup = u.reglages.RappelAvance;
        // Locations given by option replace the settings' ones.
        if (p.carnet && o.contacts.isEmpty())
            avertissements += AvertissementsCarnetReglages(u.reglages.CarnetAdresses);
    }
    AppliquerOptions(o, p);
    avertissements += AvertissementsContacts(o.contacts);
    return p;
}

QStringList AvertissementsReglages(const Reglages& r)
{
    QStringList avertissements;
    if (const EchecPrefs& e = r.EchecLecture)
        avertissements.append(
            AvecValeurs(Localisation::Cli_ReglagesIllisibles(), {e.chemin, RaisonEchecPrefs(e)}));
    if (r.EncodageRejete)
        avertissements.append(AvecValeurs(Localisation::Cli_EncodageRejete(), {*r.EncodageRejete}));
    return avertissements;
}

QStringList AvertissementsCarnetReglages(const QStringList& carnetAdresses)
{
    QStringList avertissements;
    for (const QString& colon : EmplacementsVCard(carnetAdresses)) {
        const QString chemin = Fncts::GetFitemAbsPath(colon, true);
        if (chemin.isEmpty())
            avertissements.append(AvecValeurs(Localisation::Cli_SansContacts(),
                                              {colon, Localisation::Txt_RaisonVolumeParti()}));
        else
            avertissements += AvertissementsContacts({chemin});
    }
    return avertissements;
}

QStringList AvertissementsContacts(const QStringList& emplacements)
{
    QStringList avertissements;
    for (const QString& e : EmplacementsVCard(emplacements)) {
        const QFileInfo info(e);
        const int erreur = !info.exists() ? ENOENT : !info.isReadable() ? EACCES : 0;
        if (erreur)
            avertissements.append(AvecValeurs(Localisation::Cli_SansContacts(),
                                              {e, Localisation::RaisonSysteme(erreur)}));
    }
    return avertissements;
}
