// The rows' values for long outputs.
#include "engine/search/liste_evenements.h"

ListeEvenements::ValeursLigne ListeEvenements::valeurs(int row) const
{
    const Ligne& l = m_lignes.at(row);
    return {texte(l), idPers(l), date(l), l.delai, l.numero, l.garde};
}

void ListeEvenements::prevoir(int row) const
{
    // Two steps: the events' entries of the row 16 further on now, the text
    // of the row 8 further on, whose entry was asked for 8 rows ago.
    const qsizetype loin = qsizetype(row) + 16;
    if (loin >= 0 && loin < m_lignes.size()) {
        const qsizetype s = m_lignes.at(loin).source;
        __builtin_prefetch(m_sources.Evenmt.constData() + s);
        __builtin_prefetch(m_sources.EveIDpers.constData() + s);
        __builtin_prefetch(m_sources.EveDate.constData() + s);
    }
    const qsizetype proche = qsizetype(row) + 8;
    if (proche >= 0 && proche < m_lignes.size())
        __builtin_prefetch(texte(m_lignes.at(proche)).constData());
}
