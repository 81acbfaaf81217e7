#pragma once
// The user's settings as the main window would load them at opening, read
// without writing anything: for quorisel-list.
#include "prefs/settings/reglages.h"

struct ReglagesUtilisateur {
    Reglages reglages;           // FichText is set from FichTxtPath
    EtatFenetre fenetre;         // tolerances, sources, encoding and date-order rows
    EvenementsImportants gardes; // the kept events, listed first with their mark
    QString fichier;             // the preferences file read, "" when there was none
};

// Finds the preferences file (also at its former locations) and reads it
// with DateDuJour set to now. Creates, moves and saves nothing; "Derniere
// Date" stays as stored. Without a file, the first-launch defaults.
ReglagesUtilisateur chargerReglagesUtilisateur(const ContextePrefs& contexte);

// The address-book locations as local paths, leaving out those whose volume
// or folders are gone and the system address book's word; empty when not set
// (the default locations apply).
QStringList cheminsCarnetAdresses(const Reglages& reglages);
