// Gestures on the event list and the window's own keys.
#include "common/alerte.h"
#include "common/gui/sons.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>

int WinMain::ligneSelectionnee() const
{
    const QModelIndexList lignes = ListBoxEvenmt->selectionModel()->selectedRows();
    return lignes.isEmpty() ? -1 : lignes.first().row();
}

bool WinMain::eventFilter(QObject* objet, QEvent* event)
{
    // The list keeps its own handling of every key and click (moving the
    // selection…): the gestures only come first.
    if (objet == ListBoxEvenmt && event->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(event);
        // The list would take Escape for its type-ahead search: the window sees it first.
        if (touche->key() == Qt::Key_Escape) {
            Event_KeyDown(touche);
            return true;
        }
        ListBoxEvenmt_KeyDown(touche);
    }
    else if (objet == ListBoxEvenmt->viewport() && event->type() == QEvent::MouseButtonDblClick)
        ListBoxEvenmt_DoublePressed();
    else if (objet == CanvDrag && event->type() == QEvent::Paint) {
        CanvDrag_Paint();
        return true;
    }
    return QMainWindow::eventFilter(objet, event);
}

void WinMain::ListBoxEvenmt_KeyDown(QKeyEvent* event)
{
    if (!CommandesPermises()) {
        Fncts::BeepNbT(1);
        return;
    }
    // Ctrl or Alt with "e" or the right arrow reveals the person, as the
    // button's tooltip says; no menu command uses those keys.
    const bool reveler = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_E || event->key() == Qt::Key_Right) {
        EnvoiEmail_PersID(ligneSelectionnee(), reveler);
        return;
    }
    if (Fncts::KbAsyncShCutKey()) return; // Ctrl+key belongs to the menus
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
        BasculerMarque();
        break;
    default:
        break;
    }
}

void WinMain::ListBoxEvenmt_DoublePressed()
{
    if (CommandesPermises())
        BasculerMarque();
    else
        Fncts::BeepNbT(1);
}

void WinMain::BasculerMarque()
{
    // No row selected, or one the list no longer has: one beep.
    if (!m_liste.RevertMemEvnt(ligneSelectionnee())) Fncts::BeepNbT(1);
}

void WinMain::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event);
}

void WinMain::Event_KeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (ThDateEnCours()) ArretDemande(); // once per run: later presses find it set
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PushButtQuit->click(); // the window's default button
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QMainWindow::keyPressEvent(event);
        return;
    default:
        break;
    }
    event->accept(); // no other key reaching the window does anything
}
