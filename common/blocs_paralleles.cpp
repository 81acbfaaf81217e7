#include "common/blocs_paralleles.h"

#include <QThread>

#include <algorithm>

namespace
{

std::atomic<int> FilsImposes{-1};

} // namespace

int Fncts::filsDeRenfort()
{
    const int imposes = FilsImposes.load();
    if (imposes >= 0) return imposes;
    // Past a few threads the work waits for memory and for the consumer.
    return std::clamp(QThread::idealThreadCount() - 1, 0, 7);
}

void Fncts::imposerFilsDeRenfort(int nombre)
{
    FilsImposes = nombre;
}
