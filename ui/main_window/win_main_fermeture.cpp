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
    event->setAccepted(!refuserFermeture(m_phase == Phase::Fermee));
}

void WinMain::quitter()
{
    close();
}

bool WinMain::refuserFermeture(bool appQuitting)
{
    if (quitDecide()) {
        if (!appQuitting)
            Fncts::alerteErreur(QStringLiteral("The application should be quitting!"));
        Fncts::wAcrashWinClose(this);
        return false;
    }
    if (appQuitting) {
        m_timerQuit.start(); // then asks the window to close
        return true;
    }
    if (rechercheEnCours()) {
        Fncts::beepNbT(1);
        const Fncts::ReponseDialogue reponse =
            dialogue(this, Fncts::IconeNote, Localisation::Txt_DateEnCours(),
                     Localisation::Btn_Cont(), Localisation::Btn_Arreter());
        if (reponse == Fncts::ReponseDialogue::Annuler) arretDemande();
        return true; // the run ends normally; the user closes again afterwards
    }
    if (!commandesPermises()) {
        Fncts::beepNbT(1);
        return true;
    }
    sauverAvantQuitter();
    definirPhase(Phase::Fermeture); // no command can start any more
    m_timerQuit.start();
    return true;
}

// Only from idle, so after a completed opening, and only once: the quit
// decided next turns every later close away before it comes here.
void WinMain::sauverAvantQuitter()
{
    m_liste.garderMarques(m_liste.rowCount() - 1, m_gardes);
    m_reglages.prefsSauver(etatActuel(), m_gardes, contexteFenetre());
}

void WinMain::quitterAuMinuteur()
{
    if (!quitDecide()) {
        close();
        return;
    }
    definirPhase(Phase::Fermee); // the close that follows is the application's
    close();
    if (m_services.quitter)
        m_services.quitter();
    else
        QCoreApplication::exit(0);
}
