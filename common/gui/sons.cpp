/*
 * Loads each effect from the resources on first use and rate-limits playT with a count of recent
 * sounds that drains as ticks pass; a player function, when set, plays instead of the effects.
 */
#include "common/gui/sons.h"

#include "common/gui/effet_son.h"
#include "common/horloge.h"
#include "common/ressources.h"

#include <QGuiApplication>

#include <algorithm>

namespace Fncts
{

namespace
{

constexpr int SonsParSalve = 50;
constexpr qint64 TicksParSon = 12;
constexpr qint64 TicksPenalite = 120;

// The tests' seam; empty: the owner's own effects.
JoueurSon& joueur()
{
    static JoueurSon j;
    return j;
}

} // namespace

JoueurSon setJoueurSon(JoueurSon nouveau)
{
    JoueurSon ancien = std::move(joueur());
    joueur() = std::move(nouveau);
    return ancien;
}

Sons::Sons() = default;
Sons::~Sons() = default;

EffetSon* Sons::charger(Effet& effet, const char* fichier)
{
    // Searched once, found or not; with no application object nothing is loaded and the flag stays
    // unset, so a later call tries again.
    if (effet.cherche || !qApp) return effet.son.get();
    effet.cherche = true;
    const QString chemin = cheminRessource(QStringLiteral("resources/") + QLatin1String(fichier));
    if (chemin.isEmpty()) return nullptr;
    effet.son = std::make_unique<EffetSon>(chemin);
    effet.son->defVolume(m_volume);
    return effet.son.get();
}

// A missing file plays nothing and is no failure.
bool Sons::jouerEffet(Son son)
{
    EffetSon* effet = son == Son::Bop ? bop() : zoum();
    return !effet || effet->jouer();
}

void Sons::playT(Son son)
{
    const qint64 maintenant = ticks();
    // Each full 12 ticks since the last accepted sound drains one from the count: 30 ticks of
    // silence take 5 down to 3.
    const qint64 silence = std::max<qint64>(0, (maintenant - m_tpDerTicks) / TicksParSon);
    m_iNbrSon = int(std::max<qint64>(0, m_iNbrSon - silence));
    if (m_iNbrSon >= SonsParSalve) return;
    // A refused request leaves the last time unchanged, so the burst keeps draining while calls go
    // on.
    m_tpDerTicks = maintenant;
    ++m_iNbrSon;
    // Aucun still counts toward the burst without playing.
    if (son == Son::Aucun) return;
    const bool joue = joueur() ? joueur()(son) : jouerEffet(son);
    if (!joue) m_tpDerTicks += TicksPenalite;
}

EffetSon* Sons::bop()
{
    return charger(m_bop, "Bop.wav");
}

EffetSon* Sons::zoum()
{
    return charger(m_zoum, "Zoum.wav");
}

void Sons::defVolSon(int v)
{
    m_volume = qBound(0, v, 100);
    for (EffetSon* effet : {bop(), zoum()}) {
        if (effet) effet->defVolume(m_volume);
    }
}

bool kbAsyncShCutKey()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace Fncts
