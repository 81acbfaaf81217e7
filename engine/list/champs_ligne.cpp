#include "engine/list/champs_ligne.h"

#include <algorithm>

namespace
{

// The first of the items, in order, at or after item `i`.
template <typename Iterateur> Iterateur placeDe(Iterateur debut, Iterateur fin, qsizetype i)
{
    return std::lower_bound(debut, fin, i, [](const auto& a, qsizetype b) { return a.item < b; });
}

} // namespace

QString premiereValeur(const QStringList& valeurs)
{
    for (const QString& v : valeurs)
        if (!v.isEmpty()) return v;
    return {};
}

void ChampsItems::noter(qsizetype item, ChampsContact champs)
{
    // Items come in order, but for the kept events, which learn their fields
    // once their contact is read.
    const auto place = placeDe(m_items.begin(), m_items.end(), item);
    if (place != m_items.end() && place->item == item)
        place->champs = std::move(champs);
    else
        m_items.insert(place, Item{item, std::move(champs)});
}

const ChampsContact* ChampsItems::champs(qsizetype item) const
{
    if (m_items.isEmpty()) return nullptr; // no contact: every row of a large file
    const auto place = placeDe(m_items.cbegin(), m_items.cend(), item);
    return place == m_items.cend() || place->item != item ? nullptr : &place->champs;
}

void ChampsItems::ajouter(const ChampsItems& autres, qsizetype decalage)
{
    for (const Item& it : autres.m_items)
        m_items.append({it.item + decalage, it.champs});
}
