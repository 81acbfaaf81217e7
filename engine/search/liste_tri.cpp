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

// Rows in insertion order sorted by delay: a counting sort, linear in the
// rows when the delays span a range no wider than the list. False when it
// does not apply (the caller sorts by comparison).
template <typename Ligne> bool TrierParDelaiLineaire(QList<Ligne>& lignes, bool descendant)
{
    if (lignes.size() < 2) return true;
    const auto parNumero = [](const Ligne& a, const Ligne& b) { return a.numero < b.numero; };
    if (!std::is_sorted(lignes.cbegin(), lignes.cend(), parNumero)) return false;
    const auto [pMin, pMax] =
        std::minmax_element(lignes.cbegin(), lignes.cend(),
                            [](const Ligne& a, const Ligne& b) { return a.delai < b.delai; });
    const qint64 min = pMin->delai;
    const quint64 etendue = quint64(pMax->delai) - quint64(min);
    if (etendue > quint64(lignes.size()) * 4 + 1024) return false;
    std::vector<qsizetype> debut(std::size_t(etendue) + 2, 0);
    for (const Ligne& l : std::as_const(lignes))
        ++debut[std::size_t(l.delai - min) + 1];
    for (std::size_t k = 1; k < debut.size(); ++k)
        debut[k] += debut[k - 1];
    QList<Ligne> triees(lignes.size());
    for (const Ligne& l : std::as_const(lignes))
        triees[debut[std::size_t(l.delai - min)]++] = l;
    // Descending reverses everything, equal delays included.
    if (descendant) std::reverse(triees.begin(), triees.end());
    lignes = std::move(triees);
    return true;
}

} // namespace

void ListeEvenements::trier(int column, Qt::SortOrder order)
{
    const int sens = order == Qt::AscendingOrder ? 1 : -1;
    if (column == ColDelai && TrierParDelaiLineaire(m_lignes, order == Qt::DescendingOrder)) {
        // done
    } else if (column == ColTexte) {
        trierParRang(sens);
    } else if (column == ColMarque || column == ColDelai || column == ColVide) {
        std::sort(m_lignes.begin(), m_lignes.end(), [&](const Ligne& a, const Ligne& b) {
            return sens * comparer(a, b, column) < 0;
        });
    } else {
        trierParTexte(column, sens);
    }
    m_colTri = column;
    m_ordreTri = order;
}

void ListeEvenements::trierParTexte(int column, int sens)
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
    std::sort(cles.begin(), cles.end(), [sens](const Cle& a, const Cle& b) {
        int c = a.prefixe == b.prefixe ? ComparerSansCasse(a.texte, b.texte)
                                       : (a.prefixe < b.prefixe ? -1 : 1);
        if (c == 0) c = a.ligne.numero > b.ligne.numero ? 1 : -1;
        return sens * c < 0;
    });
    for (qsizetype i = 0; i < m_lignes.size(); ++i)
        m_lignes[i] = cles[std::size_t(i)].ligne;
}

void ListeEvenements::trierParRang(int sens)
{
    // Each source has one row, and its insertion number grows with its place
    // among the sources: the rank of its text (equal texts by place) is the
    // row's place. 1,000,000 rows on a loaded machine, with the view: 11 s
    // for the first sort, 0.39 s for the next ones (make bench).
    if (!m_rangsTexte) m_rangsTexte = RangsTexte::Calculer(m_sources.Evenmt);
    const std::vector<quint32>& rangs = m_rangsTexte->rangs();
    QList<Ligne> triees(m_lignes.size());
    const qsizetype dernier = m_lignes.size() - 1;
    for (const Ligne& l : std::as_const(m_lignes)) {
        const qsizetype rang = rangs[std::size_t(l.source)];
        triees[sens > 0 ? rang : dernier - rang] = l;
    }
    m_lignes = std::move(triees);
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
