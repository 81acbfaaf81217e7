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
#include "engine/types/contact.h"
#include "l10n/localisation.h"
#include "run/execution_recherche.h"
#include "run/parametres_recherche.h"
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
QStringList carnetsIntrouvables(const QStringList& carnetAdresses)
{
    QStringList absents;
    for (const QString& colon : carnetAdresses) {
        if (colon == MotCarnetSysteme) continue;
        const QFileInfo info(Fncts::getFitemAbsPath(colon, true));
        if (info.filePath().isEmpty() || !info.exists() || !info.isReadable())
            absents << Fncts::cheminAffiche(colon);
    }
    return absents;
}

// Where the default vCard folders are looked for, as the user writes them.
QStringList dossiersCarnetParDefaut()
{
    return {QStringLiteral("~/.local/share/contacts"), QStringLiteral("~/.contacts")};
}

QString remplirModele(QString modele, const QStringList& elements)
{
    return modele.replace(Fncts::MarqueurValeur.toString(), elements.join(QStringLiteral(", ")));
}

} // namespace

QString WinMain::texteListeVide(const ParametresRecherche& p) const
{
    QStringList cherche, introuvable;
    if (p.carnet) {
        for (const QString& emplacement : p.emplacements)
            (QFileInfo::exists(emplacement) ? cherche : introuvable)
                << QDir::toNativeSeparators(emplacement);
        if (p.systeme == ParametresRecherche::Systeme::Oui)
            cherche << Localisation::Pref_CarnetSysteme();
        if (m_reglages.carnetAdresses.isEmpty() && p.emplacements.isEmpty())
            introuvable << dossiersCarnetParDefaut();
        introuvable << carnetsIntrouvables(m_reglages.carnetAdresses);
    }
    if (m_reglages.fichTxtPath.isEmpty())
        introuvable << Localisation::Txt_AucunFichierTexte();
    else if (!p.fichier.isEmpty())
        (p.fichierPerdu || !QFileInfo::exists(p.fichier) ? introuvable : cherche)
            << Fncts::cheminAffiche(p.fichier);
    QStringList lignes{Localisation::Txt_ListeVide()};
    if (!cherche.isEmpty()) lignes << remplirModele(Localisation::Txt_ListeVideCherche(), cherche);
    if (!introuvable.isEmpty())
        lignes << remplirModele(Localisation::Txt_ListeVideIntrouvable(), introuvable);
    if (cherche.isEmpty() && introuvable.isEmpty())
        lignes << Localisation::Txt_ListeVideSansSource();
    return lignes.join(u'\n');
}

void WinMain::lancerRecherche()
{
    if (quitDecide()) return; // the window closes: nothing starts any more
    definirPhase(Phase::Recherche);
    // Marks made in the list become the kept events before it is emptied.
    m_liste.garderMarques(m_liste.rowCount() - 1, m_gardes);
    m_liste.resetListe();
    m_listBoxEvenmt->definirMessageVide({});
    const ParametresRecherche p = parametresDuRun();
    m_messageSiVide = texteListeVide(p);
    const QDateTime maintenant = Fncts::maintenant();
    m_staticTextEvDuAu->setText(texteFenetre(calculerFenetre(maintenant, p.fenetre), QLocale()));
    m_progWheelMD->show();
    // The event file is read on the run's worker: a large one takes a while.
    m_recherche.lancer(p, maintenant);
}

ParametresRecherche WinMain::parametresDuRun() const
{
    // The same translation from the settings as quorisel-list's, from the
    // controls as they stand.
    ParametresRecherche p = parametresDesReglages(etatActuel(), m_reglages, m_gardes);
    // A file that is gone is left out; the run goes on with the other sources.
    if (!Fncts::existe(m_reglages.fichText, true)) {
        p.fichier.clear();
        p.fichierPerdu = false;
    }
    return p;
}

void WinMain::finRecherche(const IssueRecherche& issue)
{
    m_issueEnAttente = issue;
    if (issue.arrete)
        QTimer::singleShot(PauseApresArret, this, &WinMain::acheverRecherche);
    else
        acheverRecherche();
}

void WinMain::acheverRecherche()
{
    DialoguesOuverts::duProgramme().apresLesBoites(
        this, [this] { finirRecherche(*std::exchange(m_issueEnAttente, std::nullopt)); });
}

void WinMain::signalerFichierIllisible(const AvisLecture& avis, QObject* parent)
{
    Fncts::beepNbT(1);
    dialogue(parent, Fncts::IconeAttention, avis.message, Localisation::Btn_Ok(), {},
             avis.explication);
}

void WinMain::finirRecherche(const IssueRecherche& issue)
{
    if (m_progWheelMD->isHidden()) {
        Fncts::alerteErreur(QStringLiteral("TimerFinProcess, ProgWheel is not visible, then Timer "
                                           "shouldn't have been launched."));
        return;
    }
    m_progWheelMD->hide();
    const QDateTime laDateThr = issue.run->entrees.fenetre.laDateThr;
    m_reglages.derniereDate = laDateThr;
    if (issue.arrete) {
        // The list stays empty; the kept events wait in their lists.
        Fncts::beepNbT(1);
        dialogue(this, Fncts::IconeNote, Localisation::Txt_Process_annule(),
                 Localisation::Btn_Ok());
    } else {
        m_sons.playT(Fncts::Son::Bop);
        m_liste.reprendre(issue.run->liste);
        // What the Preferences offer: the groups found, the cards left out.
        m_reglages.GroupesTrouves = issue.run->resultats.groupes;
        m_reglages.ExclusParCarte = issue.run->resultats.exclusParCarte;
        // The first row, which the list shows highlighted, is the selected
        // one: the first Space or Left acts on it.
        m_listBoxEvenmt->setCurrentIndex(
            m_listBoxEvenmt->model()->index(0, ListeEvenements::ColTexte));
        // An empty list says where it looked and what it did not find.
        m_listBoxEvenmt->definirMessageVide(m_messageSiVide);
    }
    m_listBoxEvenmt->setFocus();
    definirPhase(Phase::Repos);
    if (issue.arrete) return;
    ActualiserAgenda();
    // Over the idle window, its list filled.
    signalerCarnetsAbsents();
    signalerFichierNonUtf8(issue.run->fichierNonUtf8);
}

void WinMain::signalerFichierNonUtf8(const QString& fichier)
{
    if (std::exchange(m_nonUtf8Signale, fichier) == fichier || fichier.isEmpty()) return;
    Fncts::beepNbT(1);
    dialogue(this, Fncts::IconeAttention,
             Fncts::avecValeurs(Localisation::Txt_FichierNonUtf8(), {fichier}),
             Localisation::Btn_Ok(), {}, Localisation::Txt_EncodageParMenu());
}

void WinMain::signalerCarnetsAbsents()
{
    const QStringList absents = m_checkBoxDsAdrBook->isChecked()
                                    ? carnetsIntrouvables(m_reglages.carnetAdresses)
                                    : QStringList();
    // Told once for the same locations, not at every refresh.
    if (std::exchange(m_carnetsSignales, absents) == absents || absents.isEmpty()) return;
    Fncts::beepNbT(1);
    dialogue(this, Fncts::IconeAttention, Localisation::Txt_CarnetsAbsents(),
             Localisation::Btn_Ok(), {}, absents.join(u'\n'));
}

void WinMain::rafraichir()
{
    if (rechercheEnCours())
        arretDemande();
    else
        lancerRecherche();
}

bool WinMain::arretDemande()
{
    // The run's own token while it works; once it has ended, a completion
    // still waiting for a dialog to close becomes a stopped run's.
    const bool demande = m_recherche.demanderArret() ||
                         (m_issueEnAttente && !std::exchange(m_issueEnAttente->arrete, true));
    if (demande) m_sons.playT(Fncts::Son::Zoum);
    return demande;
}
