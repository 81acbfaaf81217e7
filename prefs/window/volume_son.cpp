/*
 * Reads or sets the effects volume, using 80 for values outside 0 to 100, and returns what `sons`
 * reports.
 */
#include "prefs/window/volume_son.h"

#include "common/gui/sons.h"

namespace App
{

qint16 defVolSon(Fncts::Sons& sons, qint16 volume, bool definir)
{
    if (!definir) return qint16(sons.Volume());
    sons.defVolSon((volume < 0 || volume > 100) ? qint16(80) : volume);
    return qint16(sons.Volume());
}

} // namespace App
