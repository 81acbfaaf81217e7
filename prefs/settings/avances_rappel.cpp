/*
 * Converts reminder leads between the text the user types or the file stores and a list of days.
 * AvancesJusqua fills in every day from a clamped bound down to 0. LireAvances splits and checks
 * the text, merges repeats and orders the days farthest first. EcrireAvances joins them with ", ",
 * a form LireAvances reads back unchanged.
 */
#include "prefs/settings/avances_rappel.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

AvancesRappel AvancesJusqua(int n)
{
    AvancesRappel avances;
    // n is held within 0 … RappelAvanceMax: AvancesJusqua(3) gives 3, 2, 1, 0, and a negative n
    // gives just 0.
    for (int jour = std::clamp(n, 0, RappelAvanceMax); jour >= 0; --jour)
        avances.append(jour);
    return avances;
}

std::optional<AvancesRappel> LireAvances(QStringView texte, QString* fautif)
{
    static const QRegularExpression separateurs(QStringLiteral("[,;\\s]+"));
    AvancesRappel avances;
    for (const QString& morceau : texte.toString().split(separateurs, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int jours = morceau.toInt(&ok);
        // toInt takes "+3": only digits are a number of days here.
        const bool chiffres = std::all_of(morceau.cbegin(), morceau.cend(),
                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!ok || !chiffres || jours > RappelAvanceMax) {
            if (fautif) *fautif = morceau;
            return std::nullopt;
        }
        // Duplicates are dropped as they come, so "7 7 0" keeps 7 and 0.
        if (!avances.contains(jours)) avances.append(jours);
    }
    if (avances.isEmpty()) {
        if (fautif) fautif->clear();
        return std::nullopt;
    }
    // Farthest first, whatever order the text used: "0;7, 14 7" gives 14, 7, 0.
    std::sort(avances.begin(), avances.end(), std::greater<>());
    return avances;
}

QString EcrireAvances(const AvancesRappel& avances)
{
    QStringList jours;
    for (const int jour : avances)
        jours.append(QString::number(jour));
    return jours.join(QStringLiteral(", "));
}
