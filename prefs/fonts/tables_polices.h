#pragma once
// The three tables the list font choice indexes, and the cache file
// "FontsList Prefs.txt" that keeps the classified font names between launches.
#include "prefs/settings/reglages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace Fncts
{

// The tables, held by whoever shows the Preferences' font page and applies
// the list font, and handed to what reads them.
struct TablesPolices {
    // Each entry: a category mark (MarquesPolices) then a font name; entry 0
    // is the system font, "System".
    QStringList noms;
    // "0" (the list's default size), then 6 … 16.
    QStringList tailles;
    // "0" (no extra height), then "+1" … "+6".
    QStringList hauts;
    // The cache file, "" without a preferences folder; and its text as last
    // read or written, so that it is written only when the list changed.
    QString cache;
    QString texteLu;
};

inline constexpr QStringView NomCachePolices = u"FontsList Prefs.txt";
inline constexpr QStringView NomPoliceSysteme = u"System";

// Tables whose cache is in the preferences folder `dossier` ("": none).
TablesPolices tablesPolicesDe(const QString& dossier);

// Mode 0: fixed size and height tables, the font list from the cache (or the
// system entry alone), and the index of `nom` (case ignored), 0 when absent.
// Mode 1: writes the cache when the list differs from what was read; 0.
// Mode 2: re-enumerates and classifies the installed fonts; the index of
// `nom` in the new list, 0 when absent. Other modes: a diagnostic and 0.
qint16 creerTabFonts(TablesPolices& tables, const QString& nom, int mode);

// The font name of entry `index` of the names (less its mark); "" out of range.
QString nomPoliceEntree(const TablesPolices& tables, int index);

// The hooks through which the preferences file turns the stored font texts
// into IndLstBxFont and back, and saves the cache at close; they use `tables`,
// which must outlive the context.
void remplirContextePolices(ContextePrefs& contexte, TablesPolices& tables);

} // namespace Fncts
