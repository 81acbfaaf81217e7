// Stand-in for the search engine's kept-event code while it is not in the
// tree (see CMakeLists.txt); only what the preferences tests need.
#include "common/alerte.h"
#include "engine/search/evenements_importants.h"

#include <algorithm>

void VerifImportant(EvenementsImportants& gardes, const QStringList& textes,
                    const QStringList& dates, const QStringList& identifiants)
{
    if (textes.size() != dates.size() || textes.size() != identifiants.size()) Fncts::BeepNbT(3);
    const qsizetype n = std::min({textes.size(), dates.size(), identifiants.size()});
    for (qsizetype i = 0; i < n; ++i) {
        const QDateTime date = TexteVersDate(dates[i]);
        if (!date.isValid()) continue;
        gardes.EvnmtImp.append(textes[i]);
        gardes.EvDatImp.append(date);
        gardes.EvIDpersImp.append(identifiants[i]);
    }
}

QString DateVersTexte(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime TexteVersDate(const QString& texte)
{
    return QDateTime::fromString(texte, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
