// Sorting of the event list.
#include "engine/list/index_textes.h"
#include "engine/list/liste_evenements.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

int signe(qint64 a, qint64 b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

} // namespace

int ListeEvenements::comparer(const Ligne& a, const Ligne& b, int column) const
{
    int c = 0;
    switch (column) {
    case ColMarque:
        c = signe(a.garde, b.garde);
        break; // "" sorts before "✓"
    case ColDelai:
        c = signe(a.delai, b.delai);
        break;
    case ColTexte:
        c = comparerSansCasse(texte(a), texte(b));
        break;
    default:
        break;
    }
    // Equal cells keep the insertion order.
    if (c == 0) return a.numero > b.numero ? 1 : -1;
    return c > 0 ? 1 : -1;
}

int ListeEvenements::comparerLignes(int row1, int row2, int column) const
{
    return comparer(ligne(row1), ligne(row2), column);
}

// The sorts below place the sources' numbers, which are the rows' insertion
// order: each is linear, and a descending sort reverses the ascending one
// entirely.
void ListeEvenements::trier(int column, Qt::SortOrder order)
{
    m_ordre.resize(m_delais.size());
    switch (column) {
    case ColMarque:
        trierParMarque();
        break;
    case ColDelai:
        trierParDelai();
        break;
    default:
        trierParRang();
    }
    if (order == Qt::DescendingOrder) std::reverse(m_ordre.begin(), m_ordre.end());
    m_colTri = column;
    m_ordreTri = order;
}

void ListeEvenements::trierParMarque()
{
    // "" sorts before "✓".
    std::size_t r = 0;
    for (const bool garde : {false, true})
        for (std::size_t n = 0; n < m_gardes.size(); ++n)
            if (bool(m_gardes[n]) == garde) m_ordre[r++] = quint32(n);
}

void ListeEvenements::trierParDelai()
{
    // A counting sort when the delays span a range no wider than the list.
    std::iota(m_ordre.begin(), m_ordre.end(), 0u);
    if (m_delais.empty()) return;
    const auto [pMin, pMax] = std::minmax_element(m_delais.cbegin(), m_delais.cend());
    const qint64 min = *pMin;
    const quint64 etendue = quint64(qint64(*pMax) - min);
    if (etendue > quint64(m_delais.size()) * 4 + 1024) {
        std::stable_sort(m_ordre.begin(), m_ordre.end(),
                         [this](quint32 a, quint32 b) { return m_delais[a] < m_delais[b]; });
        return;
    }
    std::vector<std::size_t> debut(std::size_t(etendue) + 2, 0);
    for (const qint32 d : m_delais)
        ++debut[std::size_t(d - min) + 1];
    for (std::size_t k = 1; k < debut.size(); ++k)
        debut[k] += debut[k - 1];
    for (std::size_t n = 0; n < m_delais.size(); ++n)
        m_ordre[debut[std::size_t(m_delais[n] - min)]++] = quint32(n);
}

void ListeEvenements::trierParRang()
{
    // The rank of a row's text (equal texts by place) is its place.
    if (!m_rangsTexte) m_rangsTexte = RangsTexte::calculer(m_sources.evenmt);
    const std::vector<quint32>& rangs = m_rangsTexte->rangs();
    for (std::size_t n = 0; n < rangs.size(); ++n)
        m_ordre[rangs[n]] = quint32(n);
}

void ListeEvenements::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= NbColonnes) return;
    const quint64 demande = ++m_demandeTri;
    m_triEnAttente = column == ColTexte && m_rangsTexte && !m_rangsTexte->prets();
    if (!m_triEnAttente) {
        appliquerTri(column, order);
        return;
    }
    // The heading shows the order asked for at once; the rows follow.
    m_colTri = column;
    m_ordreTri = order;
    m_rangsTexte->quandPrets(this, [this, demande, column, order] {
        if (demande != m_demandeTri) return; // another sort or fill came since
        m_triEnAttente = false;
        appliquerTri(column, order);
    });
    Q_EMIT triChange(column, order);
}

void ListeEvenements::appliquerTri(int column, Qt::SortOrder order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each row's insertion number follows it to its new place.
    const QModelIndexList avant = persistentIndexList();
    QList<quint32> numeros;
    numeros.reserve(avant.size());
    for (const QModelIndex& i : avant)
        numeros.append(m_ordre[std::size_t(i.row())]);
    trier(column, order);
    if (!avant.isEmpty()) {
        std::vector<int> place(m_ordre.size());
        for (std::size_t r = 0; r < m_ordre.size(); ++r)
            place[m_ordre[r]] = int(r);
        QModelIndexList apres;
        apres.reserve(avant.size());
        for (qsizetype k = 0; k < avant.size(); ++k)
            apres.append(index(place[std::size_t(numeros.at(k))], avant.at(k).column()));
        changePersistentIndexList(avant, apres);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Q_EMIT triChange(column, order);
}
