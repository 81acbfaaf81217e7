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
#include "l10n/localisation.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/window/volume_son.h"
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
qint64 jourUtc(const QDateTime& moment)
{
    const qint64 s = moment.toSecsSinceEpoch();
    return s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
}

// Settings that could not be read, or an encoding row out of the table: the
// run goes on with the defaults, and the user is told which file and why.
void avertirReglages(QObject* fenetre, const Reglages& r)
{
    const auto avertir = [fenetre](const QString& message, const QString& explication) {
        Fncts::DemandeDialogue d;
        d.message = message;
        d.explication = explication;
        d.action = Localisation::Btn_Ok();
        d.icone = Fncts::IconeAttention;
        d.parent = fenetre;
        Fncts::myDialogBox(d);
    };
    if (const EchecPrefs& e = r.echecLecture)
        avertir(Localisation::Txt_PrefsIllisibles(),
                QDir::toNativeSeparators(e.chemin) + u'\n' + raisonEchecPrefs(e));
    if (r.encodageRejete)
        avertir(Localisation::Txt_EncodageInconnu(),
                QStringLiteral("Encodage Source : ") + *r.encodageRejete);
}

} // namespace

bool WinMain::ouvrir(bool listeVoulue)
{
    Fncts::suivreBlocage(this);
    m_reglages.dateDuJour = Fncts::maintenant();
    if (const QString fatal = verifEcranEtDossier(); !fatal.isEmpty()) {
        finOuvertureFatale(fatal);
        return false;
    }
    m_sliderTolerInf->setValue(-7);
    m_sliderTolerSup->setValue(7);
    remplirEncodages();
    Fncts::ctrlFenetrOuv({this});
    const bool prefsAbsentes = m_reglages.prefsCharger(m_etat, m_gardes, contexteFenetre());
    appliquerEtat(m_etat);
    App::defVolSon(m_sons, m_etat.volume, true);
    appliquerPoliceListe(
        Fncts::policeDepuisIndices(m_tablesPolices, m_policeListe, m_reglages.indLstBxFont));
    const bool manquant = etatFichierTexte();
    show();
    avertirReglages(this, m_reglages);
    // Modal: the run starts once it is closed.
    ouvrirAPropos(prefsAbsentes);
    if (manquant) {
        Fncts::beepNbT(1);
        // The setting stays: a key or network folder may only be away for now.
        dialogue(this, Fncts::IconeAttention, Localisation::Txt_ErreurPathFich(),
                 Localisation::Btn_Ok(), {}, Fncts::cheminAffiche(m_reglages.fichTxtPath));
    }
    const qint64 jours = jourUtc(m_reglages.dateDuJour) - jourUtc(m_reglages.dateDerLaunch);
    decisionRecherche(jours, listeVoulue || prefsAbsentes);
    // The quiet check of the day; its mode belongs to the update check.
    if (m_reglages.autoCheckUpdt && jours > 0 && m_services.verifMaj)
        m_services.verifMaj(*this, true);
    return true;
}

QString WinMain::verifEcranEtDossier()
{
    const QString entete = QStringLiteral("Error ! Please contact the authors.\n \n");
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize dispo = ecran ? ecran->availableSize() : QSize();
    if (dispo.width() - 60 < minimumWidth() || dispo.height() - 60 < minimumHeight())
        return entete + QStringLiteral("The screen size is too small.");
    m_dossierPref = Fncts::defDossAppDataPref();
    m_tablesPolices = Fncts::tablesPolicesDe(m_dossierPref);
    if (m_dossierPref.isEmpty())
        return entete + QStringLiteral("Impossible to create the Preferences folder.");
    return {};
}

void WinMain::finOuvertureFatale(const QString& message)
{
    m_groupBoxFichier->ecrireChemin(Localisation::Txt_Attente());
    Fncts::beepNbT(1);
    dialogue(nullptr, Fncts::IconeStop, message, Localisation::Btn_Quit());
    m_dossierPref.clear();
    // The opening never completed: the quit is decided at once, nothing saved.
    definirPhase(Phase::Fermeture);
    m_timerQuit.start();
}

void WinMain::appliquerPoliceListe(const PoliceListe& police)
{
    m_listBoxEvenmt->setFont(police.police);
    m_listBoxEvenmt->definirHauteurLignes(police.hauteurLigne -
                                          Fncts::hauteurLigneAuto(police.police));
}

bool WinMain::etatFichierTexte()
{
    m_reglages.fichText = m_reglages.fichTxtPath.isEmpty()
                              ? QString()
                              : Fncts::getFitemAbsPath(m_reglages.fichTxtPath, true);
    if (Fncts::existe(m_reglages.fichText, true)) {
        // The real path for the user; the colon form stays in the settings file.
        m_groupBoxFichier->ecrireChemin(QDir::toNativeSeparators(m_reglages.fichText));
        return false;
    }
    m_reglages.fichText.clear();
    m_checkBoxDsFichText->setChecked(false);
    m_groupBoxFichier->ecrireChemin(Localisation::Txt_Attente());
    return !m_reglages.fichTxtPath.isEmpty();
}

void WinMain::ouvrirAPropos(bool prefsAbsentes)
{
    const auto mode = APropos::modeAuLancement(prefsAbsentes, m_reglages);
    if (mode && m_services.aPropos)
        m_services.aPropos(*this, *mode == APropos::ModeInfos::DemandeDon);
}

void WinMain::decisionRecherche(qint64 jours, bool listeVoulue)
{
    if (m_reglages.pasRechMemeJ && jours <= 0 && !listeVoulue) {
        m_liste.resetListe();
        const QString invite = Localisation::Txt_CliquerBtnRafraich();
        m_staticTextEvDuAu->setText(Fncts::fracTexte(invite, 1) + Localisation::Btn_Refaire() +
                                    Fncts::fracTexte(invite, 2));
        definirPhase(Phase::Repos);
    } else {
        lancerRecherche();
    }
}
