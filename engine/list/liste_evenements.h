#pragma once
// The event list: one row per event of the last run, three text cells (the
// mark, the delay, the text) and the rest of the event as roles, sorted by
// delay. The main window shows it in a table view; the export, the kept
// events and the e-mail command read its cells and roles.
#include "engine/list/rangs_texte.h"
#include "engine/list/resultats.h"
#include "engine/types/evenements_importants.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

class ListeEvenements : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Colonne {
        ColMarque = 0, // "✓" for a kept event
        ColDelai = 1,  // days from today
        ColTexte = 2,  // the event's text
        NbColonnes = 3
    };
    // What a row holds besides its cells, on every column.
    enum Role {
        RoleDate = Qt::UserRole + 1, // QDateTime: the occurrence
        RoleIdPers,                  // QString: the contact's identifier, or "#"
        RoleNumero,                  // qint64: insertion number since the last reset
        // A contact row's fields, from its card (none for a line of the
        // event file, nor for a kept event whose contact gave no event of
        // the same text in the run): QString, "" when it has none.
        RoleNom,       // the first and last names
        RoleAdresse,   // the first e-mail address
        RoleTelephone, // the first telephone, when the row shows it
        RoleGenre,     // int: the GenreDate of the row, -1 when not known
    };
    static constexpr QStringView marqueDe = u"✓";

    explicit ListeEvenements(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts with the row comparison; a descending sort reverses it entirely.
    // On the text column of a long list whose texts are still being ordered
    // in the background, the rows are placed once they are: the caller's
    // thread never waits (triEnAttente meanwhile).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool triEnAttente() const { return m_triEnAttente; }

    // The text of a cell, as shown, exported and saved.
    QString cellule(int row, int column) const;
    bool estGarde(int row) const;
    // The number of the source a row shows (its place among the texts).
    quint32 numeroSource(int row) const { return m_ordre[std::size_t(row)]; }
    // Every source's text, by number, whatever the rows' order.
    const QStringList& textes() const { return m_sources.evenmt; }
    // The vCard file the row's event was read from in its run, "" when none.
    QString fichierCarte(int row) const
    {
        return m_sources.fichiers.fichier(qsizetype(m_ordre.at(std::size_t(row))));
    }
    // A row's values as they stand, unformatted, for outputs of the whole
    // list that write the cells themselves. Valid until the list changes.
    struct ValeursLigne {
        QStringView texte;
        QStringView idPers;
        QDateTime date;
        qint64 delai = 0;
        qint64 numero = 0;
        bool garde = false;
        const ChampsContact* champs = nullptr; // a contact row's fields, when known
    };
    // `row` must be a row of the list.
    ValeursLigne valeurs(int row) const;
    // The fields of a contact row, null when it has none (see RoleNom).
    const ChampsContact* champsContact(int row) const
    {
        return row < 0 || row >= rowCount() ? nullptr : champs(ligne(row));
    }
    // Starts loading what valeurs() will read for rows [debut, fin): rows
    // sorted by delay read their events in scattered order. Call it a few
    // hundred rows ahead; rows out of range are ignored.
    void prevoir(int debut, int fin) const;

    // Empties the list, sorts on the delay ascending, numbers from 0 again.
    void resetListe();
    // One row per result, the first DerEltImp + 1 marked kept, then the sort.
    void remplirModele(const ResultatsRecherche& res, const QDateTime& laDateThr);
    // Takes over the rows of `autre` (a list filled on a run's worker) in
    // place of its own, which go to `autre`: the caller's thread only swaps
    // them. The sort the list shows is kept.
    void reprendre(ListeEvenements& autre);
    // With `oui`, each fill of a long list orders its texts at once on
    // another thread, so that a later sort on the text column only places
    // the rows (the window's header clicks); else the first such sort does.
    void ordonnerTextesEnFond(bool oui) { m_textesEnFond = oui; }

    // Toggles the kept mark; false for a row that is not there (the window beeps).
    bool basculerGarde(int row);
    // Rebuilds the kept events from the marked rows 0 to `last`, in display
    // order; an empty list (last < 0) leaves them as they are.
    void garderMarques(int last, EvenementsImportants& gardes) const;

    int sortColumn() const { return m_colTri; }
    Qt::SortOrder sortOrder() const { return m_ordreTri; }
    // The sort as the row comparison defines it: -1 or 1.
    int comparerLignes(int row1, int row2, int column) const;

Q_SIGNALS:
    // The sort column or direction changed (the window marks the heading).
    void triChange(int column, Qt::SortOrder order);

private:
    // A row as the sorts and cells read it. Its number is its event's place
    // among the sources: rows are numbered 0 to n - 1 in insertion order.
    struct Ligne {
        qint64 delai = 0;
        qsizetype numero = 0;
        bool garde = false;
    };
    Ligne ligne(int row) const
    {
        const quint32 n = m_ordre[std::size_t(row)];
        return {m_delais[n], qsizetype(n), m_gardes[n] != 0};
    }
    const QString& texte(const Ligne& l) const { return m_sources.evenmt.at(l.numero); }
    const QString& idPers(const Ligne& l) const { return m_sources.eveIDpers.at(l.numero); }
    const QDateTime& date(const Ligne& l) const { return m_sources.eveDate.at(l.numero); }
    const ChampsContact* champs(const Ligne& l) const { return m_sources.champs.champs(l.numero); }
    QString texteCellule(const Ligne& l, int column) const;
    int comparer(const Ligne& a, const Ligne& b, int column) const;
    void trier(int column, Qt::SortOrder order);
    void appliquerTri(int column, Qt::SortOrder order);
    void ordonnerTextes();
    void trierParDelai();
    void trierParMarque();
    void trierParRang();

    ResultatsRecherche m_sources; // the events of the rows, shared with the run's lists
    // The rows: the display order of the sources' numbers, and each source's
    // delay and mark. A sort moves 4 bytes a row: a click on the delay of
    // 1,000,000 rows, 10 ms instead of 485 ms with 32-byte rows (make bench).
    std::vector<quint32> m_ordre;
    std::vector<qint32> m_delais;
    std::vector<quint8> m_gardes;
    // The texts' order, once per fill: each row's place on the text column.
    std::shared_ptr<RangsTexte> m_rangsTexte;
    bool m_textesEnFond = false;
    bool m_triEnAttente = false;
    quint64 m_demandeTri = 0; // a sort placed later applies only if still the last asked
    int m_colTri = ColDelai;
    Qt::SortOrder m_ordreTri = Qt::AscendingOrder;
};
