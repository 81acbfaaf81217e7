// The main window's opening: the checks that can end the program before the
// window appears, the settings, the About window, then a run or, for those
// who want no search at a later launch of the same day, the prompt to
// refresh.
#include "about/a_propos.h"
#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/fncts_text.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/window/volume_son.h"
#include "l10n/localisation.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace
{

// Days since 1970 in UTC, rounded down (also before 1970).
qint64 JourUtc(const QDateTime& moment)
{
    const qint64 s = moment.toSecsSinceEpoch();
    return s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
}

// Settings that could not be read, or an encoding row out of the table: the
// run goes on with the defaults, and the user is told which file and why.
void AvertirReglages(QObject* fenetre, const Reglages& r)
{
    const auto avertir = [fenetre](const QString& message, const QString& explication) {
        Fncts::DemandeDialogue d;
        d.message = message;
        d.explication = explication;
        d.action = Localisation::Btn_Ok();
        d.icone = Fncts::IconeAttention;
        d.parent = fenetre;
        Fncts::MyDialogBox(d);
    };
    if (const EchecPrefs& e = r.EchecLecture)
        avertir(Localisation::Txt_PrefsIllisibles(),
                QDir::toNativeSeparators(e.chemin) + u'\n' + RaisonEchecPrefs(e));
    if (r.EncodageRejete)
        avertir(Localisation::Txt_EncodageInconnu(), QStringLiteral("Encodage Source : ") + *r.EncodageRejete);
}

} // namespace

bool WinMain::Event_Opening(bool listeVoulue)
{
    Fncts::LabBlockUI_Opening(this);
    m_reglages.DateDuJour = Fncts::Maintenant();
    if (const QString fatal = VerifEcranEtDossier(); !fatal.isEmpty()) {
        FinOuvertureFatale(fatal);
        return false;
    }
    SliderTolerInf->setValue(-7);
    SliderTolerSup->setValue(7);
    remplirEncodages();
    Fncts::CtrlFenetrOuv({this});
    const bool prefsAbsentes = m_reglages.PrefsCharger(m_etat, m_gardes, ContexteFenetre());
    AppliquerEtat(m_etat);
    App::DefVolSon(m_sons, m_etat.Volume, true);
    AppliquerPoliceListe(Fncts::PoliceDepuisIndices(m_tablesPolices, m_policeListe, m_reglages.IndLstBxFont));
    const bool manquant = EtatFichierTexte();
    show();
    AvertirReglages(this, m_reglages);
    // Modal: the run starts once it is closed.
    OuvrirAPropos(prefsAbsentes);
    if (manquant) {
        Fncts::BeepNbT(1);
        // The setting stays: a key or network folder may only be away for now.
        Dialogue(this, Fncts::IconeAttention, Localisation::Txt_ErreurPathFich(), Localisation::Btn_Ok(),
                 {}, Fncts::CheminAffiche(m_reglages.FichTxtPath));
    }
    const qint64 jours = JourUtc(m_reglages.DateDuJour) - JourUtc(m_reglages.DateDerLaunch);
    DecisionRecherche(jours, listeVoulue || prefsAbsentes);
    // The quiet check of the day; its mode belongs to the update check.
    if (m_reglages.AutoCheckUpdt && jours > 0 && m_services.verifMaj) m_services.verifMaj(*this, true);
    return true;
}

QString WinMain::VerifEcranEtDossier()
{
    const QString entete = QStringLiteral("Error ! Please contact the authors.\n \n");
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize dispo = ecran ? ecran->availableSize() : QSize();
    if (dispo.width() - 60 < minimumWidth() || dispo.height() - 60 < minimumHeight())
        return entete + QStringLiteral("The screen size is too small.");
    m_dossierPref = Fncts::DefDossAppDataPref();
    m_tablesPolices = Fncts::TablesPolicesDe(m_dossierPref);
    if (m_dossierPref.isEmpty())
        return entete + QStringLiteral("Impossible to create the Preferences folder.");
    return {};
}

void WinMain::FinOuvertureFatale(const QString& message)
{
    GroupBoxFichier->EcrireChemin(Localisation::Txt_Attente());
    Fncts::BeepNbT(1);
    Dialogue(nullptr, Fncts::IconeStop, message, Localisation::Btn_Quit());
    m_dossierPref.clear();
    // The opening never completed: the quit is decided at once, nothing saved.
    DefinirPhase(Phase::Fermeture);
    m_timerQuit.start();
}

void WinMain::AppliquerPoliceListe(const PoliceListe& police)
{
    ListBoxEvenmt->setFont(police.police);
    ListBoxEvenmt->DefinirHauteurLignes(police.hauteurLigne - Fncts::HauteurLigneAuto(police.police));
}

bool WinMain::EtatFichierTexte()
{
    m_reglages.FichText = m_reglages.FichTxtPath.isEmpty()
                              ? QString()
                              : Fncts::GetFitemAbsPath(m_reglages.FichTxtPath, true);
    if (Fncts::PasNil_Existe_Alias(m_reglages.FichText, true)) {
        // The real path for the user; the colon form stays in the settings file.
        GroupBoxFichier->EcrireChemin(QDir::toNativeSeparators(m_reglages.FichText));
        return false;
    }
    m_reglages.FichText.clear();
    CheckBoxDsFichText->setChecked(false);
    GroupBoxFichier->EcrireChemin(Localisation::Txt_Attente());
    return !m_reglages.FichTxtPath.isEmpty();
}

void WinMain::OuvrirAPropos(bool prefsAbsentes)
{
    const auto mode = APropos::ModeAuLancement(prefsAbsentes, m_reglages);
    if (mode && m_services.aPropos) m_services.aPropos(*this, *mode == APropos::ModeInfos::DemandeDon);
}

void WinMain::DecisionRecherche(qint64 jours, bool listeVoulue)
{
    if (m_reglages.PasRechMemeJ && jours <= 0 && !listeVoulue) {
        m_liste.ResetListe();
        const QString invite = Localisation::Txt_CliquerBtnRafraich();
        StaticTextEvDuAu->setText(Fncts::FracTexte(invite, 1) + Localisation::Btn_Refaire() +
                                  Fncts::FracTexte(invite, 2));
        DefinirPhase(Phase::Repos);
    } else {
        L_ThreadMDate();
    }
}
