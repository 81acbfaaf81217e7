#pragma once
// The rows of the event list that hold a searched text, letter case and
// accents set aside: the model the main window's table shows. Each of its
// rows stands for a row of the list, which keeps every row (the export, the
// kept events and the sorts work on the list itself). A long list is searched
// on a worker, a newer search cancelling an older one; the rows shown until
// its answer are the previous search's.
#include "engine/list/liste_evenements.h"

#include <QAbstractTableModel>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

class ListeFiltree : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ListeFiltree(ListeEvenements& liste, QObject* parent = nullptr);
    ~ListeFiltree() override;

    ListeEvenements& liste() const { return m_liste; }

    // Shows the rows whose text holds `motif`; "" shows them all.
    void filtrer(const QString& motif);
    const QString& motif() const { return m_motif; }
    bool actif() const { return !m_motif.isEmpty(); }
    // A search of a long list is under way: the rows shown are not yet its.
    bool enCours() const { return m_enCours; }
    // Lists of this many rows and more are searched on the worker.
    static constexpr qsizetype LongueListe = 20000;

    // The list's row that `row` shows; -1 for none.
    int ligneListe(int row) const;
    // The row showing the list's row `ligne`; -1 when hidden or absent.
    int ligneAffichee(int ligne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    // The rows shown now answer the search (its count is final).
    void filtreApplique();

private:
    struct Correspondances; // a worker's answer
    // Searches `textes` on the worker for the answer to `demande`.
    void lancer(quint64 demande, const QStringList& textes);
    void appliquer(quint64 demande, std::vector<quint8> retenus);
    // The rows shown, worked out again from the list's order and m_retenus.
    void recalculer();
    void avantChangement();
    void apresChangement();
    void listeReinitialisee();
    void donneesChangees(const QModelIndex& haut, const QModelIndex& bas, const QList<int>& roles);

    ListeEvenements& m_liste;
    QString m_motif;
    std::vector<quint8> m_retenus; // by source number: its text holds the motif
    std::vector<int> m_lignes;     // the list's rows shown, in order, when actif()
    bool m_enCours = false;
    // The last search asked: a worker's answer to an older one is dropped.
    std::shared_ptr<std::atomic<quint64>> m_demande = std::make_shared<std::atomic<quint64>>(0);
    QThreadPool m_fil; // one thread: a new search waits for the older one's cancel
    // The persistent indexes' source numbers during a change of the rows.
    QModelIndexList m_persistants;
    std::vector<qint64> m_numerosPersistants;
};
