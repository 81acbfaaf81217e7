/*
 * Loads the user's settings without writing anything. It reads the located preferences file into a
 * ReglagesUtilisateur and turns the colon-separated address-book paths into local ones.
 */
#include "prefs/settings/reglages_utilisateur.h"

#include "common/files/chemins.h"
#include "common/horloge.h"
#include "engine/types/contact.h"
#include "prefs/settings/dossier_pref.h"

ReglagesUtilisateur chargerReglagesUtilisateur(const ContextePrefs& contexte)
{
    ReglagesUtilisateur u;
    u.fichier = Fncts::cheminFichierPrefsLectureSeule();
    // The loading requires DateDuJour to be set before it is called.
    u.reglages.dateDuJour = Fncts::maintenant();
    u.reglages.prefsChargerDepuis(u.fichier, u.fenetre, u.gardes, contexte);
    // With no stored path, FichText keeps whatever the loading left in it.
    if (!u.reglages.fichTxtPath.isEmpty())
        u.reglages.fichText = Fncts::getFitemAbsPath(u.reglages.fichTxtPath, true);
    return u;
}

QStringList cheminsCarnetAdresses(const Reglages& reglages)
{
    QStringList chemins;
    for (const QString& colon : reglages.carnetAdresses) {
        // The system address book's word has no path, so it is skipped. Locations that resolve to
        // "" are dropped.
        if (colon == MotCarnetSysteme) continue;
        if (const QString chemin = Fncts::getFitemAbsPath(colon, true); !chemin.isEmpty())
            chemins.append(chemin);
    }
    return chemins;
}
