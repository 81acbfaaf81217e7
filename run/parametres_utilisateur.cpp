#include "run/parametres_utilisateur.h"

#include "common/files/chemins.h"
#include "engine/types/contact.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

ParametresRecherche ParametresUtilisateur(bool rappel, bool carnetsDesReglages,
                                          QStringList& avertissements)
{
    const ReglagesUtilisateur u = ChargerReglagesUtilisateur({});
    avertissements += AvertissementsReglages(u.reglages);
    ParametresRecherche p = ParametresDesReglages(u);
    // A notification looks as far ahead as its lead.
    if (rappel) p.fenetre.tolerSup = u.reglages.RappelAvance;
    if (p.carnet && carnetsDesReglages)
        avertissements += AvertissementsCarnetReglages(u.reglages.CarnetAdresses);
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

QStringList EmplacementsVCard(QStringList emplacements)
{
    emplacements.removeAll(MotCarnetSysteme.toString());
    return emplacements;
}
