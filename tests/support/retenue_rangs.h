#pragma once
// Holds the background ordering of a list's texts until released, so that a
// test sees a sort on the text column wait for it, whatever the machine's speed.
#include "engine/list/rangs_texte.h"

#include <QSemaphore>

#include <memory>

class RetenueRangs
{
public:
    RetenueRangs() : m_porte(std::make_shared<QSemaphore>())
    {
        m_ancienne = RangsTexte::setRetenue([porte = m_porte] { porte->acquire(); });
    }
    ~RetenueRangs()
    {
        RangsTexte::setRetenue(m_ancienne);
        liberer();
    }
    RetenueRangs(const RetenueRangs&) = delete;
    RetenueRangs& operator=(const RetenueRangs&) = delete;

    // Lets every held thread go on, and every later one.
    void liberer() { m_porte->release(1 << 20); }

private:
    std::shared_ptr<QSemaphore> m_porte; // shared with the held threads
    RangsTexte::Retenue m_ancienne;
};
