#pragma once
// The user's special folders, as file items (absolute paths). They are only
// looked up here, never created.
#include <QString>

namespace Fncts
{

// Application data: $XDG_DATA_HOME, by default ~/.local/share.
QString dossierDonneesAppli();
// Preferences: $XDG_CONFIG_HOME, by default ~/.config.
QString dossierPrefsUtilisateur();
// The home folder.
QString dossierMaison();
// The folder that holds the program.
QString retDossCetApp();

} // namespace Fncts
