/*
 * Shows only the rows of a ListeEvenements whose text holds a searched text, and passes every
 * cell, role, header and sort through to it. m_retenus is a mask by source number (empty means no
 * filter, so every row is shown), and m_lignes holds the list rows it keeps, in ascending order;
 * recalculer rebuilds m_lignes from the mask after each change. Long lists are searched on a
 * single worker thread. Each new search, list reset or destruction bumps the shared m_demande
 * counter, which stops a running search at its next block and makes appliquer drop a stale answer.
 * Changes of the mask or of the list's order go through avantChangement and apresChangement, which
 * carry persistent indices over by source number.
 */
#include "engine/list/liste_filtree.h"

#include "engine/list/filtre_textes.h"

#include <algorithm>
#include <unordered_map>

ListeFiltree::ListeFiltree(ListeEvenements& liste, QObject* parent)
    : QAbstractTableModel(parent), m_liste(liste)
{
    // With a single thread, a newer search waits for the older one, which stops at its next block
    // once the counter moves.
    m_fil.setMaxThreadCount(1);
    // The list's reset begins here and ends in listeReinitialisee, which rebuilds the mask before
    // calling endResetModel.
    connect(&liste, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&liste, &QAbstractItemModel::modelReset, this, &ListeFiltree::listeReinitialisee);
    connect(&liste, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &ListeFiltree::avantChangement);
    // A sort of the list arrives through these two connections: the shown rows are rebuilt and
    // persistent indices follow their events.
    connect(&liste, &QAbstractItemModel::layoutChanged, this, &ListeFiltree::apresChangement);
    connect(&liste, &QAbstractItemModel::dataChanged, this, &ListeFiltree::donneesChangees);
    connect(&liste, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
}

ListeFiltree::~ListeFiltree()
{
    ++*m_demande; // the search under way ends at its next block
    m_fil.waitForDone();
}

int ListeFiltree::ligneListe(int row) const
{
    if (row < 0 || row >= rowCount()) return -1;
    return m_retenus.empty() ? row : m_lignes[std::size_t(row)];
}

int ListeFiltree::ligneAffichee(int ligne) const
{
    if (ligne < 0 || ligne >= m_liste.rowCount()) return -1;
    if (m_retenus.empty()) return ligne;
    // m_lignes is ascending, as recalculer builds it. A list row that is filtered out gives -1.
    const auto p = std::lower_bound(m_lignes.begin(), m_lignes.end(), ligne);
    return p != m_lignes.end() && *p == ligne ? int(p - m_lignes.begin()) : -1;
}

int ListeFiltree::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return m_retenus.empty() ? m_liste.rowCount() : int(m_lignes.size());
}

int ListeFiltree::columnCount(const QModelIndex& parent) const
{
    return m_liste.columnCount(parent);
}

QVariant ListeFiltree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // A row out of range maps to -1, which makes an invalid list index and so an empty value.
    return m_liste.data(m_liste.index(ligneListe(index.row()), index.column()), role);
}

QVariant ListeFiltree::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_liste.headerData(section, orientation, role);
}

void ListeFiltree::sort(int column, Qt::SortOrder order)
{
    m_liste.sort(column, order); // the rows follow its layout change
}

void ListeFiltree::filtrer(const QString& motif)
{
    if (motif == m_motif) return;
    m_motif = motif;
    // The request number identifies this search, and any answer for an older one is dropped.
    const quint64 demande = ++*m_demande;
    const QStringList textes = m_liste.textes();
    // An empty search, or a list under LongueListe texts, is searched on this thread and applied
    // at once. An empty mask shows every row.
    if (motif.isEmpty() || textes.size() < LongueListe) {
        appliquer(demande,
                  motif.isEmpty() ? std::vector<quint8>() : *TextesContenant(textes, motif));
        return;
    }
    // Until the worker answers, the rows shown stay those of the last search.
    if (m_retenus.empty()) {
        m_retenus.assign(std::size_t(textes.size()), 1); // the same rows, through the mask
        // No layout signals are needed here, because a mask of all ones shows the same rows as
        // before.
        recalculer();
    }
    lancer(demande, textes);
}

void ListeFiltree::lancer(quint64 demande, const QStringList& textes)
{
    m_enCours = true;
    // The worker gets copies of the texts and of the search, and its own handle on the counter. It
    // stops as soon as the counter no longer equals its request.
    m_fil.start([this, compteur = m_demande, demande, textes, motif = m_motif] {
        std::optional<std::vector<quint8>> retenus =
            TextesContenant(textes, motif, [&] { return compteur->load() != demande; });
        if (!retenus) return;
        // Dropped if the model is gone by then: its destructor waits for this thread.
        QMetaObject::invokeMethod(
            this,
            [this, demande, r = std::move(*retenus)]() mutable {
                appliquer(demande, std::move(r));
            },
            Qt::QueuedConnection);
    });
}

void ListeFiltree::appliquer(quint64 demande, std::vector<quint8> retenus)
{
    if (demande != m_demande->load()) return; // a newer search or a new list came since
    // Changing the mask is a layout change, so persistent indices are carried over by source
    // number.
    avantChangement();
    m_retenus = std::move(retenus);
    m_enCours = false;
    apresChangement();
    Q_EMIT filtreApplique();
}

void ListeFiltree::recalculer()
{
    m_lignes.clear();
    if (m_retenus.empty()) return;
    const int n = m_liste.rowCount();
    // Rows are visited in list order, so m_lignes stays ascending, as the binary searches need.
    for (int r = 0; r < n; ++r)
        if (m_retenus[std::size_t(m_liste.numeroSource(r))]) m_lignes.push_back(r);
}

void ListeFiltree::avantChangement()
{
    Q_EMIT layoutAboutToBeChanged();
    // Each persistent index is remembered by the source number of its row, which stays the same
    // whatever the new order or filter. A row out of range is recorded as -1.
    m_persistants = persistentIndexList();
    m_numerosPersistants.clear();
    for (const QModelIndex& i : std::as_const(m_persistants)) {
        const int ligne = ligneListe(i.row());
        m_numerosPersistants.push_back(ligne < 0 ? -1 : qint64(m_liste.numeroSource(ligne)));
    }
}

void ListeFiltree::apresChangement()
{
    recalculer();
    // Each persistent index follows its source row, or goes when it is hidden.
    std::unordered_map<qint64, int> places;
    // Every place starts at -1. A single scan of the shown rows gives each remembered source
    // number its new row.
    for (const qint64 n : m_numerosPersistants)
        if (n >= 0) places.emplace(n, -1);
    if (!places.empty()) {
        const int lignes = rowCount();
        for (int r = 0; r < lignes; ++r)
            if (auto p = places.find(m_liste.numeroSource(ligneListe(r))); p != places.end())
                p->second = r;
    }
    QModelIndexList apres;
    for (std::size_t k = 0; k < m_numerosPersistants.size(); ++k) {
        const qint64 n = m_numerosPersistants[k];
        // An index whose event is now hidden, or whose row was out of range, becomes invalid.
        const int r = n < 0 ? -1 : places[n];
        apres.append(r < 0 ? QModelIndex() : index(r, m_persistants.at(qsizetype(k)).column()));
    }
    changePersistentIndexList(m_persistants, apres);
    m_persistants.clear();
    m_numerosPersistants.clear();
    Q_EMIT layoutChanged();
}

void ListeFiltree::listeReinitialisee()
{
    const quint64 demande = ++*m_demande;
    // The counter bump drops any pending search, and the mask is rebuilt for the new texts.
    m_retenus.clear();
    m_enCours = false;
    const QStringList textes = m_liste.textes();
    const bool longue = actif() && textes.size() >= LongueListe;
    if (actif() && !longue) m_retenus = *TextesContenant(textes, m_motif);
    // A long list shows no row until its search answers.
    if (longue) m_retenus.assign(std::size_t(textes.size()), 0);
    recalculer();
    endResetModel();
    if (!longue) {
        if (actif()) Q_EMIT filtreApplique();
        return;
    }
    lancer(demande, textes);
}

void ListeFiltree::donneesChangees(const QModelIndex& haut, const QModelIndex& bas,
                                   const QList<int>& roles)
{
    // The rows shown between the list's two, in order.
    int premier = haut.row();
    int dernier = bas.row();
    // With no filter, list rows pass through unchanged. Example: with m_lignes {2, 5, 9}, list
    // rows 4 to 9 give shown rows 1 to 2. List rows 6 to 8 give 2 to 1, so nothing is emitted.
    if (!m_retenus.empty()) {
        premier =
            int(std::lower_bound(m_lignes.begin(), m_lignes.end(), haut.row()) - m_lignes.begin());
        dernier =
            int(std::upper_bound(m_lignes.begin(), m_lignes.end(), bas.row()) - m_lignes.begin()) -
            1;
    }
    if (premier <= dernier)
        Q_EMIT dataChanged(index(premier, haut.column()), index(dernier, bas.column()), roles);
}
