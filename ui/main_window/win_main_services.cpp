// The program's own services behind the window's seams: the About window and
// the donation request, the update check the window owns, help, donation and
// the Preferences window with its live preview on the list.
#include "update/verif_maj.h"
#include "about/a_propos.h"
#include "about/vrf_ver_maj.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/window/win_prefs.h"
#include "ui/main_window/win_main.h"

WinMain::Services WinMain::ServicesDuProgramme()
{
    Services s;
    s.aPropos = [](WinMain& w, bool don) {
        APropos::MontrerInfos(w.m_reglages, w.m_services.ouvreur,
                              don ? APropos::ModeInfos::DemandeDon : APropos::ModeInfos::APropos, &w);
    };
    s.verifMaj = [](WinMain& w, bool auLancement) {
        if (!w.m_verifMaj) {
            // What the answer says, over the window, once the window is free.
            const auto montrer = [&w](const Fncts::AnnonceMaJ& annonce, bool discret) {
                Fncts::VrfVerMaJ(annonce, discret, Fncts::TextesVerMaJLocalises(),
                                 [&w](const QUrl& adresse) { w.Ouvrir(adresse); }, &w);
            };
            w.m_verifMaj = new VerifMaJ(montrer, &w);
            w.m_verifMaj->SetProgrammeLibre([&w] { return w.CommandesPermises(); });
        }
        if (auLancement)
            w.m_verifMaj->DemanderAuLancement(w.m_reglages.AutoCheckUpdt, w.m_reglages.DateDuJour,
                                              w.m_reglages.DateDerLaunch);
        else
            w.m_verifMaj->Demander();
    };
    s.aide = [](WinMain& w) { APropos::AideAide(w.m_reglages, w.m_services.ouvreur, &w); };
    s.don = [](WinMain& w) { APropos::AppleDon(w.m_reglages, w.m_services.ouvreur, &w); };
    s.preferences = [](WinMain& w) {
        const Reglages avant = w.m_reglages;
        const bool ok = WinPrefs::Montrer(w.m_reglages, w.m_tablesPolices, w.m_sons, &w, w.m_policeListe,
                                          [&w](const PoliceListe& police) { w.AppliquerPoliceListe(police); });
        // The list shows the new settings at once, not at the next refresh.
        if (ok && WinPrefs::ChangeLesLignes(avant, w.m_reglages) && w.CommandesPermises()) w.L_ThreadMDate();
    };
    s.ouvreur = Bureau::Ouvreur::DuBureau();
    return s;
}

void WinMain::Ouvrir(const QUrl& adresse)
{
    m_services.ouvreur.Ouvrir(adresse, this);
}
