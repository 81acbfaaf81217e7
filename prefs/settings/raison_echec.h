#pragma once
// Why the preferences file could not be read, in the user's language: the
// same words in the window's warning and on quorisel-list's stderr.
#include "prefs/settings/reglages.h"

#include <QString>

QString raisonEchecPrefs(const EchecPrefs& echec);
