/*
 * ResultatsRecherche keeps its three lists aligned item by item. AjoutResultats appends through an
 * IndexTextes, so the duplicate test is a single look-up. MidisDuRun caches noon by Julian day.
 */
#include "engine/search/resultats.h"

void ResultatsRecherche::vider()
{
    Evenmt.clear();
    EveDate.clear();
    EveIDpers.clear();
    // -1: no kept events have been copied first.
    DerEltImp = -1;
}

void AjoutResultats::ajouterToujours(const QString& texte, const QDateTime& date, const QString& id)
{
    m_r.ajouter(texte, date, id);
    // The text is indexed at its new position, so a later ajouterSiNouveau refuses it.
    m_index.ajouter(m_r.Evenmt.size() - 1);
}

bool AjoutResultats::ajouterSiNouveau(const QString& texte, const QDateTime& date,
                                      const QString& id)
{
    return ajouterSiNouveau(texte, IndexTextes::Hache(texte), date, id);
}

bool AjoutResultats::ajouterSiNouveau(const QString& texte, std::uint64_t hache,
                                      const QDateTime& date, const QString& id)
{
    // The index records the text at Evenmt.size(), the position the append below gives it, so it
    // is asked first.
    if (!m_index.ajouterSiAbsent(texte, hache, m_r.Evenmt.size())) return false;
    m_r.ajouter(texte, date, id);
    return true;
}

bool AjoutResultats::ajouterSiNouveau(QString&& texte, std::uint64_t hache, const QDateTime& date,
                                      const QString& id)
{
    if (!m_index.ajouterSiAbsent(texte, hache, m_r.Evenmt.size())) return false;
    // The index reads the text before it is moved into the list.
    m_r.ajouter(std::move(texte), date, id);
    return true;
}

QDateTime MidisDuRun::midi(QDate jour)
{
    auto it = m_cache.constFind(jour.toJulianDay());
    if (it != m_cache.constEnd()) return *it;
    QDateTime d(jour, QTime(12, 0));
    if (!d.isValid()) // noon in a time-zone gap: the day's first moment after it
        d = QDateTime(jour, QTime(13, 0));
    // Cached by Julian day, so the noon or 13:00 choice is made once per day.
    return *m_cache.insert(jour.toJulianDay(), d);
}
