#pragma once
// The program's "now" and its tick counter. Everything that depends on today
// or on a short delay asks these, so tests can pin them.
#include <QDateTime>
#include <QtGlobal>

#include <functional>

namespace Fncts
{

// The current local date and time (or the pinned one in tests).
QDateTime maintenant();

using SourceHeure = std::function<QDateTime()>;
// Replaces the source of "now"; an empty function restores the system clock.
// Returns the previous source.
SourceHeure setSourceHeure(SourceHeure source);

// Ticks of 1/60 second since an arbitrary start, never going back: the unit of
// the program's short waits and rate limits.
qint64 ticks();

using SourceTicks = std::function<qint64()>;
// Replaces the tick source; an empty function restores the steady clock.
// Returns the previous source.
SourceTicks setSourceTicks(SourceTicks source);

} // namespace Fncts
