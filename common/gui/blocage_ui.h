#pragma once
// Keeps the user out of the program's other windows while a dialog is up,
// and the small window helpers called at a window's opening and closing.
#include <QList>

class QLabel;
class QWidget;

namespace Fncts
{

// At a window's opening: gives it its blocking label "LabBlockUI1", above
// every other control and hidden. The activation of a covered window is
// handled application-wide (one beep at most every 12 ticks, the dialog's
// window raised), so a window needs nothing more.
void suivreBlocage(QWidget* fenetre);

// The blocking state, held by the application object. Mode 0 sets up `label`
// as the window's blocking label; mode 1 remembers `fenetre` as the window
// that carries a dialog (none to forget it); mode 2 is the activation of
// `fenetre`. True when no window carries a dialog after the call.
bool majBlocage(int mode, QWidget* fenetre, QLabel* label = nullptr);

// Blocks (or unblocks) every other visible window around a dialog of
// `fenetre`; true when it blocked, false without a visible window and after
// unblocking.
bool ctrlDsFenetrDiag(QWidget* fenetre, bool bloquer);

// Alerts when a window other than `permises` is already open.
void ctrlFenetrOuv(const QList<QWidget*>& permises);

void wrkArrSegButBugF(QWidget* fenetre);
void wAcrashWinClose(QWidget* fenetre);
// Brings the program in front of the other applications: `fenetre`, or
// without one the main window, raised and activated.
void appliAuPplan(QWidget* fenetre = nullptr);

} // namespace Fncts
