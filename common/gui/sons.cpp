#include "common/gui/sons.h"

#include "common/gui/effet_son.h"
#include "common/horloge.h"
#include "common/ressources.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace Fncts
{

namespace
{

constexpr int SonsParSalve = 50;
constexpr qint64 TicksParSon = 12;
constexpr qint64 TicksPenalite = 120;

struct EtatPlayT {
    qint64 tpDerTicks = 0; // the last accepted request, pushed ahead after a failure
    int iNbrSon = 0;       // recent sounds, 0 to 50
};

int& volume()
{
    static int v = 80;
    return v;
}

// Loaded on first use and kept, with the application as owner; a missing file is looked for once.
EffetSon* Effet(const char* fichier)
{
    static QHash<QString, QPointer<EffetSon>> effets;
    const QString nom = QString::fromLatin1(fichier);
    if (effets.contains(nom) || !qApp) return effets.value(nom);
    const QString chemin = CheminRessource(QStringLiteral("resources/") + nom);
    EffetSon* effet = chemin.isEmpty() ? nullptr : new EffetSon(chemin, qApp);
    if (effet) effet->DefVolume(volume());
    effets.insert(nom, effet);
    return effet;
}

// A missing file plays nothing and is no failure.
bool JouerEffet(Son son)
{
    EffetSon* effet = son == Son::Bop ? Bop() : Zoum();
    return !effet || effet->Jouer();
}

JoueurSon& joueur()
{
    static JoueurSon j = JouerEffet;
    return j;
}

} // namespace

void PlayT(Son son)
{
    static EtatPlayT etat;
    const qint64 maintenant = Ticks();
    const qint64 silence = std::max<qint64>(0, (maintenant - etat.tpDerTicks) / TicksParSon);
    etat.iNbrSon = int(std::max<qint64>(0, etat.iNbrSon - silence));
    if (etat.iNbrSon >= SonsParSalve) return;
    etat.tpDerTicks = maintenant;
    ++etat.iNbrSon;
    if (son == Son::Aucun) return;
    if (!joueur()(son)) etat.tpDerTicks += TicksPenalite;
}

JoueurSon SetJoueurSon(JoueurSon nouveau)
{
    JoueurSon ancien = std::move(joueur());
    joueur() = nouveau ? std::move(nouveau) : JouerEffet;
    return ancien;
}

EffetSon* Bop()
{
    return Effet("Bop.wav");
}

EffetSon* Zoum()
{
    return Effet("Zoum.wav");
}

void DefVolSon(int v)
{
    volume() = qBound(0, v, 100);
    for (EffetSon* effet : {Bop(), Zoum()}) {
        if (effet) effet->DefVolume(volume());
    }
}

bool KbAsyncShCutKey()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace Fncts
