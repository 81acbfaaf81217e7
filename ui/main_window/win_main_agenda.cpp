// Quorisel's events in the desktop's calendar, from the window: the agenda
// follows every completed run, on workers of its own; the list is never
// touched, and a failure is told once for the same reason.
#include "common/alerte.h"
#include "common/horloge.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "ui/main_window/win_main.h"

void WinMain::ActualiserAgenda()
{
    if (!m_reglages.CalendrierBureau || quitDecide()) return;
    m_agenda.actualiser(parametresDuRun(), Fncts::maintenant(), Fncts::CheminCalendrierAbonne());
}

void WinMain::CalendrierBureauChoisi()
{
    m_agendaSignale.clear();
    if (m_reglages.CalendrierBureau)
        ActualiserAgenda();
    else
        m_agenda.retirer(Fncts::CheminCalendrierAbonne());
}

void WinMain::SignalerAgenda(const IssueAgenda& issue)
{
    if (std::exchange(m_agendaSignale, issue.message) == issue.message || issue.message.isEmpty() ||
        quitDecide())
        return;
    Fncts::beepNbT(1);
    dialogue(this, Fncts::IconeAttention, issue.message, Localisation::Btn_Ok());
}
