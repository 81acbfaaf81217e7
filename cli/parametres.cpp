#include "cli/parametres.h"

#include "common/files/chemins.h"
#include "common/encodings/table_encodages.h"
#include "engine/types/contact.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

namespace
{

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
    if (const EchecPrefs& e = r.EchecLecture) {
        const QString raison = e.raison == EchecPrefs::Dossier        ? QStringLiteral("it is a folder")
                               : e.raison == EchecPrefs::PasUnFichier ? QStringLiteral("not a regular file")
                                                                      : e.systeme;
        avertissements.append(
            QStringLiteral("cannot read the settings \"%1\": %2; the defaults are used").arg(e.chemin, raison));
    }
    if (r.EncodageRejete)
        avertissements.append(
            QStringLiteral("no encoding \"%1\" in the settings' \"Encodage Source\": UTF8 is used")
                .arg(*r.EncodageRejete));
    return avertissements;
}

QStringList AvertissementsCarnetReglages(const QStringList& carnetAdresses)
{
    QStringList avertissements;
    for (const QString& colon : EmplacementsVCard(carnetAdresses)) {
        const QString chemin = Fncts::GetFitemAbsPath(colon, true);
        if (chemin.isEmpty())
            avertissements.append(
                QStringLiteral("no contacts from \"%1\": its volume or folder is gone").arg(colon));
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
        const char* raison = !info.exists()       ? "no such file or folder"
                             : !info.isReadable() ? "permission denied"
                                                  : nullptr;
        if (raison)
            avertissements.append(
                QStringLiteral("no contacts from \"%1\": %2").arg(e, QLatin1String(raison)));
    }
    return avertissements;
}
