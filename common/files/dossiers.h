#pragma once
// The user's special folders, as file items (absolute paths). They are only
// looked up here, never created.
#include <QString>

namespace Fncts
{

// Application data: $XDG_DATA_HOME, by default ~/.local/share.
QString DossierDonneesAppli();
// Preferences: $XDG_CONFIG_HOME, by default ~/.config.
QString DossierPrefsUtilisateur();
// The home folder.
QString DossierMaison();
// The folder that holds the program.
QString RetDossCetApp();

} // namespace Fncts
