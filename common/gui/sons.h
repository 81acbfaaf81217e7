#pragma once
// The program's two sound effects, played under a rate limit, and the sound volume.

namespace Fncts
{

enum class Son { Aucun, Bop, Zoum };

// Plays `son` unless 50 sounds came in a burst (the count falls by one every
// 12 ticks of silence). With `attendre`, returns once the sound has ended,
// never later than the sound's own length, and never blocking the event loop.
void PlayT(Son son, bool attendre = true);

// The volume of both effects, 0 to 100.
void DefVolSon(int volume);

// Whether Ctrl (the program's command key) is held now, from the keyboard state.
bool KbAsyncShCutKey();

} // namespace Fncts
