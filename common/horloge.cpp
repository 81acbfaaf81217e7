/*
 * Each accessor calls its replaceable function-local source when set, else the system clock or a
 * steady timer.
 */
#include "common/horloge.h"

#include <QElapsedTimer>

namespace Fncts
{

namespace
{
SourceHeure& source()
{
    static SourceHeure s;
    return s;
}

SourceTicks& sourceTicks()
{
    static SourceTicks s;
    return s;
}

qint64 ticksHorloge()
{
    // Started at the first tick request, so counting begins then.
    static const QElapsedTimer depart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Milliseconds to 1/60 s ticks, rounded down: 1000 ms gives 60, 16 ms gives 0.
    return depart.elapsed() * 60 / 1000;
}
} // namespace

QDateTime maintenant()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

SourceHeure setSourceHeure(SourceHeure nouvelle)
{
    SourceHeure ancienne = std::move(source());
    source() = std::move(nouvelle);
    return ancienne;
}

qint64 ticks()
{
    return sourceTicks() ? sourceTicks()() : ticksHorloge();
}

SourceTicks setSourceTicks(SourceTicks nouvelle)
{
    SourceTicks ancienne = std::move(sourceTicks());
    sourceTicks() = std::move(nouvelle);
    return ancienne;
}

} // namespace Fncts
