/*
 * Builds the list font and row height, from a preview choice or from stored table indices. Both
 * paths copy `base`, set the family, apply only a positive size, and add extra pixels to the
 * automatic height.
 */
#include "prefs/fonts/police_liste.h"

#include "prefs/fonts/classement_polices.h"
#include "prefs/fonts/tables_polices.h"

#include <QFontMetrics>

namespace Fncts
{

namespace
{

void definirFamille(QFont& police, const QString& nom)
{
    // An empty name, or "System" in any case, means the application font's family rather than a
    // family of that name.
    const bool systeme = nom.isEmpty() || nom.compare(NomPoliceSysteme, Qt::CaseInsensitive) == 0;
    police.setFamily(systeme ? policeSysteme().family() : nom);
}

} // namespace

int hauteurLigneAuto(const QFont& police)
{
    // The text's height and the item views' usual margins of 2 pixels above and below.
    return QFontMetrics(police).height() + 4;
}

qint16 nombrePolice(const QString& texte)
{
    bool ok = false;
    const int n = texte.toInt(&ok);
    // Any text toInt rejects, such as "--", gives 0, which callers read as no size or no extra
    // height.
    return ok ? qint16(n) : qint16(0);
}

PoliceListe policeApercu(const QFont& base, const QString& nom, int taille, int haut)
{
    QFont police = base;
    definirFamille(police, nom);
    if (taille > 0) police.setPointSize(taille);
    return {police, hauteurLigneAuto(police) + haut};
}

PoliceListe policeDepuisIndices(const TablesPolices& tables, const QFont& base,
                                const std::array<qint16, 3>& indices)
{
    QFont police = base;
    const QString nom = nomPoliceEntree(tables, indices[0]);
    // Index 0 keeps `base`'s family, and so does an out-of-range index, whose name is empty. An
    // out-of-range size index reads as "", which gives 0, so `base`'s size stays.
    if (indices[0] != 0 && !nom.isEmpty()) definirFamille(police, nom);
    if (const int taille = nombrePolice(tables.tailles.value(indices[1])); taille > 0)
        police.setPointSize(taille);
    const int haut = indices[2] != 0 ? nombrePolice(tables.hauts.value(indices[2])) : 0;
    return {police, hauteurLigneAuto(police) + haut};
}

} // namespace Fncts
