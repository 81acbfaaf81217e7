#pragma once
// The program's two sound effects, played under a rate limit, and the sound volume.
#include <QtGlobal>

#include <functional>
#include <memory>

namespace Fncts
{

class EffetSon;

enum class Son { Aucun, Bop, Zoum };

// What plays an effect for PlayT; false when playing failed. Tests count the
// plays with it; an empty function restores the real effects. Returns the
// previous one.
using JoueurSon = std::function<bool(Son)>;
JoueurSon setJoueurSon(JoueurSon joueur);

// The effects, their volume and the rate limit, held by the window that
// plays them.
class Sons
{
public:
    Sons();
    ~Sons();
    Sons(const Sons&) = delete;
    Sons& operator=(const Sons&) = delete;

    // Plays `son` unless 50 sounds came in a burst (the count falls by one
    // every 12 ticks of silence; a failure to play holds it for 120 more
    // ticks). The sound plays on while the caller goes on: nothing in the
    // program depends on its end, and waiting would either freeze the window
    // or let it re-enter the caller.
    void playT(Son son);

    // The two effects, loaded once from the resources "Bop.wav" and
    // "Zoum.wav" (common/ressources.h); none when the file is missing.
    EffetSon* bop();
    EffetSon* zoum();

    // The volume of both effects, 0 to 100 (clamped).
    void defVolSon(int volume);
    int Volume() const { return m_volume; }

private:
    // Loaded on first use and kept; a missing file is looked for once.
    struct Effet {
        bool cherche = false;
        std::unique_ptr<EffetSon> son;
    };
    EffetSon* charger(Effet& effet, const char* fichier);
    bool jouerEffet(Son son);

    int m_volume = 80;
    Effet m_bop;
    Effet m_zoum;
    qint64 m_tpDerTicks = 0; // the last accepted request, pushed ahead after a failure
    int m_iNbrSon = 0;       // recent sounds, 0 to 50
};

// Whether Ctrl (the program's command key) is held now, from the keyboard state.
bool kbAsyncShCutKey();

} // namespace Fncts
