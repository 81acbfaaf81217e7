#pragma once
// What one run of quorisel-list searches: the user's settings as the main
// window would use them now (or the defaults with --no-prefs), with the
// options given laid over them.
#include "cli/options.h"
#include "prefs/search_inputs/parametres_recherche.h"

#include <QStringList>

// The options given replace the matching values; --events and --contacts
// also switch their source on.
void AppliquerOptions(const OptionsListe& o, ParametresRecherche& p);

// All of it: reads the user's settings (writing nothing) unless --no-prefs.
// Call after "now" is set.
ParametresRecherche DefinirParametres(const OptionsListe& o);

// A warning for each location that will give no contacts because it is
// missing or unreadable: the run goes on without it.
QStringList AvertissementsContacts(const QStringList& emplacements);
