#include "cli/parametres.h"

#include "common/encodings/table_encodages.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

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
        p.emplacements = o.contacts;
    }
    if (o.compagnie) p.AffCompagny = true;
    if (o.sansTelephone) p.AffTelPhone = false;
}

ParametresRecherche DefinirParametres(const OptionsListe& o)
{
    ParametresRecherche p =
        o.sansPrefs ? ParametresSansPrefs() : ParametresDesReglages(ChargerReglagesUtilisateur({}));
    AppliquerOptions(o, p);
    return p;
}

QStringList AvertissementsContacts(const QStringList& emplacements)
{
    QStringList avertissements;
    for (const QString& e : emplacements) {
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
