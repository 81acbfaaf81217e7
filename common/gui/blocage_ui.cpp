#include "common/gui/blocage_ui.h"

#include <QWidget>

namespace Fncts
{

// Placeholders until the window blocking lands.
void LabBlockUI_Opening(QWidget*) {}
bool CtrlDsFenetrDiag(QWidget* fenetre, bool bloquer)
{
    return bloquer && fenetre && fenetre->isVisible();
}
void CtrlFenetrOuv(const QList<QWidget*>&) {}
void DecPosCtrl(QWidget*) {}
void WrkArrSegButBugF(QWidget*) {}
void WAcrashWinClose(QWidget*) {}
void AppliAuPplan() {}

} // namespace Fncts
