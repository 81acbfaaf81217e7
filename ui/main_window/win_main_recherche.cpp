// Search runs in the window: the start step with the run's parameters, and
// the completion step that fills the list. The run itself is the application
// layer's Recherche.
#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/fncts_text.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "run/execution_recherche.h"
#include "run/parametres_recherche.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace
{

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

// Where the default vCard folders are looked for, as the user writes them.
QStringList DossiersCarnetParDefaut()
{
    return {QStringLiteral("~/.local/share/contacts"), QStringLiteral("~/.contacts")};
}

QString Remplir(QString modele, const QStringList& elements)
{
    return modele.replace(Fncts::MarqueurValeur.toString(), elements.join(QStringLiteral(", ")));
}

} // namespace

QString WinMain::TexteListeVide(const ParametresRecherche& p) const
{
    QStringList cherche, introuvable;
    if (p.carnet) {
        for (const QString& emplacement : p.emplacements)
            (QFileInfo::exists(emplacement) ? cherche : introuvable) << QDir::toNativeSeparators(emplacement);
        if (p.systeme == ParametresRecherche::Systeme::Oui) cherche << Localisation::Pref_CarnetSysteme();
        if (m_reglages.CarnetAdresses.isEmpty() && p.emplacements.isEmpty())
            introuvable << DossiersCarnetParDefaut();
        introuvable << CarnetsIntrouvables(m_reglages.CarnetAdresses);
    }
    if (m_reglages.FichTxtPath.isEmpty())
        introuvable << Localisation::Txt_AucunFichierTexte();
    else if (!p.fichier.isEmpty())
        (p.fichierPerdu || !QFileInfo::exists(p.fichier) ? introuvable : cherche) << Fncts::CheminAffiche(p.fichier);
    QStringList lignes{Localisation::Txt_ListeVide()};
    if (!cherche.isEmpty()) lignes << Remplir(Localisation::Txt_ListeVideCherche(), cherche);
    if (!introuvable.isEmpty()) lignes << Remplir(Localisation::Txt_ListeVideIntrouvable(), introuvable);
    if (cherche.isEmpty() && introuvable.isEmpty()) lignes << Localisation::Txt_ListeVideSansSource();
    return lignes.join(u'\n');
}

void WinMain::L_ThreadMDate()
{
    if (QuitDecide()) return; // the window closes: nothing starts any more
    DefinirPhase(Phase::Recherche);
    // Marks made in the list become the kept events before it is emptied.
    m_liste.MemEvnmtImp(m_liste.rowCount() - 1, m_gardes);
    m_liste.ResetListe();
    ListBoxEvenmt->DefinirMessageVide({});
    const ParametresRecherche p = ParametresDuRun();
    m_messageSiVide = TexteListeVide(p);
    const QDateTime maintenant = Fncts::Maintenant();
    StaticTextEvDuAu->setText(TexteFenetre(CalculerFenetre(maintenant, p.fenetre), QLocale()));
    ProgWheelMD->show();
    // The event file is read on the run's worker: a large one takes a while.
    m_recherche.Lancer(p, maintenant);
}

ParametresRecherche WinMain::ParametresDuRun() const
{
    // The same translation from the settings as quorisel-list's, from the
    // controls as they stand.
    ParametresRecherche p = ParametresDesReglages(EtatActuel(), m_reglages, m_gardes);
    // A file that is gone is left out; the run goes on with the other sources.
    if (!Fncts::PasNil_Existe_Alias(m_reglages.FichText, true)) {
        p.fichier.clear();
        p.fichierPerdu = false;
    }
    return p;
}

void WinMain::FinRecherche(const IssueRecherche& issue)
{
    m_issueEnAttente = issue;
    if (issue.arrete)
        QTimer::singleShot(PauseApresArret, this, &WinMain::AcheverRecherche);
    else
        AcheverRecherche();
}

void WinMain::AcheverRecherche()
{
    DialoguesOuverts::Programme().ApresLesBoites(this, [this] {
        TimerFinMDate_Action(*std::exchange(m_issueEnAttente, std::nullopt));
    });
}

void WinMain::SignalerFichierIllisible(const AvisLecture& avis, QObject* parent)
{
    Fncts::BeepNbT(1);
    Dialogue(parent, Fncts::IconeAttention, avis.message, Localisation::Btn_Ok(), {}, avis.explication);
}

void WinMain::TimerFinMDate_Action(const IssueRecherche& issue)
{
    if (ProgWheelMD->isHidden()) {
        Fncts::AlerteErreur(QStringLiteral("TimerFinProcess, ProgWheel is not visible, then Timer "
                                           "shouldn't have been launched."));
        return;
    }
    ProgWheelMD->hide();
    const QDateTime laDateThr = issue.run->entrees.fenetre.LaDateThr;
    m_reglages.DerniereDate = laDateThr;
    if (issue.arrete) {
        // The list stays empty; the kept events wait in their lists.
        Fncts::BeepNbT(1);
        Dialogue(this, Fncts::IconeNote, Localisation::Txt_Process_annule(), Localisation::Btn_Ok());
    } else {
        m_sons.PlayT(Fncts::Son::Bop);
        m_liste.Reprendre(issue.run->liste);
        // The first row, which the list shows highlighted, is the selected
        // one: the first Space or Left acts on it.
        ListBoxEvenmt->setCurrentIndex(m_liste.index(0, ListeEvenements::ColTexte));
        // An empty list says where it looked and what it did not find.
        ListBoxEvenmt->DefinirMessageVide(m_messageSiVide);
    }
    ListBoxEvenmt->setFocus();
    DefinirPhase(Phase::Repos);
    if (issue.arrete) return;
    // Over the idle window, its list filled.
    SignalerCarnetsAbsents();
    SignalerFichierNonUtf8(issue.run->fichierNonUtf8);
}

void WinMain::SignalerFichierNonUtf8(const QString& fichier)
{
    if (std::exchange(m_nonUtf8Signale, fichier) == fichier || fichier.isEmpty()) return;
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeAttention,
             Fncts::AvecValeurs(Localisation::Txt_FichierNonUtf8(), {fichier}),
             Localisation::Btn_Ok(), {}, Localisation::Txt_EncodageParMenu());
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
    // The run's own token while it works; once it has ended, a completion
    // still waiting for a dialog to close becomes a stopped run's.
    const bool demande = m_recherche.DemanderArret() ||
                         (m_issueEnAttente && !std::exchange(m_issueEnAttente->arrete, true));
    if (demande) m_sons.PlayT(Fncts::Son::Zoum);
    return demande;
}
