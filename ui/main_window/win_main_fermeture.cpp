// Closing and quitting: every way of ending goes through one decision, which
// refuses during a run, saves the settings and the kept events once, and
// quits on a later turn of the event loop through TimerQuit.
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "l10n/localisation.h"
#include "ui/main_window/win_main.h"

#include <QCloseEvent>
#include <QCoreApplication>

void WinMain::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!Event_CancelClosing(m_phase == Phase::Fermee));
}

void WinMain::PushButtQuit_Pressed()
{
    close();
}

bool WinMain::Event_CancelClosing(bool appQuitting)
{
    if (QuitDecide()) {
        if (!appQuitting)
            Fncts::AlerteErreur(QStringLiteral("The application should be quitting!"));
        Fncts::WAcrashWinClose(this);
        return false;
    }
    if (appQuitting) {
        m_timerQuit.start(); // then asks the window to close
        return true;
    }
    if (ThDateEnCours()) {
        Fncts::BeepNbT(1);
        const Fncts::ReponseDialogue reponse = Dialogue(this, Fncts::IconeNote, Localisation::Txt_DateEnCours(),
                                     Localisation::Btn_Cont(), Localisation::Btn_Arreter());
        if (reponse == Fncts::ReponseDialogue::Annuler) ArretDemande();
        return true; // the run ends normally; the user closes again afterwards
    }
    if (!CommandesPermises()) {
        Fncts::BeepNbT(1);
        return true;
    }
    SauverAvantQuitter();
    DefinirPhase(Phase::Fermeture); // no command can start any more
    m_timerQuit.start();
    return true;
}

// Only from idle, so after a completed opening, and only once: the quit
// decided next turns every later close away before it comes here.
void WinMain::SauverAvantQuitter()
{
    m_liste.MemEvnmtImp(m_liste.rowCount() - 1, m_gardes);
    m_reglages.PrefsSauver(EtatActuel(), m_gardes, ContexteFenetre());
}

void WinMain::TimerQuit_Action()
{
    if (!QuitDecide()) {
        close();
        return;
    }
    DefinirPhase(Phase::Fermee); // the close that follows is the application's
    close();
    if (m_services.quitter)
        m_services.quitter();
    else
        QCoreApplication::exit(0);
}
