/*
 * Sounds the first beep after a silence at once and starts the timer; requests while it runs are
 * counted, and each timeout plays one of them.
 */
#include "common/gui/file_bips.h"

namespace Fncts
{

namespace
{
constexpr int EspacementMs = 167; // 10 ticks
}

FileBips::FileBips(std::function<void()> son, QObject* parent)
    : QObject(parent), m_son(std::move(son))
{
    m_espacement.setInterval(EspacementMs);
    connect(&m_espacement, &QTimer::timeout, this, &FileBips::suivant);
}

void FileBips::demander()
{
    if (m_espacement.isActive()) {
        ++m_enAttente;
        return;
    }
    m_son();
    m_espacement.start();
}

void FileBips::suivant()
{
    // No beep left: stopping lets the next request sound at once.
    if (m_enAttente == 0) {
        m_espacement.stop();
        return;
    }
    --m_enAttente;
    m_son();
}

} // namespace Fncts
