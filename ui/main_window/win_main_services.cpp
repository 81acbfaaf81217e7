// The program's own services behind the window's seams: the About window and
// the donation request, the update check the window owns, help, donation and
// the Preferences window with its live preview on the list.
#include "about/a_propos.h"
#include "about/vrf_ver_maj.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/window/win_prefs.h"
#include "ui/main_window/win_main.h"
#include "update/verif_maj.h"

WinMain::Services WinMain::servicesDuProgramme()
{
    Services s;
    s.aPropos = [](WinMain& w, bool don) {
        APropos::montrerInfos(w.m_reglages, w.m_services.ouvreur,
                              don ? APropos::ModeInfos::DemandeDon : APropos::ModeInfos::APropos,
                              &w);
    };
    s.verifMaj = [](WinMain& w, bool auLancement) {
        if (!w.m_verifMaj) {
            // What the answer says, over the window, once the window is free.
            const auto montrer = [&w](const Fncts::AnnonceMaJ& annonce, bool discret) {
                Fncts::vrfVerMaJ(
                    annonce, discret, Fncts::textesVerMaJLocalises(),
                    [&w](const QUrl& adresse) { w.ouvrirAdresse(adresse); }, &w);
            };
            w.m_verifMaj = new VerifMaJ(montrer, &w);
            w.m_verifMaj->setProgrammeLibre([&w] { return w.commandesPermises(); });
        }
        if (auLancement)
            w.m_verifMaj->demanderAuLancement(w.m_reglages.autoCheckUpdt, w.m_reglages.dateDuJour,
                                              w.m_reglages.dateDerLaunch);
        else
            w.m_verifMaj->demander();
    };
    s.aide = [](WinMain& w) { APropos::aideAide(w.m_reglages, w.m_services.ouvreur, &w); };
    s.don = [](WinMain& w) { APropos::appleDon(w.m_reglages, w.m_services.ouvreur, &w); };
    s.preferences = [](WinMain& w) {
        const Reglages avant = w.m_reglages;
        const bool ok =
            WinPrefs::montrer(w.m_reglages, w.m_tablesPolices, w.m_sons, &w, w.m_policeListe,
                              [&w](const PoliceListe& police) { w.appliquerPoliceListe(police); });
        // The list shows the new settings at once, not at the next refresh.
        if (ok && WinPrefs::changeLesLignes(avant, w.m_reglages) && w.commandesPermises())
            w.lancerRecherche();
        if (ok && avant.CalendrierBureau != w.m_reglages.CalendrierBureau)
            w.CalendrierBureauChoisi();
    };
    s.ouvreur = Bureau::Ouvreur::duBureau();
    return s;
}

void WinMain::ouvrirAdresse(const QUrl& adresse)
{
    m_services.ouvreur.ouvrirAdresse(adresse, this);
}
