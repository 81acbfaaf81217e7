#pragma once
// What one run of quorisel-list searches: the user's settings as the main
// window would use them now (or the defaults with --no-prefs), with the
// options given laid over them.
#include "cli/options.h"
#include "engine/search/evenements_importants.h"
#include "engine/search/fenetre.h"
#include "prefs/encodings/encodage.h"

#include <QString>
#include <QStringList>

struct ReglagesUtilisateur;

struct ParametresListe {
    ParametresFenetre fenetre;
    // The event file to read, "" for none. When the settings' path leads
    // nowhere (its volume or folders are gone), `fichier` is that stored path
    // and `fichierPerdu` is set: it is reported, never looked for.
    QString fichier;
    bool fichierPerdu = false;
    Encodage encodage;
    int ordreDates = 1; // row of the date-order menu
    bool carnet = false;
    QStringList emplacements; // address-book locations
    bool AffCompagny = false;
    bool AffTelPhone = true;
    EvenementsImportants gardes;
};

// The behaviour without settings: 7 days back and ahead, no source, day/month/year, UTF8.
ParametresListe ParametresSansPrefs();
// The settings as the main window would run a search with them: the
// since-last-search position starts after "Derniere Date"; the event file
// only when its check box is on and a path is stored; the address book only
// when its check box is on, at the saved locations or else the default ones.
ParametresListe ParametresDesReglages(const ReglagesUtilisateur& u);
// The options given replace the matching values; --events and --contacts
// also switch their source on.
void AppliquerOptions(const OptionsListe& o, ParametresListe& p);

// All of it: reads the user's settings (writing nothing) unless --no-prefs.
// Call after "now" is set. `avertissements` gets a warning for each
// address-book location, given or from the settings, that gives no contacts.
ParametresListe DefinirParametres(const OptionsListe& o, QStringList& avertissements);

// A warning for each location that will give no contacts because it is
// missing or unreadable: the run goes on without it.
QStringList AvertissementsContacts(const QStringList& emplacements);
// The same for the settings' locations (colon-separated paths), also when
// their volume or folders are gone.
QStringList AvertissementsCarnetReglages(const QStringList& carnetAdresses);
