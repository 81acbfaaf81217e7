#pragma once
// The program's "now". Everything that depends on today asks this clock, so
// tests can pin the date.
#include <QDateTime>

#include <functional>

namespace Fncts
{

// The current local date and time (or the pinned one in tests).
QDateTime Maintenant();

using SourceHeure = std::function<QDateTime()>;
// Replaces the source of "now"; an empty function restores the system clock.
// Returns the previous source.
SourceHeure SetSourceHeure(SourceHeure source);

} // namespace Fncts
