#pragma once
// A run's parameters from the user's settings as quorisel-list and the login
// notification take them: the preferences file read (nothing written), and
// a warning line for what the user should know about it. The warnings are
// returned, never shown: the caller prints them.
#include "run/parametres_recherche.h"

#include <QStringList>

struct ChoixRappel;
struct Reglages;
struct TextesVoeux;

// The user's settings now, the window looking ahead as far as the
// notification's farthest lead when `rappel`. `avertissements` gets a warning for
// settings that could not be read (the defaults then apply), and, when
// `carnetsDesReglages` (no locations given instead), one for each of their
// address-book locations that gives no contacts; `choix`, when given, the
// reminder's leads and wishes. Call after "now" is set.
ParametresRecherche parametresUtilisateur(bool rappel, bool carnetsDesReglages,
                                          QStringList& avertissements,
                                          ChoixRappel* choix = nullptr);

// The wishes' texts the user wrote; and with them the notification's leads.
TextesVoeux TextesVoeuxDes(const Reglages& r);
ChoixRappel ChoixRappelDes(const Reglages& r);

// A warning for settings that could not be read (the defaults then apply)
// and for an encoding row out of the table.
QStringList avertissementsReglages(const Reglages& r);

// A warning for each location that will give no contacts because it is
// missing or unreadable: the run goes on without it.
QStringList avertissementsContacts(const QStringList& emplacements);
// The same for the settings' locations (colon-separated paths), also when
// their volume or folders are gone.
QStringList avertissementsCarnetReglages(const QStringList& carnetAdresses);

// The locations without the system address book's word.
QStringList emplacementsVCard(QStringList emplacements);
