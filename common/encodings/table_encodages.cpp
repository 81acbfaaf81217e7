#include "common/encodings/table_encodages.h"

#include "common/alerte.h"

#include <algorithm>

namespace
{

QString ErreurPopup()
{
    return Fncts::TexteErreurAuteurs() + QStringLiteral(" CreerEncodPopup");
}

int dernierIndex(const auto& liste)
{
    return int(liste.size()) - 1;
}

} // namespace

void TableEncodages::CreerEncodTab()
{
    if (!EncodFich.isEmpty())
        Fncts::AlerteErreur(
            QStringList{QStringLiteral("CreerEncodTab"),
                        QStringLiteral("EncodFich should be empty (-1), and has %1 items")
                            .arg(dernierIndex(EncodFich))});
    for (const EncodageConnu& e : ListeEncodagesSources())
        EncodFich.append(Encodage(QString::fromUtf16(e.nomAffiche), e.nomCharset));
}

void TableEncodages::CreerEncodPopup(MenuEncodages& menu)
{
    int dernier = dernierIndex(EncodFich);
    const bool premierAppel = TampTab.isEmpty();
    if (premierAppel)
        for (const EncodageConnu& e : ListeEncodagesSources())
            TampTab.append(QString::fromUtf16(e.nomAffiche));
    if (dernierIndex(TampTab) != dernier) {
        Fncts::AlerteSimple({ErreurPopup(), QStringLiteral("EncodFich.LastIndex = %1").arg(dernier),
                             QStringLiteral("TampTab.LastIndex = %1").arg(dernierIndex(TampTab))});
        dernier = std::min(dernier, dernierIndex(TampTab));
    }
    if (premierAppel) Elaguer(dernier);

    menu.RemoveAllRows();
    for (int i = 0; i <= dernier; ++i)
        menu.AddRow(TampTab.at(i));
    if (menu.RowCount() != dernier + 1)
        Fncts::AlerteErreur(
            QStringList{QStringLiteral("CreerEncodTab"),
                        QStringLiteral("CePopUp.RowCount = %1").arg(menu.RowCount()),
                        QStringLiteral("Fin_iNbre + 1 = %1").arg(dernier + 1)});
}

// Removes from both tables, element for element, the encodings that cannot be
// converted and the later duplicates of a character set, so that row n of
// the menu stays entry n of EncodFich.
void TableEncodages::Elaguer(int& dernier)
{
    for (int i = 0; i <= dernier; ++i) {
        if (!EncodFich.at(i).estSupporte()) {
            EncodFich.removeAt(i);
            TampTab.removeAt(i);
            --dernier;
            --i;
            continue;
        }
        for (int j = i + 1; j <= dernier;) {
            if (EstDoublon(i, j)) {
                EncodFich.removeAt(j);
                TampTab.removeAt(j);
                --dernier;
            } else {
                ++j;
            }
        }
    }
    if (dernier != dernierIndex(EncodFich) || dernier != dernierIndex(TampTab)) {
        Fncts::AlerteSimple(
            {ErreurPopup(), QStringLiteral("Fin_iNbre = %1").arg(dernier),
             QStringLiteral("EncodFich.LastIndex = %1").arg(dernierIndex(EncodFich)),
             QStringLiteral("TampTab.LastIndex = %1").arg(dernierIndex(TampTab))});
        dernier = std::min({dernier, dernierIndex(EncodFich), dernierIndex(TampTab)});
    }
}

bool TableEncodages::EstDoublon(int i, int j) const
{
    const Encodage& a = EncodFich.at(i);
    const Encodage& b = EncodFich.at(j);
    // windows-1252 keeps its two rows, "WindowsANSI" and "WindowsLatin1".
    if (a.nomStandard().compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0 &&
        TampTab.at(i) == QLatin1String("WindowsANSI"))
        return false;
    return a.code() == b.code() ||
           a.nomStandard().compare(b.nomStandard(), Qt::CaseInsensitive) == 0 ||
           TampTab.at(i).compare(TampTab.at(j), Qt::CaseInsensitive) == 0;
}

Encodage TableEncodages::at(int ligne) const
{
    return ligne >= 0 && ligne < EncodFich.size() ? EncodFich.at(ligne) : Encodage();
}

int TableEncodages::IndexDuNom(const QString& nom) const
{
    for (int i = 0; i < std::min(EncodFich.size(), TampTab.size()); ++i)
        if (TampTab.at(i).compare(nom, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const TableEncodages& TableEncodagesProgramme()
{
    static const TableEncodages table = [] {
        TableEncodages t;
        t.CreerEncodTab();
        ListeEncodages menu;
        t.CreerEncodPopup(menu);
        return t;
    }();
    return table;
}

bool EstEncodageConnu(const QString& nom)
{
    return !nom.isEmpty() && TableEncodagesProgramme().IndexDuNom(nom) >= 0;
}
