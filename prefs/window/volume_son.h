#pragma once
// The sound-effect volume as the settings and the Preferences set it.
#include <QtGlobal>

namespace Fncts
{
class Sons;
}

namespace App
{

// With `definir` false, the volume `sons` keeps; the second argument is
// ignored (callers pass -1). With `definir` true, gives `sons` `volume`, or
// 80 when it is out of 0 … 100, and returns it.
qint16 defVolSon(Fncts::Sons& sons, qint16 volume, bool definir);

} // namespace App
