#pragma once
// The three parallel result lists a worker builds, and the per-run helpers
// that keep each item's cost flat: the index of listed texts and the noon
// date-times of the window's days.
#include "engine/search/fenetre.h"
#include "engine/search/index_textes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct ResultatsRecherche {
    QStringList Evenmt;       // event texts
    QList<QDateTime> EveDate; // occurrence dates, 12:00 local
    QStringList EveIDpers;    // contact identifier, or "#"
    qsizetype DerEltImp = -1; // last index of the kept events copied first

    qsizetype size() const { return Evenmt.size(); }
    // Appends one item to the three lists, which stay of equal length.
    void ajouter(QString texte, const QDateTime& date, const QString& id)
    {
        Evenmt.append(std::move(texte));
        EveDate.append(date);
        EveIDpers.append(id);
    }
    // Appends all of `autres`.
    void ajouter(const ResultatsRecherche& autres)
    {
        Evenmt.append(autres.Evenmt);
        EveDate.append(autres.EveDate);
        EveIDpers.append(autres.EveIDpers);
    }
    void vider();
};

// Appends to the result lists, refusing a text already listed (letter case
// ignored) with one hash look-up instead of a scan of the list.
class AjoutResultats
{
public:
    explicit AjoutResultats(ResultatsRecherche& r) : m_r(r), m_index(r.Evenmt) {}
    // Appends without the duplicate test (kept events), but indexes the text.
    void ajouterToujours(const QString& texte, const QDateTime& date, const QString& id);
    // False when an equal text is already listed.
    bool ajouterSiNouveau(const QString& texte, const QDateTime& date, const QString& id);
    // The same with the text's hash (IndexTextes::Hache) already computed.
    bool ajouterSiNouveau(const QString& texte, std::uint64_t hache, const QDateTime& date,
                          const QString& id);
    // The same, taking the text over instead of sharing it.
    bool ajouterSiNouveau(QString&& texte, std::uint64_t hache, const QDateTime& date,
                          const QString& id);
    void prevoir(std::uint64_t hache) const { m_index.prevoir(hache); }
    // Room in the index for `nombre` texts in all.
    void reserver(qsizetype nombre) { m_index.reserver(nombre); }

private:
    ResultatsRecherche& m_r;
    IndexTextes m_index;
};

// Noon on a day as a local date-time, built once per day of a run: building
// one costs a time-zone conversion, and all of a run's events fall on the
// few hundred days of its window.
class MidisDuRun
{
public:
    QDateTime midi(QDate jour);

private:
    QHash<qint64, QDateTime> m_cache;
};
