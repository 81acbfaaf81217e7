// What the main window keeps and restores, and how it answers a new user's
// first keys: the settings saved at quit as the user left them, the kept
// marks, the font and bounds applied at opening, each command's key, the
// selected row, the missing event file and address books.
#include "l10n/localisation.h"
#include "prefs/fonts/police_liste.h"
#include "prefs/window/volume_son.h"
#include "tests/ui/fenetre_test.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QSlider>
#include <QtTest>

namespace
{

// Collects the regions the list repaints.
class Peintures : public QObject
{
public:
    explicit Peintures(QWidget* w) { w->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The value of `cle` in the saved settings.
QByteArray valeur(const Maison& maison, const QByteArray& cle)
{
    for (const QByteArray& ligne : maison.lirePrefs().split('\n'))
        if (ligne.startsWith(cle + " :@: ")) return ligne.mid(cle.size() + 5);
    return "<absent>";
}

void quitter(FenetreEnTest& l)
{
    l.w->close();
    QTRY_COMPARE(l.appels, QStringList{"quitter"});
}

} // namespace

class TstWinMainEtats : public TestFenetre
{
    Q_OBJECT

private Q_SLOTS:
    void reglagesSauvesCommeLaisses();
    void marquesGardees_data();
    void marquesGardees();
    void echapAuRepos();
    void policeEtPositionALOuverture();
    void raccourcis_data();
    void raccourcis();
    void premiereToucheSurLaLigneEnSurbrillance_data();
    void premiereToucheSurLaLigneEnSurbrillance();
    void marqueRepeinte();
    void copierLaLigne();
    void fichierAbsentGarde();
    void carnetAbsentSignale();
    void menuDesEncodagesBorne();
    void bornesDansLEcran_data();
    void bornesDansLEcran();
};

// Quitting saves what the user set during the run, not what was read at launch.
void TstWinMainEtats::reglagesSauvesCommeLaisses()
{
    Maison maison(prefsDeTest(Hier, "Fenetre WinMain :@: 30,80,640,420\nVolume Sonore :@: 80\n"));
    FenetreEnTest l;
    lancerEtAttendre(l);
    l.c<QSlider>("SliderTolerInf")->setValue(-3);
    l.c<QSlider>("SliderTolerSup")->setValue(25);
    l.c<QCheckBox>("CheckBoxDsAdrBook")->setChecked(false);
    l.c<QComboBox>("PopupEncodSrc")->setCurrentIndex(2);
    l.c<QComboBox>("PopupFDate")->setCurrentIndex(4);
    l.w->setGeometry(50, 90, 700, 480);
    App::defVolSon(l.w->sons(), 35, true); // as Preferences' OK sets it
    quitter(l);
    QCOMPARE(valeur(maison, "Tolerance Inf"), QByteArray("-3"));
    QCOMPARE(valeur(maison, "Tolerance Sup"), QByteArray("25"));
    QCOMPARE(valeur(maison, "Chercher Ds AddressBook"), QByteArray("False"));
    QCOMPARE(valeur(maison, "Chercher Ds FichierTexte"), QByteArray("True"));
    QCOMPARE(valeur(maison, "Encodage Source"), QByteArray("2"));
    QCOMPARE(valeur(maison, "Format Date"), QByteArray("4"));
    QCOMPARE(valeur(maison, "Fenetre WinMain"), QByteArray("50,90,700,480"));
    QCOMPARE(valeur(maison, "Volume Sonore"), QByteArray("35"));
}

void TstWinMainEtats::marquesGardees_data()
{
    QTest::addColumn<QString>("geste"); // what follows the mark
    QTest::addColumn<bool>("derniere"); // the list's last row, or its first
    QTest::newRow("dernière ligne, quitter") << "quitter" << true;
    QTest::newRow("première ligne, quitter") << "quitter" << false;
    QTest::newRow("dernière ligne, rafraîchir") << "rafraichir" << true;
    QTest::newRow("première ligne, rafraîchir") << "rafraichir" << false;
}

// A mark made on any row, the last one too, survives the quit and the next
// launch, or a Refresh.
void TstWinMainEtats::marquesGardees()
{
    QFETCH(QString, geste);
    QFETCH(bool, derniere);
    Maison maison(prefsDeTest(Hier));
    QString texte;
    {
        FenetreEnTest l;
        lancerEtAttendre(l);
        const int ligne = derniere ? l.w->liste().rowCount() - 1 : 0;
        texte = l.w->liste().cellule(ligne, ListeEvenements::ColTexte);
        l.selectionner(ligne);
        QTest::keyClick(l.liste(), Qt::Key_Space);
        QCOMPARE(l.w->liste().cellule(ligne, ListeEvenements::ColMarque), QStringLiteral("✓"));
        if (geste == "rafraichir") {
            QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
            QVERIFY(l.attendreFin());
            QCOMPARE(l.w->liste().cellule(l.ligneDe(texte), ListeEvenements::ColMarque),
                     QStringLiteral("✓"));
            return;
        }
        quitter(l);
    }
    m_horloge.set(maintenant().addDays(1));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QCOMPARE(l.w->liste().cellule(l.ligneDe(texte), ListeEvenements::ColMarque),
             QStringLiteral("✓"));
}

// Escape while no run goes on neither quits nor stops anything, in the list
// or anywhere in the window.
void TstWinMainEtats::echapAuRepos()
{
    Maison maison(prefsDeTest(Hier));
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    const QByteArray avant = maison.lirePrefs();
    for (QWidget* cible : {static_cast<QWidget*>(l.liste()), static_cast<QWidget*>(l.w.get()),
                           static_cast<QWidget*>(l.c<QPushButton>("PushButtQuit"))})
        QTest::keyClick(cible, Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(l.appels.isEmpty());
    QVERIFY(l.w->isVisible());
    QVERIFY(!l.w->recherche().arretDemande());
    QVERIFY(l.w->commandesPermises());
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(maison.lirePrefs(), avant);
}

// The saved list font and row height, and the window's place, are there at opening.
void TstWinMainEtats::policeEtPositionALOuverture()
{
    Maison maison(prefsDeTest("2027-02-10 08:00:00",
                              "Fenetre WinMain :@: 30,80,640,420\n"
                              "ListBoxes Police Taille Haut :@: DejaVu Sans Mono\t14\t+3\n"));
    maison.ecrire(u".local/share/fr.Sarnik.Quorisel Datas/FontsList Prefs.txt"_qs,
                  "\u2338DejaVu Sans Mono\n");
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    QCOMPARE(l.w->geometry(), QRect(30, 80, 640, 420));
    const QFont police = l.liste()->font();
    QCOMPARE(police.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(police.pointSize(), 14);
    QCOMPARE(l.liste()->verticalHeader()->defaultSectionSize(),
             Fncts::hauteurLigneAuto(police) + 3);
}

void TstWinMainEtats::raccourcis_data()
{
    QTest::addColumn<QKeySequence>("touches");
    QTest::addColumn<QString>("effet");
    QTest::newRow("Ctrl+O choisit le fichier") << QKeySequence(Qt::CTRL | Qt::Key_O) << "ouvrir";
    QTest::newRow("Ctrl+S exporte") << QKeySequence(Qt::CTRL | Qt::Key_S) << "enregistrer";
    QTest::newRow("Ctrl+, les préférences")
        << QKeySequence(Qt::CTRL | Qt::Key_Comma) << "préférences";
    QTest::newRow("F1 l'aide") << QKeySequence(Qt::Key_F1) << "aide";
    QTest::newRow("Ctrl+Q quitte") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "quitter";
    QTest::newRow("Ctrl+C copie la ligne") << QKeySequence(Qt::CTRL | Qt::Key_C) << "copier";
}

// Each command's key does that command, pressed in the list as a user would.
void TstWinMainEtats::raccourcis()
{
    QFETCH(QKeySequence, touches);
    QFETCH(QString, effet);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FichiersRecorder fichiers({}); // cancelled
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
    l.selectionner(0);
    QGuiApplication::clipboard()->clear();
    const QKeyCombination k = touches[0];
    QTest::keyClick(l.liste(), k.key(), k.keyboardModifiers());
    relacher(l.liste());
    if (effet == "ouvrir" || effet == "enregistrer") {
        QCOMPARE(fichiers.demandes.size(), 1);
        QCOMPARE(fichiers.demandes.constFirst().enregistrer, effet == "enregistrer");
    } else if (effet == "copier") {
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 l.w->liste().cellule(0, ListeEvenements::ColTexte));
    } else {
        QTRY_COMPARE(l.appels, QStringList{effet});
    }
    if (effet != "ouvrir" && effet != "enregistrer") QVERIFY(fichiers.demandes.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

void TstWinMainEtats::premiereToucheSurLaLigneEnSurbrillance_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Espace") << int(Qt::Key_Space);
    QTest::newRow("Gauche") << int(Qt::Key_Left);
}

// At launch the list shows its first row highlighted: the first Space or
// Left marks that row, with no press spent on selecting it.
void TstWinMainEtats::premiereToucheSurLaLigneEnSurbrillance()
{
    QFETCH(int, touche);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
    QTRY_VERIFY(l.liste()->hasFocus());
    QCOMPARE(l.liste()->currentIndex().row(), 0);
    QCOMPARE(l.liste()->selectionModel()->selectedRows().value(0).row(), 0);
    QTest::keyClick(l.liste(), Qt::Key(touche));
    QCOMPARE(l.w->liste().cellule(0, ListeEvenements::ColMarque), QStringLiteral("✓"));
    QCOMPARE(beeps.beeps, 0);
    // Home keeps it there, and the next press takes the mark off.
    QTest::keyClick(l.liste(), Qt::Key_Home);
    QTest::keyClick(l.liste(), Qt::Key(touche));
    QCOMPARE(l.w->liste().cellule(0, ListeEvenements::ColMarque), QString());
}

// A mark toggled is repainted where it shows, in the ✓ column.
void TstWinMainEtats::marqueRepeinte()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    l.selectionner(1);
    QCoreApplication::processEvents();
    Peintures peintures(l.liste()->viewport());
    QTest::keyClick(l.liste(), Qt::Key_Space);
    const QRect marque =
        l.liste()->visualRect(l.liste()->model()->index(1, ListeEvenements::ColMarque));
    QTRY_VERIFY(peintures.region.contains(marque));
}

// Édition ▸ Copier is usable once a row is selected and copies its text as shown.
void TstWinMainEtats::copierLaLigne()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    auto* copier = l.c<QAction>("EditCopy");
    l.liste()->setFocus();
    l.liste()->clearSelection();
    QVERIFY(!copier->isEnabled());
    QVERIFY(!l.c<QAction>("EditPaste")->isEnabled());
    const int ligne = l.ligneDe(QStringLiteral("08/02 Thé"));
    l.selectionner(ligne);
    QVERIFY(copier->isEnabled());
    QVERIFY(!l.c<QAction>("EditPaste")->isEnabled());
    copier->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             l.w->liste().cellule(ligne, ListeEvenements::ColTexte));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"08/02 Thé"));
}

// An event file that is away at launch is named by its real path, the run
// goes on without it, and its setting is kept for when it comes back.
void TstWinMainEtats::fichierAbsentGarde()
{
    Maison maison(
        prefsDeTest(Hier).replace(":Documents:dates.txt", ":Documents:Clé:Événements.txt"));
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues.constFirst().message, Localisation::Txt_ErreurPathFich());
    QCOMPARE(dialogues.dialogues.constFirst().explication,
             maison.home() + "/Documents/Clé/Événements.txt");
    QCOMPARE(l.w->liste().rowCount(), 2); // the birthdays
    quitter(l);
    QCOMPARE(valeur(maison, "Fichier Texte"), QByteArray(":Documents:Clé:Événements.txt"));
    QCOMPARE(valeur(maison, "Chercher Ds FichierTexte"), QByteArray("True"));
}

// Saved address books that cannot be read are named in the window, once.
void TstWinMainEtats::carnetAbsentSignale()
{
    Maison maison(prefsDeTest(Hier, "Carnet Adresses :@: :.local:share:contacts:\t:Amis:\n"));
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues.constFirst().message, Localisation::Txt_CarnetsAbsents());
    QCOMPARE(dialogues.dialogues.constFirst().explication, maison.home() + "/Amis");
    QCOMPARE(dialogues.dialogues.constFirst().parent, l.w.get());
    QCOMPARE(l.w->liste().rowCount(), 5); // the folder that is there is read
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.attendreFin());
    QCOMPARE(dialogues.dialogues.size(), 1); // not again for the same folder
}

// The encodings menu opens on a scrolling list of 20 rows, not on a menu
// the screen's height.
void TstWinMainEtats::menuDesEncodagesBorne()
{
    Maison maison(prefsDeTest("2027-02-10 08:00:00"));
    FenetreEnTest l;
    QVERIFY(l.w->ouvrir());
    auto* menu = l.c<QComboBox>("PopupEncodSrc");
    QVERIFY(menu->count() > 30);
    menu->setEnabled(true);
    menu->showPopup();
    QAbstractItemView* liste = menu->view();
    QTRY_VERIFY(liste->isVisible());
    QVERIFY2(liste->height() <= 21 * liste->sizeHintForRow(0),
             qPrintable(QString::number(liste->height())));
    menu->hidePopup();
}

void TstWinMainEtats::bornesDansLEcran_data()
{
    QTest::addColumn<QRect>("voulu");
    QTest::addColumn<QRect>("attendu");
    const QRect ecran(0, 0, 1280, 900);
    QTest::newRow("tient") << QRect(30, 80, 640, 420) << QRect(30, 80, 640, 420);
    QTest::newRow("trop grand (échelle 2)")
        << QRect(100, 100, 1800, 1400) << QRect(0, 0, 1280, 900);
    QTest::newRow("hors du bord droit") << QRect(1000, 700, 640, 420) << QRect(640, 480, 640, 420);
    QTest::newRow("hors du bord gauche et du haut")
        << QRect(-300, -50, 640, 420) << QRect(0, 0, 640, 420);
    QTest::newRow("sous le minimum") << QRect(10, 10, 200, 100) << QRect(10, 10, 600, 400);
}

// Saved bounds that no longer fit (a smaller screen, a larger scale) are
// brought into the free area of the screen, never below the minimum size.
void TstWinMainEtats::bornesDansLEcran()
{
    QFETCH(QRect, voulu);
    QFETCH(QRect, attendu);
    QCOMPARE(WinMain::dansLEcran(voulu, QRect(0, 0, 1280, 900), QSize(600, 400)), attendu);
}

QTEST_MAIN(TstWinMainEtats)
#include "tst_win_main_etats.moc"
