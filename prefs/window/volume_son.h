#pragma once
// The keeper of the sound-effect volume, for the whole run.
#include <QtGlobal>

namespace App
{

// With `definir` false, the kept volume (0 before it was first set); the
// first argument is ignored (callers pass -1). With `definir` true, keeps
// `volume`, or 80 when it is out of 0 … 100, gives it to both sound effects
// and returns it.
qint16 DefVolSon(qint16 volume, bool definir);

} // namespace App
