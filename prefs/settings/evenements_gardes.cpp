/*
 * Rebuilds the kept events from the three parallel lists read out of the preferences. Each text,
 * date and identifier at the same position goes to the kept events in list order.
 */
#include "prefs/settings/evenements_gardes.h"

#include "common/alerte.h"
#include "common/horloge.h"
#include "engine/types/date_texte.h"

#include <algorithm>

void verifImportant(EvenementsImportants& gardes, const QStringList& textes,
                    const QStringList& dates, const QStringList& identifiants)
{
    if (textes.size() != dates.size() || textes.size() != identifiants.size()) Fncts::beepNbT(3);
    const qsizetype n = std::min({textes.size(), dates.size(), identifiants.size()});
    for (qsizetype i = 0; i < n; ++i) {
        QDateTime date = texteVersDate(dates.at(i));
        // A damaged date keeps the event, dated now, so the user still sees it.
        if (!date.isValid()) date = Fncts::maintenant();
        // Entries are matched by position only, so the three lists must have been saved in the
        // same order.
        gardes.ajouter(textes.at(i), date, identifiants.at(i));
    }
}
