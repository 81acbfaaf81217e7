#include "common/gui/sons.h"

#include <QGuiApplication>

namespace Fncts
{

// Placeholder until the sound effects land.
void PlayT(Son, bool) {}
void DefVolSon(int) {}

bool KbAsyncShCutKey()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

} // namespace Fncts
