// Sorting of the event list.
#include "engine/search/liste_evenements.h"

#include <algorithm>
#include <numeric>
#include <vector>

int ListeEvenements::comparer(const Ligne& a, const Ligne& b, int column) const
{
    // Equal cells keep the insertion order.
    const int egalite = a.numero > b.numero ? 1 : -1;
    if (column == ColDelai) return a.delai > b.delai ? 1 : (a.delai < b.delai ? -1 : egalite);
    const int c =
        QString::compare(texteCellule(a, column), texteCellule(b, column), Qt::CaseInsensitive);
    return c > 0 ? 1 : (c < 0 ? -1 : egalite);
}

int ListeEvenements::ListBoxEvenmt_RowComparison(int row1, int row2, int column) const
{
    return comparer(m_lignes.at(row1), m_lignes.at(row2), column);
}

void ListeEvenements::trier(int column, Qt::SortOrder order)
{
    const qsizetype n = m_lignes.size();
    std::vector<qsizetype> ordre(n);
    std::iota(ordre.begin(), ordre.end(), 0);
    const int sens = order == Qt::AscendingOrder ? 1 : -1;
    if (column == ColDelai || column == ColTexte || column == ColIdPers) {
        std::sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            return sens * comparer(m_lignes.at(a), m_lignes.at(b), column) < 0;
        });
    } else {
        // Cells computed from the row are built once, not at every comparison.
        QStringList cles(n);
        for (qsizetype i = 0; i < n; ++i)
            cles[i] = texteCellule(m_lignes.at(i), column);
        std::sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            int c = QString::compare(cles.at(a), cles.at(b), Qt::CaseInsensitive);
            if (c == 0) c = m_lignes.at(a).numero > m_lignes.at(b).numero ? 1 : -1;
            return sens * c < 0;
        });
    }
    QList<Ligne> triees;
    triees.reserve(n);
    for (qsizetype i : ordre)
        triees.append(std::move(m_lignes[i]));
    m_lignes = std::move(triees);
    m_colTri = column;
    m_ordreTri = order;
}

void ListeEvenements::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= NbColonnes) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Remember each row's insertion number to follow it to its new place.
    const QModelIndexList avant = persistentIndexList();
    QList<qint64> numeros;
    numeros.reserve(avant.size());
    for (const QModelIndex& i : avant)
        numeros.append(m_lignes.at(i.row()).numero);
    trier(column, order);
    if (!avant.isEmpty()) {
        QHash<qint64, int> place;
        for (int r = 0; r < m_lignes.size(); ++r)
            place.insert(m_lignes.at(r).numero, r);
        QModelIndexList apres;
        apres.reserve(avant.size());
        for (qsizetype k = 0; k < avant.size(); ++k)
            apres.append(index(place.value(numeros.at(k)), avant.at(k).column()));
        changePersistentIndexList(avant, apres);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Q_EMIT triChange(column, order);
}
