#pragma once
// The program's one main window: the event list, the two tolerance sliders,
// the sources, the event-file group and the buttons, with its opening, its
// search runs, its menus and its closing. It lives for the whole process;
// closing it ends the program. Split over files by concern:
//   win_main.cpp            construction, layout, the controls <-> settings copy
//   win_main_ouverture.cpp  the opening sequence
//   win_main_recherche.cpp  search runs (start and completion steps)
//   win_main_liste.cpp      list gestures and window keys
//   win_main_menus.cpp      the menu bar and the enabling of commands
//   win_main_fermeture.cpp  closing and quitting
//   win_main_fichier.cpp    the event file: choice, drops, the drop veil
//   win_main_export.cpp     the list export
//   win_main_email.cpp      e-mail of wishes and reveal of the row's person
//   win_main_trouver.cpp    the search field that filters the list
//   win_main_services.cpp   the program's own About, update, help, donation
//                           and Preferences services
// Its controls of their own: the list (vue_evenements.h), the event-file
// group (groupe_fichier.h) and the busy wheel (roue_attente.h).
#include "common/alerte.h"
#include "common/bureau/ouvreur.h"
#include "common/encodings/table_encodages.h"
#include "common/gui/sons.h"
#include "engine/list/liste_evenements.h"
#include "engine/types/evenements_importants.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/settings/reglages.h"
#include "run/agenda.h"
#include "run/recherche.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class GroupeFichierEvenements;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QSlider;
class RoueAttente;
class VerifMaJ;
struct PoliceListe;
class VueEvenements;

class WinMain : public QMainWindow
{
    Q_OBJECT
public:
    // What the window asks of windows and services that come with their own
    // work (About, update check, help, donation, preferences). An empty one
    // answers with a beep. `quitter` ends the application (exit code 0).
    // `ouvreur` opens web pages, e-mails and files with the desktop.
    struct Services {
        std::function<void(WinMain&, bool donation)> aPropos; // modal About window
        // An update request: the quiet one at launch, or the menu's.
        std::function<void(WinMain&, bool auLancement)> verifMaj;
        std::function<void(WinMain&)> aide;
        std::function<void(WinMain&)> don;
        std::function<void(WinMain&)> preferences; // modal Preferences window
        std::function<void()> quitter;
        Bureau::Ouvreur ouvreur;
    };

    // The window's lifecycle, one state: the opening (checks, settings, the
    // first dialogs), idle, a search run (from its start to the window's
    // completion of it), quitting (decided and saved: nothing may start any
    // more) and closed (the quit's own close, the program ending).
    enum class Phase { Ouverture, Repos, Recherche, Fermeture, Fermee };
    Q_ENUM(Phase)

    // ms between a stopped run's end and its completion in the window, as
    // the user has always seen it (the stop's sound, then the "cancelled" note).
    static constexpr int PauseApresArret = 200;

    explicit WinMain(Services services = {}, QWidget* parent = nullptr);
    // The services of the running program: the About and Preferences
    // windows, the update check the window owns, help and donation.
    static Services servicesDuProgramme();
    ~WinMain() override;

    // The opening sequence: checks, settings, the window shown, then a run or
    // the refresh prompt. False when it ended on the fatal path (nothing
    // shown, nothing saved, the quit under way). `listeVoulue`: the window
    // opens for the login notification, which always shows the list.
    bool ouvrir(bool listeVoulue = false);

    Phase phase() const { return m_phase; }
    // The window's commands are on: idle, and no dialog or modal window up.
    bool commandesPermises() const;
    // The window's opening, or a run in progress: its worker, or its
    // completion waiting for the pause or a dialog (not the completion
    // itself, which may ask the user).
    bool rechercheEnCours() const
    {
        return m_phase == Phase::Ouverture ||
               (m_phase == Phase::Recherche && (m_recherche.enCours() || m_issueEnAttente));
    }
    const Reglages& reglages() const { return m_reglages; }
    const EvenementsImportants& gardes() const { return m_gardes; }
    ListeEvenements& liste() { return m_liste; }
    Recherche& recherche() { return m_recherche; }
    // The desktop's calendar is being brought up to date (or removed).
    bool AgendaEnCours() const { return m_agenda.enCours(); }
    Fncts::Sons& sons() { return m_sons; } // the Preferences set their volume

    // The contacts application's arguments that show the person `id` of a
    // row with the fields `champs`: for a contact of the desktop's address
    // book, its address, else its name; none for a card of a file, nor for a
    // row without fields.
    static QStringList argumentsRevelation(const QString& id, const ChampsContact* champs);
    // The saved bounds `voulu` (the window's inside) fitted with the window
    // manager's frame `cadre` into the screen's free area `dispo` (a smaller
    // screen, a larger scale), never below `minimum`.
    static QRect dansLEcran(const QRect& voulu, const QRect& dispo, const QSize& minimum,
                            const QMargins& cadre = {});
    // The notice of an event file the run did not read: one beep and the
    // caution dialog over `parent` (none: application-modal). The login
    // notification tells it the same way.
    static void signalerFichierIllisible(const AvisLecture& avis, QObject* parent = nullptr);

    // Commands (the buttons, the keys and the menus call these).
    void lancerRecherche();
    void rafraichir();
    void quitter();
    void enableMenuBoutons();
    void enableBoutsFich(bool actif);
    void choisirOuEditerFichier();
    // Adopts `fichier` as the event file; "" asks for one first.
    void adopterFichier(QString fichier);
    void exporter();
    void mettreAJourMenus();
    // The one close decision; true refuses the close.
    bool refuserFermeture(bool appQuitting);

Q_SIGNALS:
    // The lifecycle moved on to `phase`.
    void phaseChangee(WinMain::Phase phase);
    // The window became idle (true) or busy with its opening or a run
    // (false); the commands follow. A decided quit leaves them as they are
    // until the window closes.
    void reposChange(bool repos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // Construction and layout.
    void creerControles();
    QLayout* creerBandeauHaut();
    QLayout* creerCurseurs();
    QLayout* creerRangeeBoutons();
    void connecterControles();
    // The search field.
    QLayout* creerRecherche();
    void connecterRecherche();
    // A key in the search field: true when it was its own (Escape, Return, Down).
    bool ToucheRecherche(QKeyEvent* touche);
    void RechercheAppliquee();
    void CompterCorrespondances();
    void appliquerEtat(const EtatFenetre& etat);
    // The window, frame included, brought whole into its screen's free area.
    void ajusterALEcran();
    void ajusterUneFoisCadre();
    EtatFenetre etatActuel() const;
    // The preferences folder and the font tables that the loading and saving use.
    ContextePrefs contexteFenetre();
    // The one setter of the lifecycle: tells the change.
    void definirPhase(Phase phase);
    bool quitDecide() const { return m_phase == Phase::Fermeture || m_phase == Phase::Fermee; }
    // The program's message dialog over `parent` (none: application-modal).
    static Fncts::ReponseDialogue dialogue(QObject* parent, int icone, const QString& message,
                                           const QString& action, const QString& annuler = {},
                                           const QString& explication = {});
    void remplirEncodages();

    // Opening.
    // Establishes the preferences folder; the fatal message, "" when usable.
    QString verifEcranEtDossier();
    void finOuvertureFatale(const QString& message);
    void appliquerPoliceListe(const PoliceListe& police);
    bool etatFichierTexte();
    // A stored event file that cannot be found now.
    bool fichierAbsent() const
    {
        return m_reglages.fichText.isEmpty() && !m_reglages.fichTxtPath.isEmpty();
    }
    void ouvrirAPropos(bool prefsAbsentes);
    // Runs, unless the user wants no search at a launch of the same day and
    // the list is not asked for (the first launch, the notification).
    void decisionRecherche(qint64 jours, bool listeVoulue);

    // Runs.
    ParametresRecherche parametresDuRun() const;
    // What an empty list after a run of `p` says: the sources searched, those not found.
    QString texteListeVide(const ParametresRecherche& p) const;
    // The run has ended: its completion comes a pause after a stop, and
    // never under a message or file dialog.
    void finRecherche(const IssueRecherche& issue);
    void acheverRecherche();
    void finirRecherche(const IssueRecherche& issue);
    // Says which saved address books could not be read, once for the same ones.
    void signalerCarnetsAbsents();
    // Says that the event file holds lines that are not UTF-8 ("" when it
    // does not), once for the same file.
    void signalerFichierNonUtf8(const QString& fichier);
    bool arretDemande();
    // Quorisel's events in the desktop's calendar, when chosen: brought up
    // to date after a run; removed when the choice is undone.
    void ActualiserAgenda();
    void CalendrierBureauChoisi();
    // Says why the calendar could not be kept, once for the same reason.
    void SignalerAgenda(const IssueAgenda& issue);

    // List gestures and keys.
    void toucheFenetre(QKeyEvent* event);
    void toucheListe(QKeyEvent* event);
    void basculerMarqueSiPermis();
    // Toggles the kept mark of the selected row.
    void basculerMarque();
    // The list's row that the selected row shows (the search may hide
    // others), -1 for none.
    int ligneSelectionnee() const;
    void ecrireOuReveler(int ligne, bool reveler);
    void revelerPersonne(int ligne);
    bool revelerContact(int ligne, const QString& id);

    // The event file and the export.
    static QString fichierDepose(const QMimeData* donnees);
    void deposerFichier(const QMimeData* donnees);
    void montrerVoile(const QRect& zone);
    void peindreVoile();
    // `ext`: the type, ".txt", ".csv" or ".ics".
    void ecrireExport(const QString& chemin, const QString& ext);

    // Menus.
    void creerMenus();
    QAction* ajouterAction(QMenu* menu, const char* nom, const QString& texte,
                           const QKeySequence& raccourci, void (WinMain::*action)());
    QAction* ajouterEdition(QMenu* menu, const char* nom, const QString& texte,
                            const QKeySequence& raccourci, const char* methode);
    // The items that follow CommandesPermises; the quit and edit items are
    // enabled the usual way.
    std::array<QAction*, 10> itemsDuProgramme() const;
    bool commandePermise(const QAction* action);
    void menuChoisirFichier();
    void menuExporter();
    void menuEditerFichier();
    void menuOuvrirExport();
    void menuDossierReglages();
    // The plain ways of the Alt-click gestures: the event file in the text
    // editor, the last export opened, the preferences folder shown.
    void ouvrirFichierTexte();
    QString dernierExport() const;
    void ouvrirDernierExport();
    void ouvrirDossierPrefs();
    // The right-click menus of the rows and of the buttons with gestures.
    void creerMenusContextuels();
    QMenu* menuLigne();
    // Adds a right-click menu's entry for one of the window's commands.
    QAction* entreeMenu(QMenu* menu, const char* nom, const QString& texte, bool actif,
                        void (WinMain::*faire)());
    void montrerMenu(QMenu* menu, const QPoint& global);
    // The selected row stands for a person that can be shown: a contact of
    // the desktop's address book, or a card whose file the last run read.
    bool ligneAUnePersonne() const;
    // The selected row's person has an e-mail address to write to.
    bool ligneAUneAdresse() const;
    void basculerGarde();
    // "Ne plus me rappeler de …": the entry, and the person of the selected
    // row left out (its key saved with the settings, its rows gone at once).
    void ajouterEntreeExclure(QMenu* menu);
    void exclureLaPersonne();
    void ecrireALaLigne();
    void afficherLaPersonne();
    void choisirFichier();
    void ouvrirPreferences();
    void montrerAPropos();
    void faireUnDon();
    void verifierMiseAJour();
    void ouvrirAide();
    void menuQuitter();
    void preparerMenuEdition();
    static bool editeTexte(const QWidget* cible);
    // Puts the selected row's text, as the list shows it, on the clipboard.
    void copierLigne();
    void appeler(const std::function<void(WinMain&)>& service);
    // Opens `adresse` with the desktop; a failure is told over the window.
    void ouvrirAdresse(const QUrl& adresse);

    // Closing.
    void quitterAuMinuteur();
    void sauverAvantQuitter();

    Services m_services;
    Reglages m_reglages;
    EtatFenetre m_etat; // as read, for what the window does not show (volume, font texts)
    EvenementsImportants m_gardes;
    TableEncodages m_encodFich;
    QString m_dossierPref; // the preferences folder, established at the opening; "" without one
    Fncts::TablesPolices m_tablesPolices; // the list font tables, read at the opening
    Fncts::Sons m_sons;                   // the sound effects, their volume and rate limit
    ListeEvenements m_liste;
    Recherche m_recherche;
    Agenda m_agenda;
    Phase m_phase = Phase::Ouverture;
    std::optional<IssueRecherche> m_issueEnAttente; // a run that has ended, its completion to come
    QTimer m_timerQuit;
    QFont m_policeListe;            // the list's own font, from which a chosen font is made
    VerifMaJ* m_verifMaj = nullptr; // made on the first request
    bool m_cadreAjuste = false;     // fitted again once the window manager's frame was known
    QStringList m_carnetsSignales;  // the unreadable address books last told
    QString m_nonUtf8Signale;       // the event file last told not to be UTF-8
    QString m_agendaSignale;        // the desktop calendar's failure last told
    QString m_messageSiVide;        // what the list says if the current run finds nothing

    VueEvenements* m_listBoxEvenmt = nullptr;
    QLineEdit* ChampRecherche = nullptr;
    QLabel* TexteCorrespondances = nullptr;
    QLabel* m_staticTextEvDuAu = nullptr;
    QPushButton* m_pushButtEnvEmail = nullptr;
    QSlider* m_sliderTolerInf = nullptr;
    QSlider* m_sliderTolerSup = nullptr;
    QLabel* m_staticTextInf = nullptr;
    QLabel* m_staticTextSup = nullptr;
    QCheckBox* m_checkBoxDsAdrBook = nullptr;
    QCheckBox* m_checkBoxDsFichText = nullptr;
    GroupeFichierEvenements* m_groupBoxFichier = nullptr;
    QPushButton* m_pushButtExpList = nullptr;
    RoueAttente* m_progWheelMD = nullptr;
    QWidget* m_canvDrag = nullptr;
    QPushButton* m_pushButtRefaire = nullptr;
    QPushButton* m_pushButtQuit = nullptr;

    // The menu items, named as their object names.
    QAction* m_fichierChoiFich = nullptr;
    QAction* m_fichierExpList = nullptr;
    QAction* m_fichierEditer = nullptr;
    QAction* m_fichierOuvrirExport = nullptr;
    QAction* m_dossierReglages = nullptr;
    QAction* m_applePrefs = nullptr;
    QAction* m_aideAide = nullptr;
    QAction* m_appleApropos = nullptr;
    QAction* m_appleDon = nullptr;
    QAction* m_appleVMaJ = nullptr;
    QAction* m_editCopy = nullptr;
    QList<QAction*> m_itemsEdition; // Annuler to Tout sélectionner
};
