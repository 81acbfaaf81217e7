// The rows' values for long outputs.
#include "engine/list/liste_evenements.h"

#include <algorithm>

ListeEvenements::ValeursLigne ListeEvenements::valeurs(int row) const
{
    const Ligne l = ligne(row);
    return {texte(l), idPers(l), date(l), l.delai, l.numero, l.garde, champs(l)};
}

void ListeEvenements::prevoir(int debut, int fin) const
{
    debut = std::max(debut, 0);
    fin = std::min(fin, rowCount());
    // The events' entries of every row first, then the texts they point to,
    // so that many loads are under way at once. With the index's prefetch:
    // about 12% less CPU on the million-line run (make bench, paired).
    for (int r = debut; r < fin; ++r) {
        const quint32 s = m_ordre[std::size_t(r)];
        __builtin_prefetch(m_sources.evenmt.constData() + s);
        __builtin_prefetch(m_sources.eveIDpers.constData() + s);
        __builtin_prefetch(m_sources.eveDate.constData() + s);
    }
    for (int r = debut; r < fin; ++r) {
        const QString& t = texte(ligne(r));
        __builtin_prefetch(t.constData());
        __builtin_prefetch(t.constData() + 32); // most texts span two cache lines
    }
}
