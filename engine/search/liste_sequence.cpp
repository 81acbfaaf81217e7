// The rows' values gathered in display order for long outputs.
#include "engine/search/liste_evenements.h"

std::vector<ListeEvenements::ValeursLigne> ListeEvenements::valeursEnOrdre() const
{
    // The rows' own state in display order, and where each event goes.
    std::vector<ValeursLigne> valeurs(std::size_t(m_lignes.size()));
    std::vector<qsizetype> rang(std::size_t(m_sources.size()), -1);
    for (qsizetype r = 0; r < m_lignes.size(); ++r) {
        const Ligne& l = m_lignes.at(r);
        ValeursLigne& v = valeurs[std::size_t(r)];
        v.delai = l.delai;
        v.numero = l.numero;
        v.garde = l.garde;
        rang[std::size_t(l.source)] = r;
    }
    // Then the events in stored order: their lists are read in sequence.
    for (qsizetype s = 0; s < m_sources.size(); ++s) {
        const qsizetype r = rang[std::size_t(s)];
        if (r < 0) continue;
        ValeursLigne& v = valeurs[std::size_t(r)];
        v.texte = m_sources.Evenmt.at(s);
        v.idPers = m_sources.EveIDpers.at(s);
        v.date = m_sources.EveDate.at(s);
    }
    return valeurs;
}
