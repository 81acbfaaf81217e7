// Gestures on the event list and the window's own keys.
#include "common/alerte.h"
#include "common/gui/sons.h"
#include "engine/list/liste_filtree.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

int WinMain::ligneSelectionnee() const
{
    const QModelIndexList lignes = m_listBoxEvenmt->selectionModel()->selectedRows();
    return lignes.isEmpty() ? -1 : m_listBoxEvenmt->filtre().ligneListe(lignes.first().row());
}

bool WinMain::eventFilter(QObject* objet, QEvent* event)
{
    // The list keeps its own handling of every key and click (moving the
    // selection…): the gestures only come first.
    if (objet == m_listBoxEvenmt && event->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(event);
        // The list would take Escape for its type-ahead search: the window sees it first.
        if (touche->key() == Qt::Key_Escape) {
            toucheFenetre(touche);
            return true;
        }
        toucheListe(touche);
    } else if (objet == m_listBoxEvenmt->viewport() && event->type() == QEvent::MouseButtonDblClick)
        basculerMarqueSiPermis();
    else if (objet == ChampRecherche && event->type() == QEvent::KeyPress) {
        if (ToucheRecherche(static_cast<QKeyEvent*>(event))) return true;
    } else if (objet == m_canvDrag && event->type() == QEvent::Paint) {
        peindreVoile();
        return true;
    }
    return QMainWindow::eventFilter(objet, event);
}

void WinMain::toucheListe(QKeyEvent* event)
{
    if (!commandesPermises()) {
        Fncts::beepNbT(1);
        return;
    }
    // Ctrl or Alt with "e" or the right arrow reveals the person, as the
    // button's tooltip says; no menu command uses those keys.
    const bool reveler = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_E || event->key() == Qt::Key_Right) {
        ecrireOuReveler(ligneSelectionnee(), reveler);
        return;
    }
    if (Fncts::kbAsyncShCutKey()) return; // Ctrl+key belongs to the menus
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Left:
        basculerMarque();
        break;
    default:
        break;
    }
}

void WinMain::basculerMarqueSiPermis()
{
    if (commandesPermises())
        basculerMarque();
    else
        Fncts::beepNbT(1);
}

void WinMain::basculerMarque()
{
    // No row selected, or one the list no longer has: one beep.
    if (!m_liste.basculerGarde(ligneSelectionnee())) Fncts::beepNbT(1);
}

void WinMain::keyPressEvent(QKeyEvent* event)
{
    toucheFenetre(event);
}

void WinMain::toucheFenetre(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (rechercheEnCours()) arretDemande(); // once per run: later presses find it set
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pushButtQuit->click(); // the window's default button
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
