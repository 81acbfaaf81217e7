/*
 * Turns a failed read of the preferences file into one sentence for the user. Each reason gets its
 * localised text, and system errors use the system's message for their error number.
 */
#include "prefs/settings/raison_echec.h"

#include "common/fncts_text.h"
#include "l10n/localisation.h"

#include <cerrno>

QString raisonEchecPrefs(const EchecPrefs& echec)
{
    switch (echec.raison) {
    case EchecPrefs::Dossier:
        // A folder found where the file was expected uses the system's own wording for EISDIR, not
        // a text of its own.
        return Localisation::raisonSysteme(EISDIR);
    case EchecPrefs::PasUnFichier:
        return Localisation::Txt_RaisonPasUnFichier();
    case EchecPrefs::TropGrand:
        // The limit is shown in whole megabytes: 8 * 1024 * 1024 bytes divided by 1024 * 1024
        // gives 8.
        return Fncts::avecValeurs(Localisation::Txt_RaisonTropGrand(),
                                  {QString::number(TailleMaxPrefs / (1024 * 1024))});
    case EchecPrefs::PasDesReglages:
        return Localisation::Txt_RaisonPasDesReglages();
    case EchecPrefs::Systeme:
        return Localisation::raisonSysteme(echec.erreur);
    case EchecPrefs::Aucune:
        break;
    }
    // Aucune, which means no failure, gives an empty text.
    return {};
}
