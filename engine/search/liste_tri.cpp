// Sorting of the event list.
#include "engine/search/index_textes.h"
#include "engine/search/liste_evenements.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

int Signe(qint64 a, qint64 b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

} // namespace

int ListeEvenements::comparer(const Ligne& a, const Ligne& b, int column) const
{
    int c = 0;
    switch (column) {
    case ColMarque:
        c = Signe(a.garde, b.garde);
        break; // "" sorts before "✓"
    case ColDelai:
        c = Signe(a.delai, b.delai);
        break;
    case ColTexte:
        c = ComparerSansCasse(texte(a), texte(b));
        break;
    case ColIdPers:
        c = ComparerSansCasse(idPers(a), idPers(b));
        break;
    case ColVide:
        break;
    default:
        c = ComparerSansCasse(texteCellule(a, column), texteCellule(b, column));
    }
    // Equal cells keep the insertion order.
    if (c == 0) return a.numero > b.numero ? 1 : -1;
    return c > 0 ? 1 : -1;
}

int ListeEvenements::ListBoxEvenmt_RowComparison(int row1, int row2, int column) const
{
    return comparer(m_lignes.at(row1), m_lignes.at(row2), column);
}

namespace
{

// Rows in insertion order, stably sorted by delay: a counting sort, linear in
// the rows when the delays span a range no wider than the list.
template <typename Ligne> void TrierParDelaiStable(QList<Ligne>& lignes)
{
    if (lignes.size() < 2) return;
    const auto parDelai = [](const Ligne& a, const Ligne& b) { return a.delai < b.delai; };
    const auto [pMin, pMax] = std::minmax_element(lignes.cbegin(), lignes.cend(), parDelai);
    const qint64 min = pMin->delai;
    const quint64 etendue = quint64(pMax->delai) - quint64(min);
    if (etendue > quint64(lignes.size()) * 4 + 1024) {
        std::stable_sort(lignes.begin(), lignes.end(), parDelai);
        return;
    }
    std::vector<qsizetype> debut(std::size_t(etendue) + 2, 0);
    for (const Ligne& l : std::as_const(lignes))
        ++debut[std::size_t(l.delai - min) + 1];
    for (std::size_t k = 1; k < debut.size(); ++k)
        debut[k] += debut[k - 1];
    QList<Ligne> triees(lignes.size());
    for (const Ligne& l : std::as_const(lignes))
        triees[debut[std::size_t(l.delai - min)]++] = l;
    lignes = std::move(triees);
}

} // namespace

// Every row's insertion number is its place among the sources, 0 to n - 1:
// the sorts below are linear, placing rows by number then by their key, and a
// descending sort reverses the ascending one entirely. 1,000,000 rows, with
// the view: by delay after a sort by text 351 -> NN ms (make bench).
QList<ListeEvenements::Ligne> ListeEvenements::parNumero() const
{
    QList<Ligne> lignes(m_lignes.size());
    for (const Ligne& l : m_lignes)
        lignes[l.numero] = l;
    return lignes;
}

void ListeEvenements::trier(int column, Qt::SortOrder order)
{
    switch (column) {
    case ColMarque:
        m_lignes = parNumero();
        std::stable_partition(m_lignes.begin(), m_lignes.end(),
                              [](const Ligne& l) { return !l.garde; }); // "" before "✓"
        break;
    case ColDelai:
        m_lignes = parNumero();
        TrierParDelaiStable(m_lignes);
        break;
    case ColTexte:
        trierParRang();
        break;
    case ColVide:
        m_lignes = parNumero();
        break;
    default:
        trierParTexte(column);
    }
    if (order == Qt::DescendingOrder) std::reverse(m_lignes.begin(), m_lignes.end());
    m_colTri = column;
    m_ordreTri = order;
}

void ListeEvenements::trierParTexte(int column)
{
    // Each cell's text is fetched once, with a prefix that settles most
    // comparisons without reading the texts again.
    struct Cle {
        std::uint64_t prefixe;
        QString texte;
        Ligne ligne;
    };
    std::vector<Cle> cles;
    cles.reserve(std::size_t(m_lignes.size()));
    for (const Ligne& l : std::as_const(m_lignes)) {
        QString t = texteCellule(l, column);
        const std::uint64_t p = PrefixeSansCasse(t);
        cles.push_back({p, std::move(t), l});
    }
    std::sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) {
        int c = a.prefixe == b.prefixe ? ComparerSansCasse(a.texte, b.texte)
                                       : (a.prefixe < b.prefixe ? -1 : 1);
        return c != 0 ? c < 0 : a.ligne.numero < b.ligne.numero;
    });
    for (qsizetype i = 0; i < m_lignes.size(); ++i)
        m_lignes[i] = cles[std::size_t(i)].ligne;
}

void ListeEvenements::trierParRang()
{
    // The rank of a row's text (equal texts by place) is its place.
    if (!m_rangsTexte) m_rangsTexte = RangsTexte::Calculer(m_sources.Evenmt);
    const std::vector<quint32>& rangs = m_rangsTexte->rangs();
    QList<Ligne> triees(m_lignes.size());
    for (const Ligne& l : std::as_const(m_lignes))
        triees[rangs[std::size_t(l.source)]] = l;
    m_lignes = std::move(triees);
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
    QList<qint64> numeros;
    numeros.reserve(avant.size());
    for (const QModelIndex& i : avant)
        numeros.append(m_lignes.at(i.row()).numero);
    trier(column, order);
    if (!avant.isEmpty()) {
        std::vector<int> place(std::size_t(m_lignes.size()));
        for (int r = 0; r < m_lignes.size(); ++r)
            place[std::size_t(m_lignes.at(r).numero)] = r;
        QModelIndexList apres;
        apres.reserve(avant.size());
        for (qsizetype k = 0; k < avant.size(); ++k)
            apres.append(index(place[std::size_t(numeros.at(k))], avant.at(k).column()));
        changePersistentIndexList(avant, apres);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    Q_EMIT triChange(column, order);
}
