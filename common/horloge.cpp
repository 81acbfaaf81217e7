#include "common/horloge.h"

namespace Fncts
{

namespace
{
SourceHeure& source()
{
    static SourceHeure s;
    return s;
}
} // namespace

QDateTime Maintenant()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

SourceHeure SetSourceHeure(SourceHeure nouvelle)
{
    SourceHeure ancienne = std::move(source());
    source() = std::move(nouvelle);
    return ancienne;
}

} // namespace Fncts
