// The main window as a user drives it: the real widgets offscreen, a pinned
// clock, and a private home holding the settings, an event file and a vCard
// folder. Keys are real key presses.
#include "common/dialogues_ouverts.h"
#include "common/files/chemins.h"
#include "common/fncts_text.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/lisibilite.h"
#include "engine/outputs/export_liste.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/ui/fenetre_test.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

#include <sys/stat.h>

// Tests of the main window built on TestFenetre; each slot sets up its own home and settings, then
// its own window.
class TstWinMain : public TestFenetre
{
    Q_OBJECT

private Q_SLOTS:
    void fenetreEtControles();
    void lancement_data();
    void lancement();
    void ouvertureFatale();
    void lignesCommeQuoriselList();
    void arret_data();
    void arret();
    void finSousUnDialogue_data();
    void finSousUnDialogue();
    void cycleDeVie_data();
    void cycleDeVie();
    void gardeQuitteRelance_data();
    void gardeQuitteRelance();
    void etatsDesCommandes();
    void exportOctets_data();
    void exportOctets();
    void exportToutesEncodages();
    void exportPropositions_data();
    void exportPropositions();
    void exportTypeChoisi_data();
    void exportTypeChoisi();
    void exportRemplacementDemande_data();
    void exportRemplacementDemande();
    void exportRemplacementImpossible();
    void exportCalendrier();
    void exportEcritureEchouee();
    void gesteEmail();
    void argumentsRevelation_data();
    void argumentsRevelation();
    void revelation_data();
    void revelation();
    void depots_data();
    void depots();
    void choixDuFichier();
    void commandesDesMenus_data();
    void commandesDesMenus();
    void dossierDesPreferences();
    void fermetureRefuseePendantRecherche();
    void fermetureSousUnDialogue();
    void fichierIllisible_data();
    void fichierIllisible();
    void fichierNonUtf8();
    void reglagesIllisibles_data();
    void reglagesIllisibles();
    void gestesDeLaListe();
    void etiquettesDesCurseurs_data();
    void etiquettesDesCurseurs();
    void rayures_data();
    void rayures();
    void modeleSousLeTesteur();
};

void TstWinMain::fenetreEtControles()
{
    // The last launch is an hour before the pinned 09:00 of the same day, and the stored bounds
    // are 640×420, above the 600×400 minimum, so they are restored unchanged.
    Maison maison(prefsDeTest("2027-02-10 08:00:00", "Fenetre WinMain :@: 30,80,640,420\n"));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    // Waits for the opening's run to end before the list's columns and widths are read.
    QVERIFY(l.attendreFin()); // the opening's run
    QCOMPARE(l.w->windowTitle(), QStringLiteral("Quorisel"));
    QCOMPARE(l.w->minimumSize(), QSize(600, 400));
    QCOMPARE(l.w->geometry().size(), QSize(640, 420));
    VueEvenements* vue = l.liste();
    // Only three columns are shown; the rest of each event is carried in roles.
    QCOMPARE(vue->model()->columnCount(), 3); // the rest of an event is in roles
    // Each heading has room beside its sort arrow.
    const QStyle* style = vue->horizontalHeader()->style();
    // Column 0 holds "✓" and column 1 holds "Délai". Each must be at least the width of its text,
    // plus the sort mark, plus the header margin on both sides.
    for (const QString& titre : {u"✓"_qs, u"Délai"_qs})
        QVERIFY(vue->columnWidth(titre == u"✓" ? 0 : 1) >=
                vue->horizontalHeader()->fontMetrics().horizontalAdvance(titre) +
                    style->pixelMetric(QStyle::PM_HeaderMarkSize) +
                    2 * style->pixelMetric(QStyle::PM_HeaderMargin));
    // The delay column has a fixed width of 60.
    QCOMPARE(vue->columnWidth(1), 60);
    QCOMPARE(vue->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(vue->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(l.c<QWidget>("ProgWheelMD")->isHidden());
    QCOMPARE(l.c<QWidget>("StaticTextEvDuAu")->toolTip(),
             Fncts::infoBulle(Localisation::StTextEvDuAu_HT()));
    // The date-format menu has exactly six entries, and the encoding menu has more than ten.
    QCOMPARE(l.c<QComboBox>("PopupFDate")->count(), 6);
    QVERIFY(l.c<QComboBox>("PopupEncodSrc")->count() > 10);

    // The list takes what the window gains; the rows below keep their height.
    const int hauteurListe = vue->height();
    const int hauteurGroupe = l.c<QWidget>("GroupBoxFichier")->height();
    // From 640×420 to 700×560, the window gains 140 in height, and all of it must go to the list
    // while the file group keeps its height.
    l.w->resize(700, 560);
    QTRY_COMPARE(vue->height(), hauteurListe + 140);
    QCOMPARE(l.c<QWidget>("GroupBoxFichier")->height(), hauteurGroupe);
    // The last column fills what is left of the viewport: its width minus column 0 and the 60 of
    // column 1.
    QCOMPARE(vue->columnWidth(2), vue->viewport()->width() - vue->columnWidth(0) - 60);
}

void TstWinMain::lancement_data()
{
    QTest::addColumn<QByteArray>("prefs");
    // When true, ouvrir() is called as it is for the login notification.
    QTest::addColumn<bool>("rappel"); // opened for the login notification
    // The service calls expected after the opening, such as "apropos", "don" or "maj".
    QTest::addColumn<QStringList>("appels");
    QTest::addColumn<bool>("recherche");
    // One o'clock of the pinned day, so this value stands for an earlier launch on the same day.
    const QByteArray memeJour = "2027-02-10 01:00:00";
    const QByteArray sansRecherche = "Pas Rechercher si meme jour :@: True\n";
    // The list at a first launch, once About is closed.
    QTest::newRow("premier lancement") << QByteArray() << false << QStringList{"apropos"} << true;
    QTest::newRow("même jour") << prefsDeTest(memeJour) << false << QStringList{} << true;
    // The same day, but the "Don 03" flag set to False, asks for the "don" call.
    QTest::newRow("même jour, don non déclaré")
        << prefsDeTest(memeJour).replace("Don 03 :@: True", "Don 03 :@: False") << false
        << QStringList{"don"} << true;
    // A last launch two days after the pinned now, as if the clock had been moved back.
    QTest::newRow("horloge reculée")
        << prefsDeTest("2027-02-12 08:00:00") << false << QStringList{} << true;
    QTest::newRow("jour précédent") << prefsDeTest(Hier) << false << QStringList{} << true;
    // The update check is called only on a new day; the same setting on the same day, in the next
    // row, calls nothing.
    QTest::newRow("jour précédent, mises à jour")
        << prefsDeTest(Hier, "Auto Check Update :@: True\n") << false << QStringList{"maj"} << true;
    QTest::newRow("même jour, mises à jour")
        << prefsDeTest(memeJour, "Auto Check Update :@: True\n") << false << QStringList{} << true;
    QTest::newRow("même jour, recherche voulue")
        << prefsDeTest(memeJour, "Pas Rechercher si meme jour :@: False\n") << false
        << QStringList{} << true;
    // Who really wants no search at a later launch of the same day.
    QTest::newRow("même jour, pas de recherche voulue")
        << prefsDeTest(memeJour, sansRecherche) << false << QStringList{} << false;
    QTest::newRow("horloge reculée, pas de recherche voulue")
        << prefsDeTest("2027-02-12 08:00:00", sansRecherche) << false << QStringList{} << false;
    // A new day searches even when the setting asks for no search.
    QTest::newRow("jour précédent, pas de recherche voulue")
        << prefsDeTest(Hier, sansRecherche) << false << QStringList{} << true;
    // The notification lists what is due: its window lists it too.
    QTest::newRow("depuis la notification, pas de recherche voulue")
        << prefsDeTest(memeJour, sansRecherche) << true << QStringList{} << true;
}

void TstWinMain::lancement()
{
    QFETCH(QByteArray, prefs);
    QFETCH(bool, rappel);
    QFETCH(QStringList, appels);
    QFETCH(bool, recherche);
    Maison maison(prefs);
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    // Returns true when the window opened; the search, if any, is still running at that point.
    QVERIFY(l.w->ouvrir(rappel));
    QVERIFY(l.w->isVisible());
    QCOMPARE(l.appels, appels);
    QCOMPARE(l.w->rechercheEnCours(), recherche);
    if (recherche) {
        // While the run goes on, the refresh button reads "Arrêter"; it reads "Refaire" again once
        // the run is done.
        QCOMPARE(l.c<QPushButton>("PushButtRefaire")->text(), Localisation::Btn_Arreter());
        QVERIFY(l.attendreFin());
        // The two birthdays of the address book, whatever the settings.
        QVERIFY2(l.lignes().join(u'\n').contains(u"Anne"_qs) &&
                     l.lignes().join(u'\n').contains(u"Paul"_qs),
                 qPrintable(l.lignes().join(u'\n')));
    } else {
        // Without a search, the label shows the invite and the list stays empty.
        QCOMPARE(l.c<QLabel>("StaticTextEvDuAu")->text(), invite());
        QCOMPARE(l.w->liste().rowCount(), 0);
    }
    // Whatever the path taken, the window ends idle: commands allowed, Quit enabled, and no dialog
    // shown.
    QVERIFY(l.w->commandesPermises());
    QVERIFY(l.c<QPushButton>("PushButtQuit")->isEnabled());
    QCOMPARE(l.c<QPushButton>("PushButtRefaire")->text(), Localisation::Btn_Refaire());
    QVERIFY(dialogues.dialogues.isEmpty());
}

void TstWinMain::ouvertureFatale()
{
    // The preferences folder is a link that leads nowhere: it cannot be used.
    Maison maison{QByteArray()};
    // The preferences folder is replaced by a link to a target that does not exist, so it cannot
    // be created.
    QVERIFY(QFile::link(maison.home() + "/nulle-part",
                        maison.dataHome() + u'/' + Fncts::NomDossierPref.toString()));
    TestSupport::DialogRecorder dialogues;
    TestSupport::AlertRecorder alertes;
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    // ouvrir() returns false: the opening fails.
    QVERIFY(!l.w->ouvrir());
    QCOMPARE(dialogues.dialogues.size(), 1);
    const Fncts::DemandeDialogue& d = dialogues.dialogues.first();
    QCOMPARE(d.message, QStringLiteral("Error ! Please contact the authors.\n \n"
                                       "Impossible to create the Preferences folder."));
    QCOMPARE(d.action, Localisation::Btn_Quit());
    QCOMPARE(d.icone, int(Fncts::IconeStop));
    // The window was never shown, so the dialog has no parent.
    QVERIFY(!d.parent);
    // Never shown, nothing saved, and the program ends.
    QTRY_COMPARE(l.appels, QStringList{"quitter"});
    QVERIFY(!l.w->isVisible());
    // The link's target must not exist afterwards: the window does not create the folder through
    // the link.
    QVERIFY(!QFileInfo::exists(maison.home() + "/nulle-part"));
}

void TstWinMain::lignesCommeQuoriselList()
{
    // Adds the company display and a kept event, "Gardé", dated 2027-01-20 at noon with the id
    // "#".
    Maison maison(prefsDeTest(Hier, "Afficher Compagnie :@: True\n"
                                    "Evenements Importants :@: Gardé\n"
                                    "Dates Evenmts Importants :@: 2027-01-20 12:00:00\n"
                                    "IDpers Evenmts Importants :@: #\n"));
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.attendreFin());
    const QStringList fenetre = l.lignes();

    QProcess p;
    // The command-line lister, from the same folder as this test, run with the same day and in row
    // format.
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list"),
            {"--today", "2027-02-10", "--format", "rows"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QStringList sortie =
        QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The lister's first line is the window's label text; the lines after it must equal the
    // window's rows one for one.
    QCOMPARE(l.c<QLabel>("StaticTextEvDuAu")->text(), sortie.takeFirst());
    QCOMPARE(fenetre, sortie);
    // Both sources and the kept event are there.
    QCOMPARE(fenetre.size(), 6);
    // The kept event comes first with a delay of −21, since 2027-01-20 is 21 days before
    // 2027-02-10.
    QVERIFY(fenetre.first().startsWith(u"✓\t-21\tGardé"));
}

void TstWinMain::arret_data()
{
    QTest::addColumn<QString>("geste");
    QTest::newRow("Échap") << "echap";
    QTest::newRow("bouton Arrêter") << "bouton";
    QTest::newRow("quitter, Arrêter") << "quitter";
}

void TstWinMain::arret()
{
    QFETCH(QString, geste);
    Maison maison(prefsDeTest(Hier));
    // Annuler is the answer given to the quit question, whose cancel button is "Arrêter", as
    // checked further down in this test.
    TestSupport::DialogRecorder dialogues(
        Fncts::ReponseDialogue::Annuler); // "Arrêter" to the quit question
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.w->rechercheEnCours());
    bool runFini = false;
    // Records the end of the worker's run, which comes before the window completes the run.
    connect(&l.w->recherche(), &Recherche::fini, this, [&runFini] { runFini = true; });
    QElapsedTimer chrono;
    chrono.start();
    // The gesture comes before the worker can be seen to end: the run stops.
    if (geste == "echap") {
        // Escape is pressed twice; only the first press stops the run, and the second must change
        // nothing.
        QTest::keyClick(l.liste(), Qt::Key_Escape);
        QTest::keyClick(l.liste(), Qt::Key_Escape);
    } else if (geste == "bouton") {
        QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    } else {
        // A close during the run is refused: it asks its question, and the answer "Arrêter" stops
        // the run.
        QVERIFY(!l.w->close());
        QCOMPARE(dialogues.dialogues.first().message, Localisation::Txt_DateEnCours());
        QCOMPARE(dialogues.dialogues.first().annuler, Localisation::Btn_Arreter());
    }
    // The gesture sets the stop request at once, before the worker reacts to it.
    QVERIFY(l.w->recherche().arretDemande());
    // The run has ended; the window completes it a pause later, busy meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(runFini, 20000);
    QVERIFY(l.w->rechercheEnCours());
    QVERIFY(!l.w->commandesPermises());
    QVERIFY(l.attendreFin());
    // elapsed() is in milliseconds, so the completion cannot come before PauseApresArret has
    // passed since the gesture.
    QVERIFY(chrono.elapsed() >= WinMain::PauseApresArret);
    QCOMPARE(dialogues.dialogues.last().message, Localisation::Txt_Process_annule());
    // A stopped run leaves the list empty, shows the "cancelled" notice, and clears the stop
    // request. The last date is still set to midi().
    QCOMPARE(l.w->liste().rowCount(), 0);
    QVERIFY(!l.w->recherche().arretDemande());
    QVERIFY(l.w->commandesPermises());
    QVERIFY(l.w->isVisible());
    QVERIFY(l.appels.isEmpty());
    QCOMPARE(l.w->reglages().derniereDate, midi());

    // The next press of the button runs to the end.
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.w->rechercheEnCours());
    QVERIFY(l.attendreFin());
    // The next run, not stopped, fills the five rows.
    QCOMPARE(l.w->liste().rowCount(), 5);
}

void TstWinMain::finSousUnDialogue_data()
{
    QTest::addColumn<DialoguesOuverts::Genre>("genre");
    // When true, Escape is pressed while the completion waits behind the open dialog.
    QTest::addColumn<bool>("arreter"); // a stop gesture while the completion waits
    QTest::newRow("message dialog") << DialoguesOuverts::Genre::Boite << false;
    QTest::newRow("message dialog, then a stop") << DialoguesOuverts::Genre::Boite << true;
    QTest::newRow("modal window: no wait") << DialoguesOuverts::Genre::Fenetre << false;
}

// A run that ends while a message dialog is up is completed once the last one
// closes (told by the dialog layer); a stop meanwhile makes it a stopped run.
// A modal window holds nothing.
void TstWinMain::finSousUnDialogue()
{
    QFETCH(DialoguesOuverts::Genre, genre);
    QFETCH(bool, arreter);
    Maison maison(prefsDeTest(Hier));
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    bool runFini = false;
    connect(&l.w->recherche(), &Recherche::fini, this, [&runFini] { runFini = true; });
    // The guard is opened before the run and closed at a point the test chooses, by resetting the
    // optional.
    std::optional<DialoguesOuverts::Garde> ouvert;
    ouvert.emplace(genre);
    QVERIFY(l.w->ouvrir());
    QTRY_VERIFY_WITH_TIMEOUT(runFini, 20000);
    // A modal window of the Fenetre kind holds nothing: the run completes with its five rows.
    if (genre == DialoguesOuverts::Genre::Fenetre) {
        QVERIFY(l.attendreFin());
        QCOMPARE(l.w->liste().rowCount(), 5);
        return;
    }
    // A 50 ms pause lets any pending completion happen; the run must still be marked running, with
    // the list empty.
    QTest::qWait(50);
    QVERIFY(l.w->rechercheEnCours());
    QCOMPARE(l.w->liste().rowCount(), 0);
    if (arreter) {
        QTest::keyClick(l.liste(), Qt::Key_Escape);
        QTest::keyClick(l.liste(), Qt::Key_Escape); // once: later presses find it stopped
    }
    // No beep while the dialog is open, even after a stop.
    QCOMPARE(beeps.beeps, 0);
    // Closing the last dialog releases the completion: either the five rows, or the stopped run
    // with one beep and its notice.
    ouvert.reset();
    QVERIFY(l.attendreFin());
    QVERIFY(l.w->commandesPermises());
    QCOMPARE(l.w->liste().rowCount(), arreter ? 0 : 5);
    QCOMPARE(beeps.beeps, arreter ? 1 : 0);
    QCOMPARE(dialogues.dialogues.size(), arreter ? 1 : 0);
    if (arreter) QCOMPARE(dialogues.dialogues.first().message, Localisation::Txt_Process_annule());
}

void TstWinMain::cycleDeVie_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<QString>("phases"); // through the opening, then the quit
    // Each reported idle state is written as 1 and each busy state as 0; "|" separates the opening
    // from the quit.
    QTest::addColumn<QString>("repos");  // each Repos signal, 1 idle, 0 busy
    QTest::newRow("a run at opening") << prefsDeTest(Hier) << "Recherche Repos | Fermeture Fermee"
                                      << "0 1 |";
    QTest::newRow("the same day, no search asked: idle at once")
        << prefsDeTest("2027-02-10 01:00:00", "Pas Rechercher si meme jour :@: True\n")
        << "Repos | Fermeture Fermee"
        << "1 |";
    // "fatal" is a marker read by the test, not real settings: it empties the settings and builds
    // the dangling preferences link.
    QTest::newRow("fatal opening: the quit at once") << QByteArray("fatal") << "Fermeture | Fermee"
                                                     << "|";
}

// The window's lifecycle is one state: each change is told once, the
// commands' signal follows idle and busy only, and a decided quit leaves the
// controls as they are while the window closes.
void TstWinMain::cycleDeVie()
{
    QFETCH(QByteArray, prefs);
    QFETCH(QString, phases);
    QFETCH(QString, repos);
    const bool fatal = prefs == "fatal";
    Maison maison(fatal ? QByteArray() : prefs);
    if (fatal)
        QVERIFY(QFile::link(maison.home() + "/nulle-part",
                            maison.dataHome() + u'/' + Fncts::NomDossierPref.toString()));
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    // Before ouvrir(), the phase is already Ouverture, and that is not reported by a signal.
    QCOMPARE(l.w->phase(), WinMain::Phase::Ouverture);
    QStringList vues;
    QStringList reposVus;
    // Turns phase values into their enum names, so the sequence can be compared as text.
    const QMetaEnum noms = QMetaEnum::fromType<WinMain::Phase>();
    connect(l.w.get(), &WinMain::phaseChangee, this,
            [&](WinMain::Phase p) { vues << QLatin1String(noms.valueToKey(int(p))); });
    connect(l.w.get(), &WinMain::reposChange, this,
            [&](bool r) { reposVus << QString::number(r); });
    QCOMPARE(l.w->ouvrir(), !fatal);
    if (!fatal) {
        QVERIFY(l.attendreFin());
        QCOMPARE(l.w->phase(), WinMain::Phase::Repos);
        QVERIFY(l.w->commandesPermises());
    }
    // Markers placed between what the opening reported and what the quit reports.
    vues << "|";
    reposVus << "|";
    // A fatal opening is already quitting, so close() is called only on a window that opened.
    if (!fatal) l.w->close();
    // Right after close(), the phase is Fermeture, with commands refused and no run; Fermee
    // follows with the "quitter" call.
    QCOMPARE(l.w->phase(), WinMain::Phase::Fermeture);
    QVERIFY(!l.w->commandesPermises());
    QVERIFY(!l.w->rechercheEnCours());
    QTRY_COMPARE(l.appels, QStringList{"quitter"});
    QCOMPARE(l.w->phase(), WinMain::Phase::Fermee);
    QCOMPARE(vues.join(u' '), phases);
    QCOMPARE(reposVus.join(u' '), repos);
    // The quit leaves the button as it was, reading "Refaire".
    if (!fatal) QCOMPARE(l.c<QPushButton>("PushButtRefaire")->text(), Localisation::Btn_Refaire());
}

void TstWinMain::gardeQuitteRelance_data()
{
    QTest::addColumn<QString>("geste");
    QTest::newRow("Retour") << "retour";
    QTest::newRow("Entrée") << "entree";
    QTest::newRow("Ctrl+Q deux fois") << "ctrlq";
    QTest::newRow("bouton Quitter") << "bouton";
    QTest::newRow("case de fermeture") << "fermer";
}

void TstWinMain::gardeQuitteRelance()
{
    QFETCH(QString, geste);
    Maison maison(prefsDeTest(Hier));
    {
        FenetreEnTest l;
        QVERIFY(l.w->ouvrir());
        QVERIFY(l.attendreFin());
        // The row of the file event "08/02 Thé"; Space marks it as kept with "✓".
        const int the = l.ligneDe("08/02 Thé");
        QVERIFY(the >= 0);
        l.selectionner(the);
        QTest::keyClick(l.liste(), Qt::Key_Space);
        QCOMPARE(l.w->liste().cellule(the, 0), QStringLiteral("✓"));

        // Five gestures that must each end in a single quit with the settings saved.
        if (geste == "retour")
            QTest::keyClick(l.liste(), Qt::Key_Return);
        else if (geste == "entree")
            QTest::keyClick(l.liste(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (geste == "ctrlq") {
            // The Ctrl+Q shortcut acts only in the active window, so the test waits for activation
            // first. Two presses must still give a single quit.
            QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
            QTest::keyClick(l.liste(), Qt::Key_Q, Qt::ControlModifier);
            QTest::keyClick(l.liste(), Qt::Key_Q, Qt::ControlModifier);
            relacher(l.liste());
        } else if (geste == "bouton")
            QTest::mouseClick(l.c<QPushButton>("PushButtQuit"), Qt::LeftButton);
        else
            l.w->close();
        QTRY_COMPARE(l.appels, QStringList{"quitter"});
        QVERIFY(!l.w->isVisible());
        const QByteArray sauve = maison.lirePrefs();
        // The saved settings hold the kept event's text and a launch date of the pinned now,
        // 09:00.
        QVERIFY(sauve.contains("Evenements Importants :@: 08/02 Thé\n"));
        QVERIFY(sauve.contains("Date Launch :@: 2027-02-10 09:00:00\n"));

        // Saved once: nothing writes the file again, whatever comes after.
        QFile::remove(maison.cheminPrefs());
        l.w->close();
        QTest::keyClick(l.w.get(), Qt::Key_Q, Qt::ControlModifier);
        relacher(l.w.get());
        QTest::qWait(50);
        QVERIFY(!QFileInfo::exists(maison.cheminPrefs()));
        // The saved settings are put back in place so that the next window reads them.
        maison.ecrire(".local/share/fr.Sarnik.Quorisel Datas/Quorisel Prefs.txt", sauve);
    }
    // The clock moves one day ahead, to 2027-02-11, which makes the relaunch search again.
    m_horloge.set(maintenant().addDays(1));
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.w->rechercheEnCours()); // another day: the search runs
    QVERIFY(l.attendreFin());
    const int the = l.ligneDe("08/02 Thé");
    QCOMPARE(l.w->liste().cellule(the, 0), QStringLiteral("✓"));
    // The kept mark is still on the row, and its delay is now −3, since 08/02 is three days before
    // 11/02.
    QCOMPARE(l.w->liste().cellule(the, 1), QStringLiteral("-3"));
    // The kept event and its file line make a single row, not two.
    QCOMPARE(l.lignes().filter(u"08/02 Thé").size(), 1);
}

void TstWinMain::etatsDesCommandes()
{
    // Each control's enabled state as 0 or 1, followed by the refresh button's text. "pendant" is
    // the busy state, where everything is off.
    const QString pendant =
        "PushButtQuit=0 PushButtExpList=0 PushButtEnvEmail=0 PushButtChoiFich=0 "
        "SliderTolerInf=0 CheckBoxDsAdrBook=0 CheckBoxDsFichText=0 PopupFDate=0 "
        "FichierExpList=0 ApplePrefs=0 AppleApropos=0 Arrêter";
    const QString avecFichier =
        "PushButtQuit=1 PushButtExpList=1 PushButtEnvEmail=1 PushButtChoiFich=1 "
        "SliderTolerInf=1 CheckBoxDsAdrBook=1 CheckBoxDsFichText=1 PopupFDate=1 "
        "FichierExpList=1 ApplePrefs=1 AppleApropos=1 Rafraîchir liste";
    QString sansFichier = avecFichier;
    // Without the event file, its checkbox and the date-format menu are off.
    sansFichier.replace("CheckBoxDsFichText=1 PopupFDate=1", "CheckBoxDsFichText=0 PopupFDate=0");

    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QCOMPARE(l.etats(), pendant);
    // A menu opened during the run shows its items greyed; their shortcuts do nothing.
    auto* fichier = l.c<QMenu>("FichMenu");
    // A menu opened during the run shows "FichierChoiFich" disabled.
    fichier->popup({});
    QVERIFY(!l.c<QAction>("FichierChoiFich")->isEnabled());
    fichier->hide();
    QVERIFY(l.attendreFin());
    QCOMPARE(l.etats(), avecFichier);

    // The event file gone: its controls are off after the next run.
    QFile::remove(maison.home() + "/Documents/dates.txt");
    QCOMPARE(l.etats(), avecFichier);
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QCOMPARE(l.etats(), pendant);
    QVERIFY(l.attendreFin());
    QCOMPARE(l.etats(), sansFichier);
    // Only the two birthdays of the address book are left.
    QCOMPARE(l.w->liste().rowCount(), 2); // the two birthdays
}

void TstWinMain::exportOctets_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("txt UTF-8") << "liste.txt"
                               << "UTF8"
                               << "export_utf8.txt";
    QTest::newRow("csv UTF-8") << "liste.csv"
                               << "UTF8"
                               << "export_utf8.csv";
    // The extension's case does not matter: "liste.CSV" is written with the CSV separator.
    QTest::newRow("CSV MacRoman") << "liste.CSV"
                                  << "MacRoman"
                                  << "export_macroman.csv";
    QTest::newRow("txt MacRoman") << "liste.txt"
                                  << "MacRoman"
                                  << "export_macroman.txt";
}

void TstWinMain::exportOctets()
{
    // The header is the window's label, no kept mark, no-break spaces become
    // separators, a separator ends every row, no byte-order mark; the
    // separator follows the name chosen.
    QFETCH(QString, nom);
    QFETCH(QString, encodage);
    QFETCH(QString, attendu);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    lancerEtAttendre(l);
    auto* menu = l.c<QComboBox>("PopupEncodSrc");
    // Picks the encoding by its text; an index of −1 would mean the menu has no such entry.
    menu->setCurrentIndex(menu->findText(encodage));
    QVERIFY(menu->currentIndex() >= 0);
    // Answers the save dialog with this path.
    FichiersRecorder dialogue(maison.home() + "/" + nom);
    l.c<QPushButton>("PushButtExpList")->click();
    QCOMPARE(dialogue.demandes.size(), 1);
    const QByteArray ecrit = lire(dialogue.reponse);
    const QByteArray fixture = lire(QStringLiteral(QUORISEL_FIXTURES "/") + attendu);
    // On a mismatch, the written bytes are logged in hex so the difference can be seen.
    if (ecrit != fixture) qWarning().noquote() << ecrit.toHex(' ');
    QCOMPARE(ecrit, fixture);
    QCOMPARE(beeps.beeps, 0);
    // The settings keep the export path in the form cheminAbsolu() gives it.
    QCOMPARE(l.w->reglages().fichExpPath, Fncts::cheminAbsolu(dialogue.reponse, true));
}

void TstWinMain::exportToutesEncodages()
{
    // Every encoding of the menu writes a list holding emoji, U+FEFF, accents
    // and an empty header without a crash; ISO-2022-KR among them.
    Maison maison(prefsDeTest(Hier));
    // A file with accents, an emoji, U+FEFF inside a line, and a line holding only U+FEFF.
    maison.ecrire("Documents/dates.txt",
                  "12/02 \u00e9t\u00e9 \U0001F382 \uFEFF fin\n13/02 \uFEFF\n");
    TestSupport::BeepRecorder beeps;
    TestSupport::AlertRecorder alertes;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(l.w->liste().rowCount() >= 2);
    auto* menu = l.c<QComboBox>("PopupEncodSrc");
    FichiersRecorder dialogue(maison.home() + "/e.txt");
    // Two headers are tried: an empty one, and one made of U+FEFF alone. Setting the label changes
    // the export's header.
    for (const QString& entete : {QString(), QStringLiteral("\uFEFF")}) {
        l.c<QLabel>("StaticTextEvDuAu")->setText(entete);
        for (int i = 0; i < menu->count(); ++i) {
            menu->setCurrentIndex(i);
            l.c<QPushButton>("PushButtExpList")->click();
            // Every encoding must write a non-empty file; a failure names the encoding.
            QVERIFY2(QFileInfo(dialogue.reponse).size() > 0, qPrintable(menu->itemText(i)));
        }
    }
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(alertes.alertes.isEmpty());
}

void TstWinMain::exportPropositions_data()
{
    // The settings' last export, in the colon form resolved under the home: ":Exports:Liste.csv"
    // gives the folder Exports.
    QTest::addColumn<QByteArray>("stocke"); // the settings' last export
    QTest::addColumn<QString>("fichier");   // made in the home, or none
    QTest::addColumn<bool>("maj");          // Shift held
    QTest::addColumn<QString>("dossier");   // relative to the home; "*": Documents
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("type"); // the type offered first
    QTest::newRow("premier export") << QByteArray() << QString() << false << "Documents"
                                    << "Export_Quorisel.txt"
                                    << "txt";
    // With Shift held, the proposed type is CSV rather than text, and the other way round.
    QTest::newRow("premier export, Maj") << QByteArray() << QString() << true << "Documents"
                                         << "Export_Quorisel.csv"
                                         << "csv";
    QTest::newRow("dernier en csv")
        << QByteArray(":Exports:Liste.csv") << "Exports/Liste.csv" << false << "Exports"
        << "Liste.csv"
        << "csv";
    QTest::newRow("dernier en csv, Maj")
        << QByteArray(":Exports:Liste.csv") << "Exports/Liste.csv" << true << "Exports"
        << "Liste.txt"
        << "txt";
    // An extension that is not one of the three gives the text type.
    QTest::newRow("extension tapée .doc")
        << QByteArray(":Exports:Liste.doc") << "Exports/Liste.doc" << false << "Exports"
        << "Liste.txt"
        << "txt";
    // "Liste.CSV" is proposed as "Liste.csv", in lower case.
    QTest::newRow("majuscules") << QByteArray(":Exports:Liste.CSV") << "Exports/Liste.CSV" << false
                                << "Exports"
                                << "Liste.csv"
                                << "csv";
    QTest::newRow("dernier en calendrier")
        << QByteArray(":Exports:Liste.ics") << "Exports/Liste.ics" << false << "Exports"
        << "Liste.ics"
        << "ics";
    // Shift does not change a calendar export.
    QTest::newRow("dernier en calendrier, Maj")
        << QByteArray(":Exports:Liste.ics") << "Exports/Liste.ics" << true << "Exports"
        << "Liste.ics"
        << "ics";
    // A stored name in decomposed form (E followed by U+0301) is proposed in composed form.
    QTest::newRow("nom décomposé") << QByteArray(":Exports:E\xcc\x81te\xcc\x81.txt")
                                   << "Exports/E\u0301te\u0301.txt" << false << "Exports"
                                   << "\u00c9t\u00e9.txt"
                                   << "txt";
}

// The save dialog's type of each extension.
static QString Filtre(const QString& ext)
{
    // The save dialog's filter for each extension: CSV, calendar, an empty string for "the dialog
    // does not say", and text for any other extension.
    if (ext == u"csv") return Localisation::Txt_FiltreCsv();
    if (ext == u"ics") return Localisation::Txt_FiltreIcs();
    return ext.isEmpty() ? QString() : Localisation::Txt_FiltreTxt();
}

void TstWinMain::exportPropositions()
{
    QFETCH(QByteArray, stocke);
    QFETCH(QString, fichier);
    QFETCH(bool, maj);
    QFETCH(QString, dossier);
    QFETCH(QString, nom);
    QFETCH(QString, type);
    Maison maison(
        prefsDeTest(Hier, stocke.isEmpty() ? QByteArray() : "Fichier Export :@: " + stocke + "\n"));
    // An empty file makes the Documents folder exist, since canonicalPath() of a missing folder is
    // empty.
    maison.ecrire("Documents/.garde", "");
    // The old export must keep its content, since the dialog is cancelled.
    if (!fichier.isEmpty()) maison.ecrire(fichier, "ancien");
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    lancerEtAttendre(l);
    // An empty answer stands for a cancelled dialog.
    FichiersRecorder dialogue({}); // cancelled
    if (maj) QTest::keyPress(l.w.get(), Qt::Key_Shift, Qt::ShiftModifier);
    l.c<QPushButton>("PushButtExpList")->click();
    relacher(l.w.get());
    QCOMPARE(dialogue.demandes.size(), 1);
    const Fncts::DemandeFichier& d = dialogue.demandes.constFirst();
    QVERIFY(d.enregistrer);
    // Canonical paths, so that links in the home do not break the comparison.
    QCOMPARE(QDir(d.dossier).canonicalPath(), QDir(maison.home() + "/" + dossier).canonicalPath());
    QCOMPARE(d.nomPropose, nom);
    // The three types, that of the name proposed first (the dialog's choice).
    QCOMPARE(d.extensions.size(), 3);
    // Three filters: first the one of the proposed name, then the other two.
    QCOMPARE(d.extensions.value(0), Filtre(type));
    for (const char* e : {"txt", "csv", "ics"})
        QVERIFY(d.extensions.contains(Filtre(QLatin1String(e))));
    QCOMPARE(d.invite, Localisation::Txt_SelectDossSauv());
    if (!fichier.isEmpty()) QCOMPARE(lire(maison.home() + "/" + fichier), QByteArray("ancien"));
}

void TstWinMain::exportTypeChoisi_data()
{
    // An empty type means the dialog reports no filter, and the name decides.
    QTest::addColumn<QString>("type"); // the type chosen in the dialog; "": the dialog does not say
    QTest::addColumn<QString>("nom");  // the name the dialog gives
    QTest::addColumn<QString>("ecrit");  // the file written
    QTest::addColumn<QString>("format"); // "csv", "txt" or "ics"
    QTest::newRow("CSV choisi, nom en .txt") << "csv"
                                             << "liste.txt"
                                             << "liste.csv"
                                             << "csv";
    QTest::newRow("texte choisi, nom en .csv") << "txt"
                                               << "liste.csv"
                                               << "liste.txt"
                                               << "txt";
    QTest::newRow("calendrier choisi, nom en .csv") << "ics"
                                                    << "liste.csv"
                                                    << "liste.ics"
                                                    << "ics";
    QTest::newRow("CSV choisi, sans extension") << "csv"
                                                << "liste"
                                                << "liste.csv"
                                                << "csv";
    // A CSV filter on "liste.2026" appends ".csv" rather than replacing ".2026".
    QTest::newRow("CSV choisi, autre extension") << "csv"
                                                 << "liste.2026"
                                                 << "liste.2026.csv"
                                                 << "csv";
    // A name already in the chosen type keeps its case: "Liste.CSV" stays as it is.
    QTest::newRow("CSV choisi, en majuscules") << "csv"
                                               << "Liste.CSV"
                                               << "Liste.CSV"
                                               << "csv";
    QTest::newRow("type inconnu, nom en .csv") << ""
                                               << "liste.csv"
                                               << "liste.csv"
                                               << "csv";
    QTest::newRow("type inconnu, nom en .ICS") << ""
                                               << "agenda.ICS"
                                               << "agenda.ICS"
                                               << "ics";
    // No filter and an unknown extension: ".txt" is appended, giving "liste.doc.txt".
    QTest::newRow("type inconnu, autre nom") << ""
                                             << "liste.doc"
                                             << "liste.doc.txt"
                                             << "txt";
}

void TstWinMain::exportTypeChoisi()
{
    // The type chosen in the save dialog decides the format and the
    // extension; a dialog that does not say leaves it to the name.
    QFETCH(QString, type);
    QFETCH(QString, nom);
    QFETCH(QString, ecrit);
    QFETCH(QString, format);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    auto* menu = l.c<QComboBox>("PopupEncodSrc");
    menu->setCurrentIndex(menu->findText("UTF8"));
    // Answers the dialog with the name and the filter of the row's type.
    FichiersRecorder dialogue(maison.home() + "/" + nom, Filtre(type));
    l.c<QPushButton>("PushButtExpList")->click();
    const QByteArray contenu = lire(maison.home() + "/" + ecrit);
    if (format == u"ics") {
        QVERIFY(contenu.startsWith("BEGIN:VCALENDAR\r\n"));
        // The calendar holds one VEVENT per row of the list.
        QCOMPARE(contenu.count("BEGIN:VEVENT"), l.w->liste().rowCount());
    } else {
        // The export text of that type (exportOctets pins that text).
        const QString label = l.c<QLabel>("StaticTextEvDuAu")->text();
        QCOMPARE(contenu,
                 texteExport(label, l.w->liste(), format == u"csv" ? u';' : u'\t').toUtf8());
    }
    // When the type renames the file, nothing is written under the name the dialog gave.
    if (ecrit != nom) QVERIFY(!QFileInfo::exists(maison.home() + "/" + nom));
    QCOMPARE(l.w->reglages().fichExpPath, Fncts::cheminAbsolu(maison.home() + "/" + ecrit, true));
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

void TstWinMain::exportRemplacementDemande_data()
{
    QTest::addColumn<int>("reponse"); // to the question
    QTest::addColumn<bool>("remplace");
    QTest::newRow("remplacer") << int(Fncts::ReponseDialogue::Action) << true;
    QTest::newRow("annuler") << int(Fncts::ReponseDialogue::Annuler) << false;
    QTest::newRow("fermé") << int(Fncts::ReponseDialogue::Aucune) << false;
}

void TstWinMain::exportRemplacementDemande()
{
    // The dialog asked about replacing the name it gave; the type chosen
    // makes it another file, which exists: it is replaced only if the user says so.
    QFETCH(int, reponse);
    QFETCH(bool, remplace);
    Maison maison(prefsDeTest(Hier));
    // "liste.csv" already exists, so choosing CSV for "liste.txt" lands on it.
    maison.ecrire("liste.csv", "ancien");
    TestSupport::DialogRecorder dialogues{Fncts::ReponseDialogue(reponse)};
    FenetreEnTest l;
    lancerEtAttendre(l);
    // The dialog gives "liste.txt" with the CSV filter, so the target becomes "liste.csv".
    FichiersRecorder dialogue(maison.home() + "/liste.txt", Localisation::Txt_FiltreCsv());
    l.c<QPushButton>("PushButtExpList")->click();
    QCOMPARE(dialogues.dialogues.size(), 1);
    QVERIFY(dialogues.dialogues.constFirst().message.contains(u"liste.csv"_qs));
    QCOMPARE(dialogues.dialogues.constFirst().action, Localisation::Btn_Remplacer());
    QCOMPARE(dialogues.dialogues.constFirst().annuler, Localisation::Btn_Annuler());
    // The file is replaced only when the answer is Action; Annuler or a closed dialog leave
    // "ancien".
    QCOMPARE(lire(maison.home() + "/liste.csv") != "ancien", remplace);
    QVERIFY(!QFileInfo::exists(maison.home() + "/liste.txt"));
    // The export path is remembered only when the file was written.
    QCOMPARE(l.w->reglages().fichExpPath.isEmpty(), !remplace);
}

void TstWinMain::exportCalendrier()
{
    // A name ending in .ics: an iCalendar file in UTF-8 whatever the
    // encoding menu says, one event per row.
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(l.w->liste().rowCount() > 0);
    auto* menu = l.c<QComboBox>("PopupEncodSrc");
    // MacRoman is selected, and the calendar is still written in UTF-8.
    menu->setCurrentIndex(menu->findText("MacRoman"));
    FichiersRecorder dialogue(maison.home() + "/agenda.ICS");
    l.c<QPushButton>("PushButtExpList")->click();
    const QByteArray ecrit = lire(dialogue.reponse);
    QVERIFY(ecrit.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(ecrit.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(ecrit.count("BEGIN:VEVENT"), l.w->liste().rowCount());
    // Decoding and encoding again gives back the same bytes only when the file is valid UTF-8,
    // since invalid bytes would become U+FFFD.
    QCOMPARE(QString::fromUtf8(ecrit).toUtf8(), ecrit);
    QCOMPARE(l.w->reglages().fichExpPath, Fncts::cheminAbsolu(dialogue.reponse, true));
}

void TstWinMain::exportRemplacementImpossible()
{
    // A name that cannot be replaced (a folder is there): the caution dialog,
    // the folder and the remembered export untouched.
    Maison maison(prefsDeTest(Hier));
    // A folder named "liste.txt" with a file inside stands where the export should go.
    maison.ecrire("Exports/liste.txt/dedans.txt", "garde");
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    FichiersRecorder dialogue(maison.home() + "/Exports/liste.txt");
    l.c<QPushButton>("PushButtExpList")->click();
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues.constFirst().message, Localisation::Txt_Rempl_Imposs());
    // The caution dialog comes with one beep; the folder's content and the remembered export stay
    // unchanged.
    QCOMPARE(beeps.beeps, 1);
    QCOMPARE(lire(maison.home() + "/Exports/liste.txt/dedans.txt"), QByteArray("garde"));
    QVERIFY(l.w->reglages().fichExpPath.isEmpty());
}

void TstWinMain::exportEcritureEchouee()
{
    // The disk refuses the new file half-way (a file size limit): three beeps,
    // the alert, and the old export still whole.
    Maison maison(prefsDeTest(Hier));
    maison.ecrire("liste.txt", "ancien");
    TestSupport::BeepRecorder beeps;
    TestSupport::AlertRecorder alertes;
    FenetreEnTest l;
    lancerEtAttendre(l);
    FichiersRecorder dialogue(maison.home() + "/liste.txt");
    {
        // The size limit of 64 bytes holds only for this block, so the export fails part of the
        // way through writing.
        TestSupport::LimiteTailleFichiers limite(64);
        l.c<QPushButton>("PushButtExpList")->click();
    }
    QCOMPARE(beeps.beeps, 3);
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.constFirst().contains(
        QStringLiteral("Export List, problem while writing file!")));
    QCOMPARE(lire(maison.home() + "/liste.txt"), QByteArray("ancien"));
    // No temporary file named "liste.txt" followed by anything, hidden ones included, is left
    // beside the old export.
    QCOMPARE(
        QDir(maison.home()).entryList({QStringLiteral("liste.txt*")}, QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("liste.txt")});
}

void TstWinMain::gesteEmail()
{
    // "e" on Anne's birthday writes to her; a row without an address (Paul's,
    // a file event) beeps and says why; without a mail program, the user is
    // told what could not be opened.
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    // The URLs the desktop stub receives, bound before the run.
    const QList<QUrl>& urls = l.bureau.urls;
    lancerEtAttendre(l);
    int anne = -1;
    // Anne's row is found by its person id "uid-a".
    for (int r = 0; r < l.w->liste().rowCount(); ++r)
        if (l.w->liste().index(r, 0).data(ListeEvenements::RoleIdPers).toString() == u"uid-a")
            anne = r;
    l.selectionner(anne);
    QTest::keyClick(l.liste(), Qt::Key_E);
    QCOMPARE(urls.size(), 1);
    // The mail URL's path, fully decoded, is her name followed by her address.
    QCOMPARE(urls.constFirst().path(QUrl::FullyDecoded), QStringLiteral("Anne Dupont <a@x.fr>"));
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
    int paul = -1;
    for (int r = 0; r < l.w->liste().rowCount(); ++r)
        if (l.w->liste().index(r, 0).data(ListeEvenements::RoleIdPers).toString() == u"uid-b")
            paul = r;
    // A line of the event file has no card to add an address to: it says so.
    const std::pair<int, QString> sansAdresse[] = {
        {paul, Localisation::Txt_PasDAdresseEmail()},
        {l.ligneDe(QStringLiteral("12/02 Caf")), Localisation::Txt_PasDAdresseLigneFichier()}};
    for (const auto& [ligne, message] : sansAdresse) {
        QVERIFY(ligne >= 0);
        l.selectionner(ligne);
        QTest::keyClick(l.liste(), Qt::Key_Right);
        QVERIFY(!dialogues.dialogues.isEmpty());
        QCOMPARE(dialogues.dialogues.constLast().message, message);
        QCOMPARE(dialogues.dialogues.constLast().parent, l.w.get());
    }
    // Each row without an address beeps once.
    QCOMPARE(beeps.beeps, 2);
    // Ctrl+E on the file line, still selected, beeps without a new dialog and without a URL.
    QTest::keyClick(l.liste(), Qt::Key_E,
                    Qt::ControlModifier); // reveal: a file event has no person
    relacher(l.liste());
    QCOMPARE(beeps.beeps, 3);
    QCOMPARE(dialogues.dialogues.size(), 2);
    QCOMPARE(urls.size(), 1);

    // Without a mail program, the URL is still passed, and a dialog names what could not be
    // opened.
    l.bureau.programmeInstalle = false; // no mail program
    l.selectionner(anne);
    l.c<QPushButton>("PushButtEnvEmail")->click();
    QCOMPARE(urls.size(), 2);
    QCOMPARE(dialogues.dialogues.size(), 3);
    QCOMPARE(dialogues.dialogues.constLast().message,
             Localisation::Txt_OuvertureImpossible() + u"\nAnne Dupont <a@x.fr>"_qs);
    QCOMPARE(dialogues.dialogues.constLast().parent, l.w.get());
}

void TstWinMain::argumentsRevelation_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nom");           // of the row's fields
    QTest::addColumn<QString>("adresse");       // "-": the row has no fields
    QTest::addColumn<QStringList>("arguments"); // the contacts application's
    const QString eds = QStringLiteral("eds:livre/1");
    // An id without the "eds:" prefix, that is a vCard file's, gets no arguments for the contacts
    // application.
    QTest::newRow("fiche vCard") << "uid-a"
                                 << "Anne Dupont"
                                 << "anne@x.fr" << QStringList{};
    // The address comes first with "-e"; without one, the name with "-s". A name starting with a
    // digit is still passed with "-s".
    QTest::newRow("adresse") << eds << "Anne Dupont"
                             << "anne@x.fr" << QStringList{"-e", "anne@x.fr"};
    QTest::newRow("nom sans adresse") << eds << "Luc Roux"
                                      << "" << QStringList{"-s", "Luc Roux"};
    QTest::newRow("nom qui commence par un chiffre") << eds << "2Pac"
                                                     << "" << QStringList{"-s", "2Pac"};
    QTest::newRow("adresse sans nom") << eds << ""
                                      << "l@x.fr" << QStringList{"-e", "l@x.fr"};
    QTest::newRow("ni nom ni adresse") << eds << ""
                                       << "" << QStringList{};
    QTest::newRow("sans champs") << eds << "Luc"
                                 << "-" << QStringList{};
}

void TstWinMain::argumentsRevelation()
{
    QFETCH(QString, id);
    QFETCH(QString, nom);
    QFETCH(QString, adresse);
    QFETCH(QStringList, arguments);
    ChampsContact c;
    c.nom = nom;
    c.adresse = adresse;
    // "-" stands for a row without fields, passed as a null pointer.
    QCOMPARE(WinMain::argumentsRevelation(id, adresse == u"-" ? nullptr : &c), arguments);
}

void TstWinMain::revelation_data()
{
    QTest::addColumn<QString>("id");
    // A kept event is written into the settings only when garde is not empty.
    QTest::addColumn<QByteArray>("garde");  // the text of a kept event of `id`; "": its row
    QTest::addColumn<QString>("programme"); // "": none installed; "ouvreur": the desktop's opener
    QTest::addColumn<QStringList>("arguments"); // "~": the home folder; none: nothing shown
    QTest::addColumn<bool>("gestionnaire");     // the desktop has a program for the card
    const QString appli = QStringLiteral("gnome-contacts");
    const QString ouvreur = QStringLiteral("ouvreur");
    QTest::newRow("contact du système")
        << "eds:livre/uid-e" << QByteArray() << appli << QStringList{"-e", "eve@x.fr"} << true;
    QTest::newRow("contact du système sans adresse")
        << "eds:livre/uid-f" << QByteArray() << appli << QStringList{"-s", "Luc Roux"} << true;
    QTest::newRow("sans application des contacts")
        << "eds:livre/uid-e" << QByteArray() << "" << QStringList{} << true;
    QTest::newRow("fiche vCard") << "uid-a" << QByteArray() << ouvreur
                                 << QStringList{"~/.local/share/contacts/a.vcf"} << true;
    QTest::newRow("fiche en fin d'un fichier de plusieurs")
        << "uid-g" << QByteArray() << ouvreur << QStringList{"~/.local/share/contacts/s.vcf"}
        << true;
    QTest::newRow("gardé, sa fiche lue") << "uid-a" << QByteArray("13/02 Anne gardée") << ouvreur
                                         << QStringList{"~/.local/share/contacts/a.vcf"} << true;
    QTest::newRow("gardé, sa fiche plus lue")
        << "uid-z" << QByteArray("13/02 Zoé partie") << ouvreur << QStringList{} << true;
    QTest::newRow("aucun programme pour la fiche")
        << "uid-a" << QByteArray() << ouvreur << QStringList{"~/.local/share/contacts/a.vcf"}
        << false;
}

// Ctrl+E on a row shows its person: a card of a file is opened by the desktop;
// a system contact is looked up by the contacts application by the row's
// address, else its name; when nothing shows it, one beep and a note, and the
// opener names a card nothing opens.
void TstWinMain::revelation()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, garde);
    QFETCH(QString, programme);
    QFETCH(QStringList, arguments);
    QFETCH(bool, gestionnaire);
    // The settings lines of one kept event: its text, 2027-02-13 at noon, and the row's id.
    const QByteArray gardes = garde.isEmpty()
                                  ? QByteArray()
                                  : "Evenements Importants :@: " + garde +
                                        "\nDates Evenmts Importants :@: 2027-02-13 12:00:00\n"
                                        "IDpers Evenmts Importants :@: " +
                                        id.toUtf8() + "\n";
    Maison maison(prefsDeTest(Hier, gardes));
    // One file with three cards. The two written with Carte carry eds ids; the one with UID uid-g
    // comes last in the file.
    maison.ecrire(".local/share/contacts/s.vcf",
                  Carte("eds:livre/uid-e", "Durand;Eve", "EMAIL:eve@x.fr\r\nBDAY:1985-02-13\r\n") +
                      Carte("eds:livre/uid-f", "Roux;Luc", "TEL:+33 6 12\r\nBDAY:1990-02-11\r\n") +
                      "BEGIN:VCARD\r\nN:Petit;Guy;;;\r\nBDAY:1990-02-15\r\nUID:uid-g\r\n");
    TestSupport::FauxProgrammes faux;
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    l.bureau.programmeInstalle = gestionnaire;
    lancerEtAttendre(l);
    // An empty program leaves no program at all; otherwise the named one is recorded.
    if (programme.isEmpty())
        faux.seuls({});
    else
        faux.enregistreur(programme);
    int ligne = -1;
    // The row whose id matches and whose kept state matches the row: a kept row when garde is
    // given, a file row otherwise.
    for (int r = 0; r < l.w->liste().rowCount(); ++r)
        if (l.w->liste().index(r, 0).data(ListeEvenements::RoleIdPers).toString() == id &&
            l.w->liste().estGarde(r) == !garde.isEmpty())
            ligne = r;
    QVERIFY(ligne >= 0);
    l.selectionner(ligne);
    QTest::keyClick(l.liste(), Qt::Key_E, Qt::ControlModifier);
    relacher(l.liste());

    // "~" in the expected arguments stands for the test's home.
    arguments.replaceInStrings(QStringLiteral("~"), maison.home());
    // Nothing to show: one beep, the address-book note, and no URL.
    if (arguments.isEmpty()) {
        QCOMPARE(beeps.beeps, 1);
        QCOMPARE(dialogues.dialogues.size(), 1);
        QCOMPARE(dialogues.dialogues.constFirst().message, Localisation::Txt_SelTsGroupAdrBook());
        QVERIFY(l.bureau.urls.isEmpty());
        return;
    }
    // A vCard row opens its card's file through the desktop. Without a program for it, there is
    // one beep and a dialog naming the path.
    if (programme == u"ouvreur") {
        QCOMPARE(l.bureau.urls, QList<QUrl>{QUrl::fromLocalFile(arguments.constFirst())});
        QCOMPARE(beeps.beeps, gestionnaire ? 0 : 1);
        if (gestionnaire) {
            QVERIFY(dialogues.dialogues.isEmpty());
        } else {
            QCOMPARE(dialogues.dialogues.size(), 1);
            QCOMPARE(dialogues.dialogues.constFirst().message,
                     Localisation::Txt_OuvertureImpossible() + u'\n' + arguments.constFirst());
        }
        return;
    }
    // The contacts application is started asynchronously, so its arguments are waited for.
    QTRY_VERIFY(faux.argv(programme));
    QCOMPARE(*faux.argv(programme), arguments);
    QVERIFY(l.bureau.urls.isEmpty());
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
}

void TstWinMain::depots_data()
{
    // "@x" drops a link to x instead of x itself.
    QTest::addColumn<QStringList>("deposes"); // relative to the home; "@x" a link to x
    QTest::addColumn<QString>("adopte");      // "" : refused
    QTest::newRow("un .TXT") << QStringList{"Documents/A.TXT"} << "Documents/A.TXT";
    QTest::newRow("un .csv") << QStringList{"Documents/b.csv"} << "Documents/b.csv";
    // Only .txt and .csv are taken, whatever the case; ".text", two files at once, missing files
    // and broken links are refused.
    QTest::newRow("un .text") << QStringList{"Documents/c.text"} << "";
    QTest::newRow("deux .txt") << QStringList{"Documents/A.TXT", "Documents/d.txt"} << "";
    QTest::newRow("lien vers un .csv") << QStringList{"@Documents/b.csv"} << "Documents/b.csv";
    QTest::newRow("absent") << QStringList{"Documents/absent.txt"} << "";
    QTest::newRow("lien cassé") << QStringList{"@Documents/absent.txt"} << "";
}

void TstWinMain::depots()
{
    QFETCH(QStringList, deposes);
    QFETCH(QString, adopte);
    Maison maison(prefsDeTest(Hier));
    for (const char* f :
         {"Documents/A.TXT", "Documents/b.csv", "Documents/c.text", "Documents/d.txt"})
        maison.ecrire(f, "12/02 x\n");
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QMimeData donnees;
    QList<QUrl> urls;
    for (const QString& d : deposes) {
        QString chemin = maison.home() + "/" + d;
        if (d.startsWith(u'@')) {
            // The link is named "lien" with the target's extension: "@Documents/b.csv" gives
            // home/lien.csv.
            chemin = maison.home() + "/lien" + d.mid(d.lastIndexOf(u'.'));
            QFile::link(maison.home() + "/" + d.mid(1), chemin);
        }
        urls << QUrl::fromLocalFile(chemin);
    }
    donnees.setUrls(urls);
    auto* groupe = l.c<QGroupBox>("GroupBoxFichier");
    // Entering the group shows the CanvDrag overlay, and the drop hides it again.
    QDragEnterEvent entree(QPoint(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(groupe, &entree);
    QVERIFY(l.c<QWidget>("CanvDrag")->isVisible());
    QDropEvent depot(QPointF(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(groupe, &depot);
    QVERIFY(!l.c<QWidget>("CanvDrag")->isVisible());
    const QString avant = maison.home() + "/Documents/dates.txt";
    if (adopte.isEmpty()) {
        QCOMPARE(beeps.beeps, 1);
        QCOMPARE(dialogues.dialogues.size(), 1);
        QCOMPARE(dialogues.dialogues.constFirst().message, Localisation::Txt_DropQueFichTxt());
        // A refusal beeps and explains, and keeps the event file as it was.
        QCOMPARE(l.w->reglages().fichText, avant);
    } else {
        QCOMPARE(beeps.beeps, 0);
        QCOMPARE(l.w->reglages().fichText, maison.home() + "/" + adopte);
        // The label may wrap the path, so its line breaks are removed before comparing.
        QCOMPARE(l.c<QLabel>("StaticTextFichier")->text().remove(u'\n'),
                 maison.home() + "/" + adopte);
        QVERIFY(l.c<QCheckBox>("CheckBoxDsFichText")->isChecked());
    }
    // During a run a drop only beeps.
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.w->rechercheEnCours());
    const int avantBeeps = beeps.beeps;
    const qsizetype avantDialogues = dialogues.dialogues.size();
    QDragEnterEvent entreePendant(QPoint(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton,
                                  Qt::NoModifier);
    QApplication::sendEvent(groupe, &entreePendant);
    QDropEvent depotPendant(QPointF(5, 5), Qt::CopyAction, &donnees, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(groupe, &depotPendant);
    QCOMPARE(beeps.beeps, avantBeeps + 1);
    QCOMPARE(dialogues.dialogues.size(), avantDialogues);
    QVERIFY(l.attendreFin());
}

void TstWinMain::choixDuFichier()
{
    // The chosen file is shown by its real path, at the label's own size when
    // it fits on two lines, smaller otherwise, re-wrapped at a new width;
    // the settings keep the colon form. "&" shows as one "&".
    Maison maison(prefsDeTest(Hier));
    const QString court = maison.home() + "/Documents/a&b.txt";
    const QString relatifLong =
        "Documents/" + QStringList(5, QString(60, u'x')).join(u'/') + "/dates.txt";
    const QString longue = maison.home() + "/" + relatifLong;
    maison.ecrire("Documents/a&b.txt", "12/02 x\n");
    maison.ecrire(relatifLong, "12/02 x\n");
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    lancerEtAttendre(l);
    auto* label = l.c<QLabel>("StaticTextFichier");
    const int base = label->font().pointSize();
    FichiersRecorder dialogue(court);
    l.c<QPushButton>("PushButtChoiFich")->click();
    QCOMPARE(dialogue.demandes.size(), 1);
    // The choose dialog offers .txt, .csv and .ics, and starts in Documents.
    QCOMPARE(dialogue.demandes.constFirst().extensions, (QStringList{".txt", ".csv", ".ics"}));
    QCOMPARE(QDir(dialogue.demandes.constFirst().dossier).canonicalPath(),
             QDir(maison.home() + "/Documents").canonicalPath());
    QCOMPARE(label->text().remove(u'\n'), court);
    QCOMPARE(label->font().pointSize(), base);
    QCOMPARE(l.w->reglages().fichTxtPath, Fncts::cheminAbsolu(court, true));
    // The settings keep the path in colon form, as cheminAbsolu() writes it.
    QVERIFY(l.w->reglages().fichTxtPath.contains(u':'));

    dialogue.reponse = longue;
    l.c<QAction>("FichierChoiFich")->trigger();
    QCOMPARE(label->text().remove(u'\n'), longue);
    // A path that does not fit on two lines is shown 3 points smaller.
    QCOMPARE(label->font().pointSize(), base - 3);
    // From the narrowest window, so that 300 more points fit on the screen.
    l.w->resize(l.w->minimumSizeHint().width(), l.w->height());
    QTRY_VERIFY(label->text().count(u'\n') > 0);
    const qsizetype lignesAvant = label->text().count(u'\n');
    l.w->resize(l.w->width() + 300, l.w->height());
    QTRY_VERIFY(label->text().count(u'\n') < lignesAvant);
    QCOMPARE(label->text().remove(u'\n'), longue);

    // An empty answer is a cancel, and the file stays the long one.
    dialogue.reponse.clear(); // cancelled: nothing changes
    l.c<QPushButton>("PushButtChoiFich")->click();
    QCOMPARE(l.w->reglages().fichText, longue);
}

void TstWinMain::commandesDesMenus_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("appel");
    QTest::newRow("Préférences") << "ApplePrefs"
                                 << "préférences";
    QTest::newRow("À propos") << "AppleApropos"
                              << "apropos";
    QTest::newRow("don") << "AppleDon"
                         << "don demandé";
    QTest::newRow("mises à jour") << "AppleVMaJ"
                                  << "maj demandée";
    QTest::newRow("aide") << "AideAide"
                          << "aide";
}

void TstWinMain::commandesDesMenus()
{
    // Each menu command reaches its own service once the program is idle,
    // and none while a run is going.
    QFETCH(QString, action);
    QFETCH(QString, appel);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    // A command triggered during the run reaches nothing.
    l.c<QAction>(action.toLatin1().constData())->trigger();
    QVERIFY(l.appels.isEmpty());
    QVERIFY(l.attendreFin());
    // Once the program is idle, the same command gives exactly one call.
    l.c<QAction>(action.toLatin1().constData())->trigger();
    QCOMPARE(l.appels, QStringList{appel});
}

// With Shift and Alt held, the Preferences command shows the folder the
// window established at its opening instead of the Preferences window.
void TstWinMain::dossierDesPreferences()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    // Alt is pressed with Shift and Alt as modifiers, so both are held when the command fires.
    QTest::keyPress(l.w.get(), Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    l.c<QAction>("ApplePrefs")->trigger();
    relacher(l.w.get());
    QCOMPARE(l.appels, QStringList());
    // No Preferences window; the desktop gets the URL of the preferences folder.
    QCOMPARE(l.bureau.urls, QList<QUrl>{QUrl::fromLocalFile(maison.dataHome() + u'/' +
                                                            Fncts::NomDossierPref.toString())});
}

void TstWinMain::fermetureRefuseePendantRecherche()
{
    Maison maison(prefsDeTest(Hier));
    // "Continuer" is the answer to the close question.
    TestSupport::DialogRecorder dialogues(Fncts::ReponseDialogue::Action); // "Continuer"
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    // The close is refused with one beep and the "Continuer" question, and the run goes on to its
    // five rows.
    QVERIFY(!l.w->close());
    QCOMPARE(beeps.beeps, 1);
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues.first().action, Localisation::Btn_Cont());
    QVERIFY(!l.w->recherche().arretDemande());
    QVERIFY(l.attendreFin());
    QCOMPARE(l.w->liste().rowCount(), 5);
    QVERIFY(l.w->isVisible());
    QVERIFY(l.appels.isEmpty());
    // Once the run is over, the same close goes through.
    l.w->close();
    // After the run, close goes through without asking again, so the dialog count stays at 1.
    QTRY_COMPARE(l.appels, QStringList{"quitter"});
    QCOMPARE(dialogues.dialogues.size(), 1);
}

void TstWinMain::fermetureSousUnDialogue()
{
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    // A close request comes while the "cancelled" notice of a stopped run is up.
    bool fermee = true;
    int bipsAvant = 0;
    // When the "cancelled" notice is shown, the handler tries to close the window and notes the
    // beeps counted before that attempt.
    const Fncts::DialogueHandler ancien =
        Fncts::setDialogueHandler([&](const Fncts::DemandeDialogue&) {
            bipsAvant = beeps.beeps;
            fermee = l.w->close();
            return Fncts::ReponseDialogue::Action;
        });
    QVERIFY(l.w->ouvrir());
    // Escape stops the opening's run, which brings the "cancelled" notice.
    QTest::keyClick(l.liste(), Qt::Key_Escape);
    QVERIFY(l.attendreFin());
    // The previous handler is put back before the checks.
    Fncts::setDialogueHandler(ancien);
    // The close asked for under the notice is refused with one beep, and nothing is saved.
    QVERIFY(!fermee);
    QCOMPARE(beeps.beeps, bipsAvant + 1);
    QVERIFY(l.appels.isEmpty());
    // The settings still start with the launch date Hier, so they were not written.
    QVERIFY(maison.lirePrefs().startsWith("Date Launch :@: " + Hier)); // nothing saved
    // Once it is gone, the same close goes through.
    l.w->close();
    QTRY_COMPARE(l.appels, QStringList{"quitter"});
    // The later close saves the pinned now as the launch date.
    QVERIFY(maison.lirePrefs().contains("Date Launch :@: 2027-02-10 09:00:00"));
}

void TstWinMain::fichierIllisible_data()
{
    QTest::addColumn<QString>("genre");
    // A folder where the event file was: it is there, but cannot be read.
    QTest::newRow("folder") << "dossier";
    // Zeros are no text: refused at once, as an unreadable file.
    QTest::newRow("zeros") << "zeros";
}

void TstWinMain::fichierIllisible()
{
    QFETCH(QString, genre);
    // The settings point the event file at Documents/<genre>.
    Maison maison(
        prefsDeTest(Hier).replace(":Documents:dates.txt", ":Documents:" + genre.toUtf8()));
    const QString chemin = maison.home() + "/Documents/" + genre;
    if (genre == u"dossier")
        QDir(maison.home()).mkpath("Documents/dossier");
    else
        maison.ecrire("Documents/zeros", QByteArray(1 << 20, '\0'));
    const QString message =
        genre == u"dossier"
            ? Localisation::Txt_ErreurLectFich()
            : Fncts::avecValeurs(Localisation::Txt_FichierBinaire(), {chemin, "UTF8"});
    TestSupport::BeepRecorder beeps;
    QStringList messages;
    QList<Fncts::DemandeDialogue> demandes;
    bool surLeFilPrincipal = true;
    const Fncts::DialogueHandler ancien =
        Fncts::setDialogueHandler([&](const Fncts::DemandeDialogue& d) {
            // Stays true only if every dialog comes from the application's thread.
            surLeFilPrincipal = surLeFilPrincipal && QThread::currentThread() == qApp->thread();
            messages << d.message;
            demandes << d;
            return Fncts::ReponseDialogue::Action;
        });
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.attendreFin());
    Fncts::setDialogueHandler(ancien);
    // Told once, by the window on its thread; the run goes on with the birthdays.
    QCOMPARE(messages, QStringList{message});
    QVERIFY(surLeFilPrincipal);
    QCOMPARE(beeps.beeps, 1);
    // One beep, and the run still lists the two birthdays.
    QCOMPARE(l.w->liste().rowCount(), 2);
    // The caution dialog with its one button; a read error's names the file below.
    const Fncts::DemandeDialogue& d = demandes.first();
    // Only the read error names the file, in the explanation.
    QCOMPARE(d.explication, genre == u"dossier" ? chemin : QString());
    QCOMPARE(d.action, Localisation::Btn_Ok());
    QVERIFY(d.annuler.isEmpty() && d.alternatif.isEmpty());
    QCOMPARE(d.icone, int(Fncts::IconeAttention));
}

void TstWinMain::fichierNonUtf8()
{
    // An event file in Latin-1 read as UTF-8: its letters stay, and one
    // message names the file and the menu that gives its encoding; a refresh
    // does not say it again.
    Maison maison(prefsDeTest(Hier));
    const QString chemin =
        maison.ecrire("Documents/dates.txt", "12/02 R\xE9union chez Fran\xE7ois\n");
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.attendreFin());
    QVERIFY(l.ligneDe("12/02 Réunion chez François") >= 0);
    QCOMPARE(dialogues.dialogues.size(), 1);
    const Fncts::DemandeDialogue& d = dialogues.dialogues.first();
    QCOMPARE(d.message, Fncts::avecValeurs(Localisation::Txt_FichierNonUtf8(), {chemin}));
    QVERIFY(d.message.contains(chemin));
    QCOMPARE(d.explication, Localisation::Txt_EncodageParMenu());
    QCOMPARE(d.icone, int(Fncts::IconeAttention));
    QCOMPARE(beeps.beeps, 1);
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.attendreFin());
    QVERIFY(l.ligneDe("12/02 Réunion chez François") >= 0);
    // A refresh reads the file again without a second message.
    QCOMPARE(dialogues.dialogues.size(), 1);
}

void TstWinMain::reglagesIllisibles_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a FIFO") << "link"; // not to a device: see the settings' tests
    QTest::newRow("encoding out of the table") << "encodage";
}

void TstWinMain::reglagesIllisibles()
{
    // Settings that cannot be read: a warning naming the file and the reason,
    // the defaults for the run, and the path untouched at quit. An encoding
    // row out of the table: a warning naming the value, UTF-8 for the run.
    QFETCH(QString, genre);
    // An encoding row of 99999, outside the table; the other kinds start from no settings at all.
    Maison maison(genre == u"encodage" ? prefsDeTest(Hier, "Encodage Source :@: 99999\n")
                                       : QByteArray());
    const QString prefs = maison.cheminPrefs();
    if (genre == u"folder") QVERIFY(QDir().mkpath(prefs));
    if (genre == u"link") {
        QVERIFY(QDir().mkpath(QFileInfo(prefs).absolutePath()));
        const QString fifo = maison.home() + "/fifo";
        // A FIFO with mode 0600, linked at the settings' path.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, prefs));
    }
    TestSupport::DialogRecorder dialogues;
    TestSupport::AlertRecorder alertes;
    {
        FenetreEnTest l;
        QVERIFY(l.w->ouvrir());
        QVERIFY(l.attendreFin());
        QCOMPARE(dialogues.dialogues.size(), 1);
        const Fncts::DemandeDialogue& d = dialogues.dialogues.first();
        QCOMPARE(d.icone, int(Fncts::IconeAttention));
        QCOMPARE(d.parent, l.w.get());
        if (genre == u"encodage") {
            QCOMPARE(d.message, Localisation::Txt_EncodageInconnu());
            QCOMPARE(d.explication, u"Encodage Source : 99999"_qs);
            // The encoding menu falls back to its first entry, UTF-8.
            QCOMPARE(l.c<QComboBox>("PopupEncodSrc")->currentIndex(), 0);
        } else {
            QCOMPARE(d.message, Localisation::Txt_PrefsIllisibles());
            QCOMPARE(d.explication,
                     prefs + u'\n' +
                         (genre == u"folder" ? Localisation::raisonSysteme(EISDIR)
                                             : Localisation::Txt_RaisonPasUnFichier()));
        }
        l.w->close();
        QTRY_VERIFY(l.appels.contains("quitter"));
    }
    // The quit raises no alert, even though the settings could not be read.
    QCOMPARE(alertes.alertes, QStringList());
    // The folder and the link are left in place; the encoding is saved as 0.
    if (genre == u"folder") QVERIFY(QFileInfo(prefs).isDir());
    if (genre == u"link") QCOMPARE(QFileInfo(prefs).symLinkTarget(), maison.home() + "/fifo");
    if (genre == u"encodage") QVERIFY(maison.lirePrefs().contains("\nEncodage Source :@: 0\n"));
}

void TstWinMain::gestesDeLaListe()
{
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    // While the run goes on, a key in the list only beeps.
    QTest::keyClick(l.liste(), Qt::Key_Space);
    QCOMPARE(beeps.beeps, 1);
    QVERIFY(l.attendreFin());
    ListeEvenements& m = l.w->liste();
    l.liste()->clearSelection();
    QTest::keyClick(l.liste(), Qt::Key_Space);
    // Space with no row selected also beeps.
    QCOMPARE(beeps.beeps, 2); // no row selected

    l.selectionner(1);
    // Left arrow also marks the selected row as kept.
    QTest::keyClick(l.liste(), Qt::Key_Left);
    QCOMPARE(m.cellule(1, 0), QStringLiteral("✓"));
    // Ctrl+Space goes to a menu and leaves the mark unchanged; it unselects the row, so row 1 is
    // selected again.
    QTest::keyClick(l.liste(), Qt::Key_Space, Qt::ControlModifier); // a menu's key
    relacher(l.liste());
    l.selectionner(1); // Ctrl+Space also unselected the row, as the list does
    QCOMPARE(m.cellule(1, 0), QStringLiteral("✓"));
    QTest::keyClick(l.liste(), Qt::Key_Space);
    QCOMPARE(m.cellule(1, 0), QString());
    const QRect rang = l.liste()->visualRect(l.liste()->model()->index(2, 2));
    // A double click on the text column of row 2 marks it as kept.
    QTest::mouseClick(l.liste()->viewport(), Qt::LeftButton, {}, rang.center());
    QTest::mouseDClick(l.liste()->viewport(), Qt::LeftButton, {}, rang.center());
    QCOMPARE(m.cellule(2, 0), QStringLiteral("✓"));
    // The arrows still move the selection.
    QTest::keyClick(l.liste(), Qt::Key_Down);
    // Down still moves the selection, to row 3, with no beep.
    QCOMPARE(l.liste()->selectionModel()->selectedRows().value(0).row(), 3);
    QCOMPARE(beeps.beeps, 2);
    // Escape while idle does nothing.
    QTest::keyClick(l.liste(), Qt::Key_Escape);
    // Escape while idle asks for no stop.
    QVERIFY(!l.w->recherche().arretDemande());
}

void TstWinMain::etiquettesDesCurseurs_data()
{
    QTest::addColumn<int>("inf");
    QTest::addColumn<QString>("texteInf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<QString>("texteSup");
    // A lower bound of 1 reads "since the last launch"; 0 and ±1 use the singular, and from 2 on
    // the plural.
    QTest::newRow("bouts") << 1 << "Depuis le dernier lancement" << 0 << "0 jour";
    QTest::newRow("un") << -1 << "-1 jour" << 1 << "1 jour";
    QTest::newRow("zéro et deux") << 0 << "0 jour" << 2 << "2 jours";
    QTest::newRow("plusieurs") << -2 << "-2 jours" << 189 << "189 jours";
}

void TstWinMain::etiquettesDesCurseurs()
{
    QFETCH(int, inf);
    QFETCH(QString, texteInf);
    QFETCH(int, sup);
    QFETCH(QString, texteSup);
    // The window is not opened: the labels follow the sliders alone.
    FenetreEnTest l;
    l.c<QSlider>("SliderTolerInf")->setValue(inf);
    l.c<QSlider>("SliderTolerSup")->setValue(sup);
    QCOMPARE(l.c<QLabel>("StaticTextInf")->text(), texteInf);
    QCOMPARE(l.c<QLabel>("StaticTextSup")->text(), texteSup);
}

void TstWinMain::rayures_data()
{
    QTest::addColumn<QColor>("fenetre");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("paire");
    QTest::addColumn<QColor>("impaire");
    // The expected colours of even and odd rows under a light palette and under a dark one.
    QTest::newRow("clair") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::white)
                           << QColor(0xF3, 0xF6, 0xFA) << QColor(Qt::white);
    QTest::newRow("sombre") << QColor(0x30, 0x30, 0x30) << QColor(0x10, 0x10, 0x10)
                            << QColor(0x29, 0x26, 0x26) << QColor(0x21, 0x1E, 0x1E);
}

void TstWinMain::rayures()
{
    QFETCH(QColor, fenetre);
    QFETCH(QColor, base);
    QFETCH(QColor, paire);
    QFETCH(QColor, impaire);
    FenetreEnTest l;
    ResultatsRecherche r;
    // Three events at midi() with id "#".
    for (int i = 0; i < 3; ++i) {
        r.evenmt << QStringLiteral("e%1").arg(i);
        r.eveDate << midi();
        r.eveIDpers << QStringLiteral("#");
    }
    l.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    // The focus is moved away so that no current row changes a row's colour.
    l.c<QPushButton>("PushButtQuit")->setFocus(); // no current row, no highlight
    l.w->liste().remplirModele(r, midi());
    // The appearance follows a palette change, with no restart.
    QPalette p = l.w->palette();
    p.setColor(QPalette::Window, fenetre);
    p.setColor(QPalette::Base, base);
    // The palette is set after the fill, so the stripes must follow it without a restart.
    l.w->setPalette(p);
    VueEvenements* vue = l.liste();
    const QImage image = vue->viewport()->grab().toImage();
    const auto pixel = [&](int ligne) {
        const QRect rang = vue->visualRect(vue->model()->index(ligne, 2));
        // The pixel is taken 2 pixels left of the text column's right edge, at the row's middle
        // height.
        return QColor(image.pixel(rang.right() - 2, rang.center().y()));
    };
    QCOMPARE(pixel(0), paire);
    QCOMPARE(pixel(1), impaire);
    QCOMPARE(pixel(2), paire);
}

void TstWinMain::modeleSousLeTesteur()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    // The tester is attached before the opening, so the fill and each sort are checked.
    QAbstractItemModelTester testeur(&l.w->liste(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(l.w->ouvrir());
    QVERIFY(l.attendreFin());
    QHeaderView* entete = l.liste()->horizontalHeader();
    // The list starts sorted on the delay column.
    QCOMPARE(entete->sortIndicatorSection(), 1);
    const auto cliquer = [&](int section) {
        const QPoint p(entete->sectionViewportPosition(section) + 5, entete->height() / 2);
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, p);
    };
    l.selectionner(0);
    const QString choisie = l.w->liste().cellule(0, 2);
    // A click on the column already sorted turns it to descending order, in the header and in the
    // model.
    cliquer(1);
    QCOMPARE(entete->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(l.w->liste().sortOrder(), Qt::DescendingOrder);
    const ListeEvenements& m = l.w->liste();
    for (int r = 1; r < m.rowCount(); ++r)
        QVERIFY(m.cellule(r - 1, 1).toInt() >= m.cellule(r, 1).toInt());
    // The selection follows its row.
    const int sel = l.liste()->selectionModel()->selectedRows().value(0).row();
    QCOMPARE(m.cellule(sel, 2), choisie);
    cliquer(2);
    QCOMPARE(entete->sortIndicatorSection(), 2);
    QCOMPARE(m.sortColumn(), 2);
    // A new run resets the sort to the delay, ascending.
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QCOMPARE(entete->sortIndicatorSection(), 1);
    QCOMPARE(entete->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(l.attendreFin());
    // The new run lists the five rows again.
    QCOMPARE(m.rowCount(), 5);
}

QTEST_MAIN(TstWinMain)
#include "tst_win_main.moc"
