#include "prefs/window/volume_son.h"

#include "common/gui/sons.h"

namespace App
{

namespace
{

qint16 volumeGarde = 0;

} // namespace

qint16 DefVolSon(qint16 volume, bool definir)
{
    if (!definir) return volumeGarde;
    volumeGarde = (volume < 0 || volume > 100) ? qint16(80) : volume;
    Fncts::DefVolSon(volumeGarde);
    return volumeGarde;
}

} // namespace App
