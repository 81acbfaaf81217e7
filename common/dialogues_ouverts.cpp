/*
 * Keeps one program-wide count of open dialogs, raised by each Garde's constructor and lowered by
 * its destructor. When the last message or file dialog closes, fermes fires, and apresLesBoites
 * waits on that.
 */
#include "common/dialogues_ouverts.h"

DialoguesOuverts& DialoguesOuverts::duProgramme()
{
    static DialoguesOuverts etat;
    return etat;
}

void DialoguesOuverts::apresLesBoites(QObject* contexte, std::function<void()> suite)
{
    if (!boiteOuverte()) return suite();
    // Another dialog may be up by the time the call comes: asked again then.
    connect(
        this, &DialoguesOuverts::fermes, contexte,
        [this, contexte, suite = std::move(suite)]() mutable {
            apresLesBoites(contexte, std::move(suite));
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

DialoguesOuverts::Garde::Garde(Genre genre) : m_genre(genre)
{
    DialoguesOuverts& d = duProgramme();
    ++(genre == Genre::Boite ? d.m_boites : d.m_fenetres);
}

DialoguesOuverts::Garde::~Garde()
{
    DialoguesOuverts& d = duProgramme();
    if (m_genre == Genre::Fenetre) {
        --d.m_fenetres;
        return;
    }
    // Closing a modal window never emits fermes.
    if (--d.m_boites == 0) Q_EMIT d.fermes();
}
