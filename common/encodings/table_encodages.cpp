/*
 * Builds the program's list of source encodings and the parallel list of their display names from
 * listeEncodagesSources. On the first menu build it prunes both lists in step, so that row n of
 * the menu keeps naming entry n. When the two lists disagree, the code raises an alert and clamps
 * its loops to the shorter list instead of stopping. tableEncodagesProgramme runs creerEncodTab
 * and then creerEncodPopup once on a throwaway ListeEncodages, so the shared table is pruned the
 * way a window's menu would be.
 */
#include "common/encodings/table_encodages.h"

#include "common/alerte.h"

#include <algorithm>

namespace
{

QString erreurPopup()
{
    return Fncts::texteErreurAuteurs() + QStringLiteral(" CreerEncodPopup");
}

// Last valid index, and -1 for an empty list; the int cast keeps the result signed.
int dernierIndex(const auto& liste)
{
    return int(liste.size()) - 1;
}

} // namespace

void TableEncodages::creerEncodTab()
{
    // The table is expected to be empty here; if it is not, the alert reports its last index and
    // the append below still runs.
    if (!m_encodFich.isEmpty())
        Fncts::alerteErreur(
            QStringList{QStringLiteral("CreerEncodTab"),
                        QStringLiteral("EncodFich should be empty (-1), and has %1 items")
                            .arg(dernierIndex(m_encodFich))});
    for (const EncodageConnu& e : listeEncodagesSources())
        m_encodFich.append(Encodage(QString::fromUtf16(e.nomAffiche), e.nomCharset));
}

void TableEncodages::creerEncodPopup(MenuEncodages& menu)
{
    int dernier = dernierIndex(m_encodFich);
    // An empty name list marks the first call: names are added and pruning happens only then.
    // Later calls only refill the menu from lists that are already pruned.
    const bool premierAppel = m_tampTab.isEmpty();
    if (premierAppel)
        for (const EncodageConnu& e : listeEncodagesSources())
            m_tampTab.append(QString::fromUtf16(e.nomAffiche));
    // Both lists are filled from the same source, so their last indexes differ only when
    // creerEncodTab ran zero or several times; clamping keeps at(i) in range.
    if (dernierIndex(m_tampTab) != dernier) {
        Fncts::alerteSimple(
            {erreurPopup(), QStringLiteral("EncodFich.LastIndex = %1").arg(dernier),
             QStringLiteral("TampTab.LastIndex = %1").arg(dernierIndex(m_tampTab))});
        dernier = std::min(dernier, dernierIndex(m_tampTab));
    }
    // elaguer lowers dernier by one for each row it removes.
    if (premierAppel) elaguer(dernier);

    menu.removeAllRows();
    for (int i = 0; i <= dernier; ++i)
        menu.addRow(m_tampTab.at(i));
    if (menu.rowCount() != dernier + 1)
        Fncts::alerteErreur(
            QStringList{QStringLiteral("CreerEncodTab"),
                        QStringLiteral("CePopUp.RowCount = %1").arg(menu.rowCount()),
                        QStringLiteral("Fin_iNbre + 1 = %1").arg(dernier + 1)});
}

// Removes from both tables, element for element, the encodings that cannot be
// converted and the later duplicates of a character set, so that row n of
// the menu stays entry n of EncodFich.
void TableEncodages::elaguer(int& dernier)
{
    // After a removal at i, --i makes the loop check the row that moved into index i. The inner
    // loop likewise leaves j in place after a removal. Example: rows A, B, A2 with A2 sharing A's
    // character set; at i=0, j=2 is removed and dernier goes from 2 to 1.
    for (int i = 0; i <= dernier; ++i) {
        if (!m_encodFich.at(i).estSupporte()) {
            m_encodFich.removeAt(i);
            m_tampTab.removeAt(i);
            --dernier;
            --i;
            continue;
        }
        for (int j = i + 1; j <= dernier;) {
            if (estDoublon(i, j)) {
                m_encodFich.removeAt(j);
                m_tampTab.removeAt(j);
                --dernier;
            } else {
                ++j;
            }
        }
    }
    // Each removal shortens both lists and dernier by one, so they stay equal unless they already
    // differed on entry.
    if (dernier != dernierIndex(m_encodFich) || dernier != dernierIndex(m_tampTab)) {
        Fncts::alerteSimple(
            {erreurPopup(), QStringLiteral("Fin_iNbre = %1").arg(dernier),
             QStringLiteral("EncodFich.LastIndex = %1").arg(dernierIndex(m_encodFich)),
             QStringLiteral("TampTab.LastIndex = %1").arg(dernierIndex(m_tampTab))});
        dernier = std::min({dernier, dernierIndex(m_encodFich), dernierIndex(m_tampTab)});
    }
}

bool TableEncodages::estDoublon(int i, int j) const
{
    const Encodage& a = m_encodFich.at(i);
    const Encodage& b = m_encodFich.at(j);
    // windows-1252 keeps its two rows, "WindowsANSI" and "WindowsLatin1".
    if (a.nomStandard().compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0 &&
        m_tampTab.at(i) == QLatin1String("WindowsANSI"))
        return false;
    // The exception above skips every comparison while row i is "WindowsANSI". Otherwise a later
    // row is a duplicate when it has the same code, the same standard name, or the same display
    // name (letter case ignored for both names).
    return a.code() == b.code() ||
           a.nomStandard().compare(b.nomStandard(), Qt::CaseInsensitive) == 0 ||
           m_tampTab.at(i).compare(m_tampTab.at(j), Qt::CaseInsensitive) == 0;
}

Encodage TableEncodages::at(int ligne) const
{
    // A default-constructed Encodage stands for "unsupported" when the row is out of range.
    return ligne >= 0 && ligne < m_encodFich.size() ? m_encodFich.at(ligne) : Encodage();
}

int TableEncodages::indexDuNom(const QString& nom) const
{
    // Bounded by the shorter list, so a mismatch between the two lists cannot read past either
    // one.
    for (int i = 0; i < std::min(m_encodFich.size(), m_tampTab.size()); ++i)
        if (m_tampTab.at(i).compare(nom, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const TableEncodages& tableEncodagesProgramme()
{
    // A function-local static, built once even with concurrent first callers; the lambda's menu is
    // thrown away, since only the pruning matters.
    static const TableEncodages table = [] {
        TableEncodages t;
        t.creerEncodTab();
        ListeEncodages menu;
        t.creerEncodPopup(menu);
        return t;
    }();
    return table;
}

bool estEncodageConnu(const QString& nom)
{
    // The && stops an empty name before the table is built.
    return !nom.isEmpty() && tableEncodagesProgramme().indexDuNom(nom) >= 0;
}
