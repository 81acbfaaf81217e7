#include "engine/search/resultats.h"

void ResultatsRecherche::vider()
{
    Evenmt.clear();
    EveDate.clear();
    EveIDpers.clear();
    DerEltImp = -1;
}

void AjoutResultats::ajouterToujours(const QString& texte, const QDateTime& date, const QString& id)
{
    m_plies.insert(texte.toCaseFolded());
    m_r.Evenmt.append(texte);
    m_r.EveDate.append(date);
    m_r.EveIDpers.append(id);
}

bool AjoutResultats::ajouterSiNouveau(const QString& texte, const QDateTime& date,
                                      const QString& id)
{
    const qsizetype avant = m_plies.size();
    m_plies.insert(texte.toCaseFolded());
    if (m_plies.size() == avant) return false;
    m_r.Evenmt.append(texte);
    m_r.EveDate.append(date);
    m_r.EveIDpers.append(id);
    return true;
}

bool AjoutResultats::dejaListe(const QString& texte) const
{
    return m_plies.contains(texte.toCaseFolded());
}

QDateTime MidisDuRun::midi(QDate jour)
{
    auto it = m_cache.constFind(jour.toJulianDay());
    if (it != m_cache.constEnd()) return *it;
    QDateTime d(jour, QTime(12, 0));
    if (!d.isValid()) // noon in a time-zone gap: the day's first moment after it
        d = QDateTime(jour, QTime(13, 0));
    return *m_cache.insert(jour.toJulianDay(), d);
}
