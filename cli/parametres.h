#pragma once
// What one run of quorisel-list searches: the user's settings as the main
// window would use them now (or the defaults with --no-prefs), with the
// options given laid over them.
#include "cli/options.h"
#include "run/parametres_recherche.h"
#include "prefs/settings/reglages.h"

#include <QStringList>

// The options given replace the matching values; --events and --contacts
// also switch their source on.
void AppliquerOptions(const OptionsListe& o, ParametresRecherche& p);

// All of it: reads the user's settings (writing nothing) unless --no-prefs.
// Call after "now" is set. `avertissements` gets a warning for each
// address-book location, given or from the settings, that gives no contacts.
ParametresRecherche DefinirParametres(const OptionsListe& o, QStringList& avertissements);

// A warning for settings that could not be read (the defaults then apply)
// and for an encoding row out of the table.
QStringList AvertissementsReglages(const Reglages& r);

// A warning for each location that will give no contacts because it is
// missing or unreadable: the run goes on without it.
QStringList AvertissementsContacts(const QStringList& emplacements);
// The same for the settings' locations (colon-separated paths), also when
// their volume or folders are gone.
QStringList AvertissementsCarnetReglages(const QStringList& carnetAdresses);
