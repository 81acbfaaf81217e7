/*
 * Sorts font families into four groups by how evenly they space characters, comparing exact
 * advance widths of sample strings at 16 points. classerPolices measures each family through
 * marquePolice and puts that mark before its name.
 */
#include "prefs/fonts/classement_polices.h"

#include "prefs/fonts/tables_polices.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <array>

namespace Fncts
{

namespace
{

bool memeLargeur(const QFontMetricsF& m, const QString& a, const QString& b)
{
    return m.horizontalAdvance(a) == m.horizontalAdvance(b);
}

} // namespace

QFont policeSysteme()
{
    return QGuiApplication::font();
}

QChar marquePolice(QFont police)
{
    police.setPointSize(16);
    const QFontMetricsF m(police);
    // The tests run from coarse to fine: uneven digits stop at once, then punctuation, then both
    // letter cases together decide the full mark.
    if (!memeLargeur(m, u"023456789"_qs, u"111111111"_qs)) return MarqueInegale;
    if (!memeLargeur(m, u"/-;"_qs, u".,:"_qs)) return MarqueChiffres;
    if (memeLargeur(m, u"abcempqw"_qs, u"dfijlstu"_qs) &&
        memeLargeur(m, u"ABCEMPQW"_qs, u"DFIJLSTU"_qs))
        return MarquePleine;
    return MarqueChiffresPonct;
}

QStringList classerPolices(const QStringList& familles)
{
    constexpr std::array marques{MarquePleine, MarqueChiffresPonct, MarqueChiffres, MarqueInegale};
    std::array<QStringList, 4> groupes;
    for (const QString& famille : familles) {
        if (famille.isEmpty() || famille == NomPoliceSysteme) continue;
        const QChar marque = marquePolice(QFont(famille));
        for (std::size_t g = 0; g < marques.size(); ++g)
            if (marques[g] == marque) groupes[g].append(marque + famille);
    }
    // The system entry is measured on the application's font and always comes first, even when
    // `familles` is empty.
    QStringList noms{marquePolice(policeSysteme()) + NomPoliceSysteme.toString()};
    for (const QStringList& groupe : groupes)
        noms += groupe;
    return noms;
}

} // namespace Fncts
