#include "common/dialogues_ouverts.h"

DialoguesOuverts& DialoguesOuverts::Programme()
{
    static DialoguesOuverts etat;
    return etat;
}

DialoguesOuverts::Garde::Garde(Genre genre) : m_genre(genre)
{
    DialoguesOuverts& d = Programme();
    ++(genre == Genre::Boite ? d.m_boites : d.m_fenetres);
}

DialoguesOuverts::Garde::~Garde()
{
    DialoguesOuverts& d = Programme();
    if (m_genre == Genre::Fenetre) {
        --d.m_fenetres;
        return;
    }
    if (--d.m_boites == 0) Q_EMIT d.Fermes();
}
