#include "prefs/settings/reglages_utilisateur.h"

#include "common/files/chemins.h"
#include "common/horloge.h"
#include "engine/types/contact.h"
#include "prefs/settings/dossier_pref.h"

ReglagesUtilisateur ChargerReglagesUtilisateur(const ContextePrefs& contexte)
{
    ReglagesUtilisateur u;
    u.fichier = Fncts::CheminFichierPrefsLectureSeule();
    u.reglages.DateDuJour = Fncts::Maintenant();
    u.reglages.PrefsChargerDepuis(u.fichier, u.fenetre, u.gardes, contexte);
    if (!u.reglages.FichTxtPath.isEmpty())
        u.reglages.FichText = Fncts::GetFitemAbsPath(u.reglages.FichTxtPath, true);
    return u;
}

QStringList CheminsCarnetAdresses(const Reglages& reglages)
{
    QStringList chemins;
    for (const QString& colon : reglages.CarnetAdresses) {
        if (colon == MotCarnetSysteme) continue;
        if (const QString chemin = Fncts::GetFitemAbsPath(colon, true); !chemin.isEmpty())
            chemins.append(chemin);
    }
    return chemins;
}
