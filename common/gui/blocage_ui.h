#pragma once
// Keeps the user out of the program's other windows while a dialog is up,
// and the small window helpers called at a window's opening and closing.
#include <QList>

class QWidget;

namespace Fncts
{

// At a window's opening: gives it its blocking label "LabBlockUI1", above
// every other control and hidden. The activation of a covered window is
// handled application-wide (one beep at most every 12 ticks, the dialog's
// window raised).
void LabBlockUI_Opening(QWidget* fenetre);

// Blocks (or unblocks) every other visible window around a dialog of
// `fenetre`; true when it blocked, false without a visible window.
bool CtrlDsFenetrDiag(QWidget* fenetre, bool bloquer);

// Alerts when a window other than `permises` is already open.
void CtrlFenetrOuv(const QList<QWidget*>& permises);

// Call points kept at each window's opening and closing and after dialogs.
void DecPosCtrl(QWidget* fenetre);
void WrkArrSegButBugF(QWidget* fenetre);
void WAcrashWinClose(QWidget* fenetre);
// Brings the program in front of the other applications.
void AppliAuPplan();

} // namespace Fncts
