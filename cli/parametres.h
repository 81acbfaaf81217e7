#pragma once
// What one run of quorisel-list searches: the user's settings as the main
// window would use them now (or the defaults with --no-prefs), with the
// options given laid over them.
#include "cli/options.h"
#include "run/parametres_recherche.h"

#include <QStringList>

struct ChoixRappel;

// The options given replace the matching values; --events and --contacts
// also switch their source on.
void appliquerOptions(const OptionsListe& o, ParametresRecherche& p);

// All of it: reads the user's settings (writing nothing) unless --no-prefs
// (run/parametres_utilisateur.h). Call after "now" is set. `avertissements`
// gets a warning for settings that could not be read and for each
// address-book location, given or from the settings, that gives no contacts.
// `choix`, when given, gets the notification's leads and wishes: the
// settings' (the defaults with --no-prefs), one window with --ahead.
ParametresRecherche definirParametres(const OptionsListe& o, QStringList& avertissements,
                                      ChoixRappel* choix = nullptr);
