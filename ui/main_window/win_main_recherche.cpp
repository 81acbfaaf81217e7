// Search runs in the window: the start step, the worker's inputs, and the
// completion step that fills the list.
#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/fncts.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "engine/types/contact.h"
#include "prefs/search_inputs/execution_recherche.h"
#include "prefs/search_inputs/parametres_recherche.h"
#include "resources/localisation.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QThread>

#include <memory>

namespace
{

// Runs `travail` on a helper thread while this thread's event loop turns, so
// that the window stays live; the alerts, beeps and dialogs it asks for are
// shown on this thread meanwhile.
void HorsFil(QObject* contexte, const std::function<void()>& travail)
{
    QThread* const ici = QThread::currentThread();
    const auto surCeFil = [contexte, ici](const std::function<void()>& f) {
        if (QThread::currentThread() == ici)
            f();
        else
            QMetaObject::invokeMethod(contexte, f, Qt::BlockingQueuedConnection);
    };
    Fncts::DialogueHandler dialogue = Fncts::SetDialogueHandler(nullptr);
    Fncts::SetDialogueHandler([&](const Fncts::DemandeDialogue& d) {
        int reponse = 0;
        surCeFil([&] { reponse = dialogue(d); });
        return reponse;
    });
    Fncts::BeepHandler beep = Fncts::SetBeepHandler(nullptr);
    Fncts::SetBeepHandler([&] { surCeFil(beep); });
    Fncts::AlerteHandler alerte = Fncts::SetAlerteHandler(nullptr);
    Fncts::SetAlerteHandler([&](const QString& texte) { surCeFil([&] { alerte(texte); }); });

    QEventLoop boucle;
    std::unique_ptr<QThread> fil(QThread::create(travail));
    QObject::connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit);
    fil->start();
    boucle.exec();
    fil->wait();
    Fncts::SetDialogueHandler(std::move(dialogue));
    Fncts::SetBeepHandler(std::move(beep));
    Fncts::SetAlerteHandler(std::move(alerte));
}

// The saved address-book locations that cannot be read now, as the user
// knows them; the command-line twin warns of the same.
QStringList CarnetsIntrouvables(const QStringList& carnetAdresses)
{
    QStringList absents;
    for (const QString& colon : carnetAdresses) {
        if (colon == MotCarnetSysteme) continue;
        const QFileInfo info(Fncts::GetFitemAbsPath(colon, true));
        if (info.filePath().isEmpty() || !info.exists() || !info.isReadable())
            absents << Fncts::CheminAffiche(colon);
    }
    return absents;
}

} // namespace

void WinMain::L_ThreadMDate()
{
    m_recherche.DebutRun();
    Fncts::DrapMenu = false;
    EnableMenuBoutons();
    // Marks made in the list become the kept events before it is emptied.
    m_liste.MemEvnmtImp(m_liste.rowCount() - 1, m_gardes);
    m_liste.ResetListe();
    EntreesRecherche entrees = EntreesDuRun();
    StaticTextEvDuAu->setText(TexteFenetre(entrees.fenetre, entrees.locale));
    ProgWheelMD->show();
    m_recherche.LancerWorker(std::move(entrees));
}

EntreesRecherche WinMain::EntreesDuRun()
{
    // The same translation from the settings as quorisel-list's, from the
    // controls as they stand.
    ParametresRecherche p = ParametresDesReglages(EtatActuel(), m_reglages, m_gardes);
    const auto sansFichier = [&p] {
        p.fichier.clear();
        p.fichierPerdu = false;
    };
    // A file that is gone is left out; the run goes on with the other sources.
    if (!Fncts::PasNil_Existe_Alias(m_reglages.FichText, true)) sansFichier();
    const QDateTime maintenant = Fncts::Maintenant();
    EntreesRecherche e;
    EchecEntrees echec = EchecEntrees::Aucun;
    if (p.fichier.isEmpty())
        echec = EntreesDesParametres(p, maintenant, e);
    else // a large file takes a while to read and decode: not on this thread
        HorsFil(this, [&] { echec = EntreesDesParametres(p, maintenant, e); });
    if (echec != EchecEntrees::Aucun) {
        // The reading failed and said so: without the file, and its controls off.
        EnableBoutsFich(false);
        sansFichier();
        EntreesDesParametres(p, maintenant, e);
    }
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
    m_reglages.DerniereDate = laDateThr;
    if (arrete) {
        // The list stays empty; the kept events wait in their lists.
        Fncts::BeepNbT(1);
        Dialogue(this, Fncts::IconeNote, Localisation::Txt_Process_annule(), Localisation::Btn_Ok());
    } else {
        Fncts::PlayT(Fncts::Son::Bop);
        m_liste.Remplir(m_recherche.resultats(), laDateThr);
        // The first row, which the list shows highlighted, is the selected
        // one: the first Space or Left acts on it.
        ListBoxEvenmt->setCurrentIndex(m_liste.index(0, ListeEvenements::ColTexte));
    }
    ListBoxEvenmt->setFocus();
    Fncts::DrapMenu = true;
    EnableMenuBoutons();
    if (!arrete) SignalerCarnetsAbsents(); // over the idle window, its list filled
}

void WinMain::SignalerCarnetsAbsents()
{
    const QStringList absents =
        CheckBoxDsAdrBook->isChecked() ? CarnetsIntrouvables(m_reglages.CarnetAdresses) : QStringList();
    // Told once for the same locations, not at every refresh.
    if (std::exchange(m_carnetsSignales, absents) == absents || absents.isEmpty()) return;
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeAttention, Localisation::Txt_CarnetsAbsents(), Localisation::Btn_Ok(), {},
             absents.join(u'\n'));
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
