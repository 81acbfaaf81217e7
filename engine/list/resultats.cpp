#include "engine/list/resultats.h"

#include <algorithm>

namespace
{

// The first of the items, in order, at or after item `i`.
template <typename Iterateur> Iterateur placeDe(Iterateur debut, Iterateur fin, qsizetype i)
{
    return std::lower_bound(debut, fin, i, [](const auto& a, qsizetype b) { return a.item < b; });
}

} // namespace

void ResultatsRecherche::vider()
{
    evenmt.clear();
    eveDate.clear();
    eveIDpers.clear();
    fichiers.vider();
    champs.vider();
    derEltImp = -1;
    lignesNonUtf8 = 0;
    groupes.clear();
    exclusParCarte.clear();
}

void FichiersCartes::noter(qsizetype i, const QString& fichier)
{
    if (fichier.isEmpty()) return;
    // The cards of one file come one after the other.
    if (m_fichiers.isEmpty() || m_fichiers.constLast() != fichier) m_fichiers.append(fichier);
    const Item nouveau{i, m_fichiers.size() - 1};
    // Items come in order, but for the kept events, which learn their file
    // once their card is read.
    const auto place = placeDe(m_items.begin(), m_items.end(), i);
    if (place != m_items.end() && place->item == i)
        *place = nouveau;
    else
        m_items.insert(place, nouveau);
}

QString FichiersCartes::fichier(qsizetype i) const
{
    const auto place = placeDe(m_items.cbegin(), m_items.cend(), i);
    if (place == m_items.cend() || place->item != i) return {};
    return m_fichiers.at(place->fichier);
}

void FichiersCartes::ajouter(const FichiersCartes& autres, qsizetype decalage)
{
    const qsizetype premier = m_fichiers.size();
    m_fichiers.append(autres.m_fichiers);
    for (const Item& it : autres.m_items)
        m_items.append({it.item + decalage, it.fichier + premier});
}

void FichiersCartes::vider()
{
    m_fichiers.clear();
    m_items.clear();
}

void AjoutResultats::ajouterToujours(const QString& texte, const QDateTime& date, const QString& id)
{
    m_r.ajouter(texte, date, id);
    m_index.ajouter(m_r.evenmt.size() - 1);
}

bool AjoutResultats::ajouterSiNouveau(const QString& texte, const QDateTime& date,
                                      const QString& id)
{
    return ajouterSiNouveau(texte, IndexTextes::hacher(texte), date, id);
}

bool AjoutResultats::ajouterSiNouveau(const QString& texte, std::uint64_t hache,
                                      const QDateTime& date, const QString& id)
{
    const qsizetype egal = m_index.ajouterOuTrouver(texte, hache, m_r.evenmt.size());
    if (egal >= 0) return refuser(egal, date);
    m_r.ajouter(texte, date, id);
    return true;
}

bool AjoutResultats::ajouterSiNouveau(QString&& texte, std::uint64_t hache, const QDateTime& date,
                                      const QString& id)
{
    const qsizetype egal = m_index.ajouterOuTrouver(texte, hache, m_r.evenmt.size());
    if (egal >= 0) return refuser(egal, date);
    m_r.ajouter(std::move(texte), date, id);
    return true;
}

void AjoutResultats::noterChamps(const QString& texte, const QString& id, ChampsContact champs,
                                 bool nouveau)
{
    if (nouveau) {
        m_r.champs.noter(m_r.size() - 1, std::move(champs));
        return;
    }
    const qsizetype i = m_index.position(texte);
    if (i >= 0 && i <= m_r.derEltImp && m_r.eveIDpers.at(i) == id && !m_r.champs.champs(i))
        m_r.champs.noter(i, std::move(champs));
}

bool AjoutResultats::refuser(qsizetype egal, const QDateTime& date)
{
    if (egal > m_r.derEltImp) return false;
    m_gardesDates.resize(std::size_t(m_r.derEltImp + 1));
    if (m_gardesDates[std::size_t(egal)]) return false; // with its equals
    // Two kept items may hold the same text: each stands for the event.
    const QString texte = m_r.evenmt.at(egal);
    for (qsizetype i = 0; i <= m_r.derEltImp; ++i) {
        if (m_gardesDates[std::size_t(i)] || comparerSansCasse(m_r.evenmt.at(i), texte) != 0)
            continue;
        m_r.eveDate[i] = date;
        m_gardesDates[std::size_t(i)] = true;
    }
    return false;
}

QDateTime MidisDuRun::midi(QDate jour)
{
    if (!jour.isValid()) return nouveauMidi(jour); // its number is the empty slots'
    Case& c = m_cases[std::size_t(jour.toJulianDay()) % m_cases.size()];
    if (c.jour != jour.toJulianDay()) c = {jour.toJulianDay(), nouveauMidi(jour)};
    return c.midi;
}

QDateTime MidisDuRun::nouveauMidi(QDate jour)
{
    QDateTime d(jour, QTime(12, 0));
    if (!d.isValid()) // noon in a time-zone gap: the day's first moment after it
        d = QDateTime(jour, QTime(13, 0));
    if (!d.isValid()) {
        // A day the zone skips whole (Pacific/Apia, 30 December 2011): noon at
        // a fixed offset, so that it keeps its date, halfway between its
        // neighbours' offsets, so that its moment falls between their noons.
        // Its delay is counted by the calendar.
        const int avant = QDateTime(jour.addDays(-1), QTime(12, 0)).offsetFromUtc();
        const int apres = QDateTime(jour.addDays(1), QTime(12, 0)).offsetFromUtc();
        d = QDateTime(jour, QTime(12, 0), Qt::OffsetFromUTC, (avant + apres) / 2);
    }
    return d;
}
