// Search runs in the window: the start step, the worker's inputs, and the
// completion step that fills the list.
#include "common/alerte.h"
#include "common/files/element.h"
#include "common/fncts.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "engine/addressbook/carnet_vcard.h"
#include "engine/textfile/lire_fichier.h"
#include "prefs/settings/reglages_utilisateur.h"
#include "resources/localisation.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

void WinMain::L_ThreadMDate()
{
    m_recherche.DebutRun();
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    // Marks made in the list become the kept events before it is emptied.
    m_liste.MemEvnmtImp(m_liste.rowCount() - 1, m_gardes);
    m_liste.ResetListe();
    ParametresFenetre p;
    p.tolerInf = SliderTolerInf->value();
    p.tolerSup = SliderTolerSup->value();
    p.derniereDate = m_reglages.DerniereDate;
    const FenetreRecherche fenetre = CalculerFenetre(Fncts::Maintenant(), p);
    EntreesRecherche entrees = EntreesDuRun(fenetre);
    StaticTextEvDuAu->setText(TexteFenetre(fenetre, entrees.locale));
    ProgWheelMD->show();
    m_recherche.LancerWorker(std::move(entrees));
}

EntreesRecherche WinMain::EntreesDuRun(const FenetreRecherche& fenetre)
{
    EntreesRecherche e = EntreesParDefaut(fenetre);
    // The text file is read here, before the worker starts.
    if (CheckBoxDsFichText->isChecked() && Fncts::PasNil_Existe_Alias(m_reglages.FichText, true)) {
        LectureFichier lecture = LireFichier(
            m_reglages.FichText, m_encodFich.at(PopupEncodSrc->currentIndex()), this);
        if (lecture.statut == StatutLecture::Lu)
            e.TabFich = std::move(lecture.lignes);
        else
            EnableBoutsFich(false);
    }
    e.ThDrapDsFichText = CheckBoxDsFichText->isChecked();
    e.ThDrapDsAdrBook = CheckBoxDsAdrBook->isChecked();
    e.positions = DefPosJMA(PopupFDate->currentIndex(), true);
    e.importants = m_gardes;
    if (e.ThDrapDsAdrBook) {
        const QStringList lieux = m_reglages.CarnetAdresses.isEmpty()
                                      ? CarnetVCard::EmplacementsParDefaut()
                                      : CheminsCarnetAdresses(m_reglages);
        e.carnet = std::make_shared<CarnetVCard>(lieux);
    }
    e.reglages.AffCompagny = m_reglages.AffCompagny;
    e.reglages.AffTelPhone = m_reglages.AffTelPhone;
    return e;
}

void WinMain::TimerFinMDate_Action(bool arrete)
{
    if (ProgWheelMD->isHidden()) {
        Fncts::AlerteErreur(QStringLiteral("TimerFinProcess, ProgWheel is not visible, then Timer "
                                           "shouldn't have been launched."));
        return;
    }
    ProgWheelMD->hide();
    const QDateTime laDateThr = m_recherche.entrees().fenetre.LaDateThr;
    m_reglages.DerniereDate = MemeDate(laDateThr);
    if (arrete) {
        // The list stays empty; the kept events wait in their lists.
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox({Localisation::Txt_Process_annule(), {}, Localisation::Btn_Ok(), {}, {},
                            Fncts::IconeNote, this, true});
    } else {
        Fncts::PlayT(Fncts::Son::Bop);
        m_liste.Remplir(m_recherche.resultats(), laDateThr);
    }
    ListBoxEvenmt->setFocus();
    Fncts::DrapMenu = true;
    EnableMenuBoutons();
}

void WinMain::PushButtRefaire_Pressed()
{
    if (ThDateEnCours())
        ArretDemande();
    else
        L_ThreadMDate();
}

bool WinMain::ArretDemande()
{
    if (!m_recherche.DemanderArret()) return false;
    Fncts::PlayT(Fncts::Son::Zoum);
    return true;
}
