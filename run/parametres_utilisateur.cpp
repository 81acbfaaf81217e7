#include "run/parametres_utilisateur.h"

#include "common/files/chemins.h"
#include "common/fncts_text.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

#include <cerrno>

using Fncts::AvecValeurs;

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

QStringList EmplacementsVCard(QStringList emplacements)
{
    emplacements.removeAll(MotCarnetSysteme.toString());
    return emplacements;
}
