#pragma once
// The kept events as the preferences file stores them.
#include "engine/types/evenements_importants.h"

#include <QStringList>

// Appends the kept events saved in the preferences (the three values split at
// tabs). Lists of unequal length: three beeps, the common length is used.
void verifImportant(EvenementsImportants& gardes, const QStringList& textes,
                    const QStringList& dates, const QStringList& identifiants);
