// The Preferences window on real widgets: what OK applies and Cancel leaves,
// the login item's script runs, the refused close, the placement, the font
// preview and the address-book locations.
#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/dialogues_ouverts.h"
#include "common/files/chemins.h"
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "common/gui/sons.h"
#include "engine/types/contact.h"
#include "l10n/localisation.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/window/rang_carnets.h"
#include "prefs/window/rang_exclusions.h"
#include "prefs/window/volume_son.h"
#include "prefs/window/win_prefs.h"
#include "tests/support/taper.h"
#include "tests/support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace
{

// One recorded call to the login-item executor; the defaulted equality lets lists of calls be
// compared.
struct Appel {
    QString programme;
    QString action;
    bool operator==(const Appel&) const = default;
};

} // namespace

class TstWinPrefs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void elementDeConnexion_data();
    void elementDeConnexion();
    void okAppliqueAnnulerLaisse_data();
    void okAppliqueAnnulerLaisse();
    void fermetureRefusee();
    void autresDatesEtJourBissextile_data();
    void autresDatesEtJourBissextile();
    void elementDeConnexionEnEchec();
    void suitLaPaletteSombre();
    void placement_data();
    void placement();
    void volume_data();
    void volume();
    void apercuDeLaPolice();
    void annulerApresUnSeulMenu_data();
    void annulerApresUnSeulMenu();
    void etiquettesDesPolices();
    void rafraichirLesPolices();
    void carnetsDAdresses();
    void carnetDuSysteme_data();
    void carnetDuSysteme();
    void rappels_data();
    void rappels();
    void avancesRefusees_data();
    void avancesRefusees();
    void voeux_data();
    void voeux();
    void rappelQuotidienRetire();
    void sansGestionnaireDeServices();
    void calendrierDuBureau_data();
    void calendrierDuBureau();
    void tabulationDansLOrdreVisuel();
    void nomsAccessibles();
    void tientDansLEcran_data();
    void tientDansLEcran();
    void personnesRamenees_data();
    void personnesRamenees();
    void groupes_data();
    void groupes();

private:
    WinPrefs* ouvrirAdresse();
    template <typename T> T* ctrl(const char* nom)
    {
        // Looks up a child of the open window by object name; null when no child of that type has
        // that name.
        return m_prefs->findChild<T*>(QString::fromLatin1(nom));
    }
    // On a check box's indicator, which a click in the middle of a wide box misses.
    void cliquer(const char* nom)
    {
        auto* bouton = ctrl<QAbstractButton>(nom);
        // Check boxes are clicked 8 pixels from their left edge at half height; other buttons get
        // QPoint(), which QTest clicks at the middle.
        const bool caseACocher = qobject_cast<QCheckBox*>(bouton);
        QTest::mouseClick(bouton, Qt::LeftButton, {},
                          caseACocher ? QPoint(8, bouton->height() / 2) : QPoint());
    }

    // A fresh private home per test, so settings, autostart entries and timer units go there.
    std::unique_ptr<TestSupport::TempHome> m_home;
    // The parent window the Preferences window opens over and is placed against.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<WinPrefs> m_prefs;
    // The settings the window edits; only OK writes into them.
    Reglages m_reglages;
    Fncts::TablesPolices m_polices; // the main window's
    std::unique_ptr<Fncts::Sons> m_sons;
    // What the recording executor answers to the query (the empty action).
    QString m_reponseRequete;
    // Every login-item call, in the order made.
    QList<Appel> m_appels;
    QStringList m_systemctl; // the calls, never the real one
    // What the recording systemctl reports as the user manager's state.
    QString m_etatGestionnaire;
    // Every font preview the window sends, in order.
    QList<PoliceListe> m_apercus;
    // The list's font passed to the window: DejaVu Sans 11, the size used when the size menu says
    // "--".
    QFont m_policeListe;
};

void TstWinPrefs::init()
{
    // The home comes first so that everything set up after it writes into it.
    m_home = std::make_unique<TestSupport::TempHome>();
    m_reglages = Reglages{};
    m_appels.clear();
    m_apercus.clear();
    m_reponseRequete = u"-1"_qs;
    // The executor installed here records each call and answers the query (empty action) with
    // m_reponseRequete and any other action with "Ok".
    LoginItems::setExecuteur([this](const QString& programme, QStringView action) {
        m_appels.append({programme, action.toString()});
        return action.isEmpty() ? m_reponseRequete : u"Ok"_qs;
    });
    // The font tables are built, then two marked names are added to the end so that tests can pick
    // them from the name menu.
    m_polices = Fncts::tablesPolicesDe(QString());
    Fncts::creerTabFonts(m_polices, QString(), 0);
    m_polices.noms << u"\u2338DejaVu Sans Mono"_qs << u"\u236FDejaVu Sans"_qs;
    m_sons = std::make_unique<Fncts::Sons>();
    m_policeListe = QFont(u"DejaVu Sans"_qs, 11);
    m_main = std::make_unique<QWidget>();
    m_main->setGeometry(40, 60, 700, 640);
    m_systemctl.clear();
    m_etatGestionnaire = u"running"_qs;
    // The systemctl installed here records each call as one joined line; "show" answers "loaded",
    // every other call gets m_etatGestionnaire, and every call returns 0.
    MinuteurQuotidien::setSystemctl([this](const QStringList& a, QString& sortie) {
        m_systemctl.append(a.join(u' '));
        // The service's load state, else the user manager's.
        sortie = a.value(0) == u"show" ? u"loaded"_qs : m_etatGestionnaire;
        return 0;
    });
}

void TstWinPrefs::cleanup()
{
    // The window goes before the window it opened over, and both before the hooks are cleared and
    // the home removed.
    m_prefs.reset();
    m_main.reset();
    LoginItems::setExecuteur({});
    MinuteurQuotidien::setSystemctl({});
    setChoixCarnet({});
    m_home.reset();
}

WinPrefs* TstWinPrefs::ouvrirAdresse()
{
    // Each call builds a new window over the current m_reglages; replacing m_prefs destroys the
    // one before. The preview callback appends every PoliceListe to m_apercus.
    m_prefs =
        std::make_unique<WinPrefs>(m_reglages, m_polices, *m_sons, m_main.get(), m_policeListe,
                                   [this](const PoliceListe& p) { m_apercus << p; });
    m_prefs->show();
    return m_prefs.get();
}

void TstWinPrefs::elementDeConnexion_data()
{
    QTest::addColumn<QString>("reponse"); // the query's answer
    QTest::addColumn<int>("clics");       // clicks on the open-at-login box
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("actions");

    // The query (the empty action) is always the first call. Ticking twice comes back to the start
    // and writes nothing; Cancel drops the tick.
    QTest::newRow("absent, inchangé") << u"-1"_qs << 0 << true << QStringList{QString()};
    QTest::newRow("absent, coché")
        << u"-1"_qs << 1 << true << QStringList{QString(), u"Le_Creer"_qs};
    QTest::newRow("présent, décoché")
        << u"1"_qs << 1 << true << QStringList{QString(), u"L_Effacer"_qs};
    QTest::newRow("coché puis décoché") << u"-1"_qs << 2 << true << QStringList{QString()};
    QTest::newRow("coché puis Annuler") << u"-1"_qs << 1 << false << QStringList{QString()};
    // An answer that is not "-1" counts as present, so unticking removes the entry.
    QTest::newRow("réponse d'erreur: compte comme présent")
        << u"sh: not found"_qs << 1 << true << QStringList{QString(), u"L_Effacer"_qs};
}

void TstWinPrefs::elementDeConnexion()
{
    QFETCH(QString, reponse);
    QFETCH(int, clics);
    QFETCH(bool, ok);
    QFETCH(QStringList, actions);

    m_reponseRequete = reponse;
    ouvrirAdresse();
    // The box starts ticked for any answer other than "-1".
    QCOMPARE(ctrl<QCheckBox>("CheckBoxLogItems")->isChecked(), reponse != u"-1");
    for (int i = 0; i < clics; ++i)
        cliquer("CheckBoxLogItems");
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");

    QStringList faites;
    for (const Appel& appel : m_appels) {
        // Every call carries this test program's own path.
        QCOMPARE(appel.programme, QCoreApplication::applicationFilePath());
        faites << appel.action;
    }
    QCOMPARE(faites, actions);
}

void TstWinPrefs::okAppliqueAnnulerLaisse_data()
{
    QTest::addColumn<bool>("ok");
    // Bit 0 is pasRechMemeJ, bit 1 afficherCompagnie, bit 2 afficherTelephone, bit 3
    // autoCheckUpdt; 4, for example, makes only the telephone true.
    QTest::addColumn<int>(
        "vrais"); // the settings true, one bit each in the boxes' order; -1: the defaults
    QTest::newRow("Ok") << true << -1;
    QTest::newRow("Annuler") << false << -1;
    // One setting alone true: a box opened from another setting shows.
    QTest::newRow("Ok, seul ne pas relancer") << true << 1;
    QTest::newRow("Ok, seule la société") << true << 2;
    QTest::newRow("Annuler, seul le téléphone") << false << 4;
    QTest::newRow("Ok, seules les mises à jour") << true << 8;
}

void TstWinPrefs::okAppliqueAnnulerLaisse()
{
    QFETCH(bool, ok);
    QFETCH(int, vrais);

    // The volume is set to 60 before opening so the slider is expected to show it.
    App::defVolSon(*m_sons, 60, true);
    m_reglages.indLstBxFont = {1, 3, 0};
    bool* const reglages[] = {&m_reglages.pasRechMemeJ, &m_reglages.afficherCompagnie,
                              &m_reglages.afficherTelephone, &m_reglages.autoCheckUpdt};
    // Skipped when vrais is -1, which keeps the defaults.
    for (int i = 0; i < 4 && vrais >= 0; ++i)
        *reglages[i] = vrais & (1 << i);
    const Reglages avant = m_reglages;
    ouvrirAdresse();
    // The open window counts as an open dialog until it closes.
    QVERIFY(DialoguesOuverts::duProgramme().unOuvert());
    // Each box shows its own setting.
    QCOMPARE(ctrl<QCheckBox>("CheckBoxPasMemeJ")->isChecked(), avant.pasRechMemeJ);
    QCOMPARE(ctrl<QCheckBox>("CheckBoxCompagny")->isChecked(), avant.afficherCompagnie);
    QCOMPARE(ctrl<QCheckBox>("CheckBoxTelPhone")->isChecked(), avant.afficherTelephone);
    QCOMPARE(ctrl<QCheckBox>("CheckBoxAutoUpdt")->isChecked(), avant.autoCheckUpdt);
    QCOMPARE(ctrl<QSlider>("SliderVol")->value(), 60);
    QCOMPARE(ctrl<QComboBox>("PopupLstBxFontNom")->currentText(), u"\u2338DejaVu Sans Mono"_qs);
    QCOMPARE(ctrl<QComboBox>("PopupLstBxFontTaille")->currentText(), u"8"_qs);

    // Each box is clicked once, so OK must flip every setting and Cancel must keep it, hence the
    // comparisons with ok != avant below.
    for (const char* nom :
         {"CheckBoxPasMemeJ", "CheckBoxCompagny", "CheckBoxTelPhone", "CheckBoxAutoUpdt"})
        cliquer(nom);
    ctrl<QSlider>("SliderVol")->setValue(0);
    QCOMPARE(ctrl<QSlider>("SliderVol")->toolTip(), u"0"_qs);
    // Row 0 of the name menu is the refresh row, so menu index 3 is stored as 2; size index 0 and
    // height index 4 are stored as they are, giving {2, 0, 4}.
    ctrl<QComboBox>("PopupLstBxFontNom")->setCurrentIndex(3);
    ctrl<QComboBox>("PopupLstBxFontTaille")->setCurrentIndex(0);
    ctrl<QComboBox>("PopupLstBxFontHaut")->setCurrentIndex(4);
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");

    QVERIFY(!m_prefs->isVisible());
    QVERIFY(!DialoguesOuverts::duProgramme().unOuvert());
    QCOMPARE(m_reglages.pasRechMemeJ, ok != avant.pasRechMemeJ);
    QCOMPARE(m_reglages.afficherCompagnie, ok != avant.afficherCompagnie);
    QCOMPARE(m_reglages.afficherTelephone, ok != avant.afficherTelephone);
    QCOMPARE(m_reglages.autoCheckUpdt, ok != avant.autoCheckUpdt);
    const std::array<qint16, 3> attendu = ok ? std::array<qint16, 3>{2, 0, 4} : avant.indLstBxFont;
    QCOMPARE(m_reglages.indLstBxFont, attendu);
    // Asking with -1 and false reads the volume kept without setting it: 0 after OK, 60 after
    // Cancel.
    QCOMPARE(App::defVolSon(*m_sons, -1, false), ok ? 0 : 60);
}

void TstWinPrefs::autresDatesEtJourBissextile_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("autres"); // the setting before
    QTest::newRow("Ok, from shown") << true << true;
    QTest::newRow("Ok, from hidden") << true << false;
    QTest::newRow("Annuler") << false << true;
}

void TstWinPrefs::autresDatesEtJourBissextile()
{
    QFETCH(bool, ok);
    QFETCH(bool, autres);
    // With autres true: other dates shown, milestones off, February 28; with autres false, all
    // three the other way.
    m_reglages.afficherAutresDates = autres;
    m_reglages.JalonsJours = !autres;
    m_reglages.bissextile = autres ? JourBissextile::Fevrier28 : JourBissextile::Mars1;
    ouvrirAdresse();
    QCOMPARE(ctrl<QCheckBox>("CheckBoxJalonsJours")->isChecked(), !autres);
    cliquer("CheckBoxJalonsJours");
    auto* boite = ctrl<QCheckBox>("CheckBoxAutresDates");
    auto* menu = ctrl<QComboBox>("PopupBissextile");
    QCOMPARE(boite->isChecked(), autres);
    // Index 0 is February 28 and index 1 March 1, as the item text checked next confirms.
    QCOMPARE(menu->currentIndex(), autres ? 0 : 1);
    QCOMPARE(menu->itemText(0), Localisation::Pref_Bissextile28());
    cliquer("CheckBoxAutresDates");
    // Switching the menu with both boxes flipped makes OK change all three settings and Cancel
    // none.
    menu->setCurrentIndex(autres ? 1 : 0);
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");
    QCOMPARE(m_reglages.afficherAutresDates, ok != autres);
    QCOMPARE(m_reglages.JalonsJours, ok == autres);
    QCOMPARE(m_reglages.bissextile == JourBissextile::Mars1, ok == autres);
}

// The script could not write or remove the entry: the user is told, with its words.
void TstWinPrefs::elementDeConnexionEnEchec()
{
    // The query answers absent and every other action answers an error text, which must reach the
    // user as the dialog's explanation.
    LoginItems::setExecuteur([](const QString&, QStringView action) {
        return action.isEmpty() ? u"-1"_qs : u"cannot write /x/fr.sarnik.Quorisel.desktop"_qs;
    });
    TestSupport::DialogRecorder dialogues;
    ouvrirAdresse();
    cliquer("CheckBoxLogItems");
    cliquer("PushButtOk");
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues.first().message, Localisation::Txt_LoginItemEchec());
    QCOMPARE(dialogues.dialogues.first().explication,
             u"cannot write /x/fr.sarnik.Quorisel.desktop"_qs);
}

// Only OK and Cancel close the window; the menus stay off meanwhile.
void TstWinPrefs::fermetureRefusee()
{
    TestSupport::BeepRecorder beeps;
    ouvrirAdresse();
    // close() is refused with one beep, and the window still counts as an open dialog.
    QVERIFY(!m_prefs->close());
    QVERIFY(m_prefs->isVisible());
    QCOMPARE(beeps.beeps, 1);
    QVERIFY(DialoguesOuverts::duProgramme().unOuvert());
    // Escape closes the window like Cancel, with no second beep.
    QTest::keyClick(m_prefs.get(), Qt::Key_Escape); // Escape is Cancel
    QVERIFY(!m_prefs->isVisible());
    QVERIFY(!DialoguesOuverts::duProgramme().unOuvert());
    QCOMPARE(beeps.beeps, 1);
}

// On a dark desktop the window is dark too, as the main window is, and its
// labels light: no white ground under the palette's light text.
void TstWinPrefs::suitLaPaletteSombre()
{
    const QPalette avant = QApplication::palette();
    QPalette p = avant;
    // Dark ground and light text; the window must take the ground from the palette.
    p.setColor(QPalette::Window, QColor(35, 38, 41));
    p.setColor(QPalette::WindowText, QColor(239, 240, 241));
    QApplication::setPalette(p);
    ouvrirAdresse();
    const QImage image = m_prefs->grab().toImage();
    // The palette is put back before the check, because a failing QCOMPARE returns at once and
    // would leave it dark for later tests.
    QApplication::setPalette(avant);
    // A pixel near the corner is the window's ground.
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(35, 38, 41));
}

void TstWinPrefs::placement_data()
{
    QTest::addColumn<int>("gaucheMain");
    QTest::addColumn<QString>("attendu"); // "centre", "bord droit" or "0"

    QTest::newRow("au milieu") << 40 << u"centre"_qs;
    QTest::newRow("près du bord droit") << 3000 << u"bord droit"_qs;
    QTest::newRow("en partie hors du bord gauche") << -650 << u"0"_qs;
}

void TstWinPrefs::placement()
{
    QFETCH(int, gaucheMain);
    QFETCH(QString, attendu);

    // The main window is 700 wide at the row's left, at top 80.
    m_main->setGeometry(gaucheMain, 80, 700, 640);
    // Shown, so that its frame is known (none here) rather than estimated.
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    ouvrirAdresse();
    const int largeur = m_prefs->frameGeometry().width();
    const int largeurEcran = m_prefs->screen()->geometry().width();
    // The window must be narrower than both the main window and the screen, or the expected places
    // below mean nothing.
    QVERIFY(largeur < 700 && largeur < largeurEcran);
    const QRect main = m_main->frameGeometry();
    // "centre" centres on the main window: with left 40 and width 700, the left is 40 + (700 -
    // width) / 2; "0" holds it at the screen's left edge; "bord droit" puts its right edge on the
    // screen's right edge.
    const int gauche = attendu == u"centre" ? main.left() + (main.width() - largeur) / 2
                       : attendu == u"0"    ? 0
                                            : largeurEcran - largeur;
    // 30 points below the main window's top, unless the screen's bottom is nearer.
    const QRect dispo = m_prefs->screen()->availableGeometry();
    // With the main window's top at 80 the window's top is 110, unless that would push its frame
    // below the screen's available bottom.
    const int haut = qMin(main.top() + 30, dispo.bottom() + 1 - m_prefs->frameGeometry().height());
    QCOMPARE(m_prefs->frameGeometry().topLeft(), QPoint(gauche, haut));
}

void TstWinPrefs::volume_data()
{
    QTest::addColumn<int>("demande");
    QTest::addColumn<int>("garde");
    // Out-of-range values (101, -1) with true store 80; 0 is mute; 100 is kept. Reading back with
    // -1 and false returns what was stored.
    QTest::newRow("101: 80") << 101 << 80;
    QTest::newRow("-1: 80") << -1 << 80;
    QTest::newRow("0: muet") << 0 << 0;
    QTest::newRow("100") << 100 << 100;
}

void TstWinPrefs::volume()
{
    QFETCH(int, demande);
    QFETCH(int, garde);
    QCOMPARE(App::defVolSon(*m_sons, qint16(demande), true), garde);
    QCOMPARE(App::defVolSon(*m_sons, -1, false), garde);
}

// Each choice is previewed on the list; Cancel puts the stored font back.
void TstWinPrefs::apercuDeLaPolice()
{
    // Font 1 (DejaVu Sans Mono), size 0 ("--", the list's size, 11), no extra height.
    m_reglages.indLstBxFont = {1, 0, 0};
    ouvrirAdresse();
    QVERIFY(m_apercus.isEmpty()); // opening previews nothing
    auto* haut = ctrl<QComboBox>("PopupLstBxFontHaut");
    // "+3" adds 3 to the line height computed for the font.
    haut->setCurrentIndex(haut->findText(u"+3"_qs));
    QCOMPARE(m_apercus.size(), 1);
    QCOMPARE(m_apercus[0].police.family(), u"DejaVu Sans Mono"_qs);
    QCOMPARE(m_apercus[0].police.pointSize(), 11); // "--": the list's size
    QCOMPARE(m_apercus[0].hauteurLigne, Fncts::hauteurLigneAuto(m_apercus[0].police) + 3);

    auto* taille = ctrl<QComboBox>("PopupLstBxFontTaille");
    taille->setCurrentIndex(taille->findText(u"16"_qs));
    QCOMPARE(m_apercus.last().police.pointSize(), 16);

    cliquer("PushButtAnnuler");
    // Three previews: the height change, the size change, and the one Cancel sends with the stored
    // font.
    QCOMPARE(m_apercus.size(), 3);
    QCOMPARE(m_apercus.last().police.family(), u"DejaVu Sans Mono"_qs);
    QCOMPARE(m_apercus.last().police.pointSize(), 11);
    QCOMPARE(m_apercus.last().hauteurLigne, Fncts::hauteurLigneAuto(m_apercus.last().police));
    QCOMPARE(m_reglages.indLstBxFont, (std::array<qint16, 3>{1, 0, 0}));
}

void TstWinPrefs::annulerApresUnSeulMenu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("choix");
    QTest::newRow("police seule") << u"PopupLstBxFontNom"_qs << u"\u236FDejaVu Sans"_qs;
    QTest::newRow("taille seule") << u"PopupLstBxFontTaille"_qs << u"16"_qs;
    QTest::newRow("hauteur des lignes seule") << u"PopupLstBxFontHaut"_qs << u"+3"_qs;
}

// Whichever menu alone was changed, Cancel puts the stored font back on the list.
void TstWinPrefs::annulerApresUnSeulMenu()
{
    QFETCH(QString, menu);
    QFETCH(QString, choix);
    m_reglages.indLstBxFont = {1, 0, 0}; // DejaVu Sans Mono, the list's size, no extra height
    ouvrirAdresse();
    auto* c = m_prefs->findChild<QComboBox*>(menu);
    c->setCurrentIndex(c->findText(choix));
    // A single change sends one preview; Cancel adds the second.
    QCOMPARE(m_apercus.size(), 1);
    cliquer("PushButtAnnuler");
    QCOMPARE(m_apercus.size(), 2);
    const PoliceListe& remise = m_apercus.last();
    QCOMPARE(remise.police.family(), u"DejaVu Sans Mono"_qs);
    QCOMPARE(remise.police.pointSize(), 11);
    QCOMPARE(remise.hauteurLigne, Fncts::hauteurLigneAuto(remise.police));
}

// The font menus are named by their labels; the marks before the names are explained.
void TstWinPrefs::etiquettesDesPolices()
{
    ouvrirAdresse();
    const std::pair<const char*, QString> menus[] = {
        {"PopupLstBxFontNom", Localisation::Pref_FontNom()},
        {"PopupLstBxFontTaille", Localisation::Pref_FontTaille()},
        {"PopupLstBxFontHaut", Localisation::Pref_FontHaut()}};
    for (const auto& [nom, texte] : menus) {
        auto* menu = ctrl<QComboBox>(nom);
        // Each label's object name is its menu's name plus "Label"; it must be that menu's buddy
        // and stand above it.
        const auto* etiquette = m_prefs->findChild<QLabel*>(QLatin1String(nom) + u"Label"_qs);
        QVERIFY(etiquette && etiquette->isVisible());
        QCOMPARE(etiquette->text(), texte);
        QCOMPARE(etiquette->buddy(), menu);
        QVERIFY(etiquette->geometry().bottom() < menu->geometry().top()); // above its menu
    }
    const QString aide = ctrl<QComboBox>("PopupLstBxFontNom")->toolTip();
    // The tooltip must explain each of the four marks that can stand before a font's name.
    for (const QChar marque : {u'\u2338', u'\u2360', u'\u233B', u'\u236F'})
        QVERIFY2(aide.contains(marque), qPrintable(aide));
}

// The refresh row lists the installed fonts again and keeps the stored choice.
void TstWinPrefs::rafraichirLesPolices()
{
    m_reglages.indLstBxFont = {2, 0, 0}; // DejaVu Sans
    ouvrirAdresse();
    auto* noms = ctrl<QComboBox>("PopupLstBxFontNom");
    // Picking row 0, the refresh row, lists the fonts again and puts the stored choice back, one
    // row down because of the refresh row.
    noms->setCurrentIndex(0);
    QVERIFY(m_polices.noms.size() > 3);
    QCOMPARE(Fncts::nomPoliceEntree(m_polices, m_reglages.indLstBxFont[0]), u"DejaVu Sans"_qs);
    QCOMPARE(noms->currentIndex(), m_reglages.indLstBxFont[0] + 1);
    QCOMPARE(noms->itemText(0), u"Rafraîchir"_qs);
    // Refreshing sends no preview.
    QVERIFY(m_apercus.isEmpty());
}

// Locations are added by kind, kept once, removed by selection, and stored
// only by OK.
void TstWinPrefs::carnetsDAdresses()
{
    const QString fichier = m_home->ecrire(u"Contacts/amis.vcf"_qs, "BEGIN:VCARD\nEND:VCARD\n");
    const QString dossier = QDir(m_home->home()).filePath(u"Contacts"_qs);
    QList<SorteCarnet> demandes;
    QStringList departs;
    // The picker records the kind asked for and its starting folder, and returns the folder for
    // Dossier, the vcf file otherwise.
    setChoixCarnet([&](QWidget*, SorteCarnet sorte, const QString& depart) {
        demandes << sorte;
        departs << depart;
        return sorte == SorteCarnet::Dossier ? dossier : fichier;
    });
    // A stored location that does not exist is still listed, as its stored text.
    m_reglages.carnetAdresses = {u"Disque:ailleurs:vieux.vcf"_qs};
    ouvrirAdresse();
    auto* rang = ctrl<RangCarnets>("RangCarnets");
    auto* liste = rang->findChild<QListWidget*>(u"ListBoxCarnets"_qs);
    auto* retirer = rang->findChild<QPushButton*>(u"PushButtRetirerCarnet"_qs);
    QCOMPARE(liste->item(0)->text(), u"Disque:ailleurs:vieux.vcf"_qs); // not found: shown as stored
    QVERIFY(!retirer->isEnabled());

    QVERIFY(rang->ajouter(SorteCarnet::FichierVcf));
    QVERIFY(rang->ajouter(SorteCarnet::Dossier));
    // The third request returns the same file, so ajouter reports false, even though the picker
    // was still asked.
    QVERIFY(!rang->ajouter(SorteCarnet::FichierVcf)); // already there
    QCOMPARE(demandes,
             (QList{SorteCarnet::FichierVcf, SorteCarnet::Dossier, SorteCarnet::FichierVcf}));
    // Every request starts in the home folder.
    QCOMPARE(departs, QStringList(3, m_home->home()));
    QCOMPARE(liste->item(1)->text(), fichier);

    liste->item(0)->setSelected(true);
    QVERIFY(retirer->isEnabled());
    QTest::mouseClick(retirer, Qt::LeftButton);
    // After row 0 is removed, the two new locations remain, stored as absolute paths; the settings
    // change only on OK.
    const QStringList attendus{Fncts::cheminAbsolu(fichier), Fncts::cheminAbsolu(dossier)};
    QCOMPARE(rang->stockes(), attendus);
    QCOMPARE(m_reglages.carnetAdresses, QStringList{u"Disque:ailleurs:vieux.vcf"_qs});

    cliquer("PushButtOk");
    QCOMPARE(m_reglages.carnetAdresses, attendus);
    // The stored folder reads back as the folder picked.
    QCOMPARE(Fncts::getFitemAbsPath(m_reglages.carnetAdresses[1]), dossier);
}

void TstWinPrefs::carnetDuSysteme_data()
{
    QTest::addColumn<QStringList>("avant"); // "~": the home folder
    QTest::addColumn<QStringList>("apres"); // after the menu entry
    const QString systeme = MotCarnetSysteme.toString();
    QTest::newRow("absent") << QStringList{u"~"_qs} << QStringList{u"~"_qs, systeme};
    QTest::newRow("seul") << QStringList{} << QStringList{systeme};
    QTest::newRow("déjà là") << QStringList{systeme, u"~"_qs} << QStringList{systeme, u"~"_qs};
}

// The menu entry adds the system's address book without a dialog, once; the
// list shows it by its name; it is removed like a path and stored as its word.
void TstWinPrefs::carnetDuSysteme()
{
    QFETCH(QStringList, avant);
    QFETCH(QStringList, apres);
    const QString maison = Fncts::cheminAbsolu(m_home->home(), true);
    // Stored locations hold the absolute home path where a row says "~".
    const auto stockes = [&](QStringList l) { return l.replaceInStrings(u"~"_qs, maison); };
    int dialogues = 0;
    // Counts picker openings; the system entry must open none.
    setChoixCarnet([&](QWidget*, SorteCarnet, const QString&) {
        ++dialogues;
        return m_home->home();
    });
    m_reglages.carnetAdresses = stockes(avant);
    ouvrirAdresse();
    auto* rang = ctrl<RangCarnets>("RangCarnets");
    auto* liste = rang->findChild<QListWidget*>(u"ListBoxCarnets"_qs);
    const QList<QAction*> sortes =
        rang->findChild<QPushButton*>(u"PushButtAjouterCarnet"_qs)->menu()->actions();
    QAction* systeme = nullptr;
    // The system entry is found in the add menu by its text.
    for (QAction* a : sortes)
        if (a->text() == Localisation::Pref_CarnetSysteme()) systeme = a;
    QVERIFY(systeme);
    systeme->trigger();
    // Once used, the entry is disabled, and the second trigger must leave the list as it was.
    QVERIFY(!systeme->isEnabled()); // once at most
    systeme->trigger();
    QCOMPARE(dialogues, 0);
    QCOMPARE(rang->stockes(), stockes(apres));

    // The system's word keeps its place in the stored order, which gives its row in the list.
    const int ligne = int(apres.indexOf(MotCarnetSysteme.toString()));
    QCOMPARE(liste->item(ligne)->text(), Localisation::Pref_CarnetSysteme());
    QCOMPARE(liste->item(ligne)->toolTip(), Localisation::Pref_CarnetSysteme());
    cliquer("PushButtOk");
    QCOMPARE(m_reglages.carnetAdresses, stockes(apres));

    // Reopened, the window shows the stored word by its name again; removing it makes the add
    // menu's last entry usable again.
    ouvrirAdresse();
    liste = ctrl<QListWidget>("ListBoxCarnets");
    QCOMPARE(liste->item(ligne)->text(), Localisation::Pref_CarnetSysteme());
    liste->item(ligne)->setSelected(true);
    QTest::mouseClick(ctrl<QPushButton>("PushButtRetirerCarnet"), Qt::LeftButton);
    QVERIFY(ctrl<QPushButton>("PushButtAjouterCarnet")->menu()->actions().last()->isEnabled());
    cliquer("PushButtOk");
    apres.removeAt(ligne);
    QCOMPARE(m_reglages.carnetAdresses, stockes(apres));
}

// The reminders' rows: the login mode rewrites the login item, the lead is
// kept, the daily time becomes a systemd timer; Cancel leaves all as it was.
void TstWinPrefs::rappels_data()
{
    QTest::addColumn<QString>("reponse"); // the login item's query
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("actions");
    // With no login item nothing is rewritten; with one present, OK rewrites it in the notify
    // mode; Cancel leaves only the query.
    QTest::newRow("sans élément de connexion") << u"-1"_qs << true << QStringList{QString()};
    QTest::newRow("élément réécrit")
        << u"1"_qs << true << QStringList{QString(), u"Le_Creer_Rappel"_qs};
    QTest::newRow("Annuler") << u"1"_qs << false << QStringList{QString()};
}

void TstWinPrefs::rappels()
{
    QFETCH(QString, reponse);
    QFETCH(bool, ok);
    QFETCH(QStringList, actions);
    m_reponseRequete = reponse;
    m_reglages.RappelAvances = {2, 1, 0};
    ouvrirAdresse();
    auto* connexion = ctrl<QComboBox>("PopupConnexion");
    QCOMPARE(connexion->count(), 2);
    QCOMPARE(connexion->currentIndex(), 0);
    QCOMPARE(ctrl<QLineEdit>("EditAvances")->text(), u"2, 1, 0"_qs);
    QCOMPARE(ctrl<QSpinBox>("SpinAvanceJalons")->value(), RappelAvanceJalonsDefaut);
    QVERIFY(ctrl<QCheckBox>("CheckBoxQuotidien")->isEnabled());
    QVERIFY(!ctrl<QCheckBox>("CheckBoxQuotidien")->isChecked());
    QVERIFY(!ctrl<QTimeEdit>("HeureQuotidien")->isEnabled());

    // Index 1 is the login mode that only notifies.
    connexion->setCurrentIndex(1);
    ctrl<QLineEdit>("EditAvances")->clear();
    // "0 14,7" is read and stored largest first as {14, 7, 0}.
    QTest::keyClicks(ctrl<QLineEdit>("EditAvances"), u"0 14,7"_qs);
    ctrl<QSpinBox>("SpinAvanceJalons")->setValue(21);
    // Ticking the daily box enables its time.
    cliquer("CheckBoxQuotidien");
    QVERIFY(ctrl<QTimeEdit>("HeureQuotidien")->isEnabled());
    ctrl<QTimeEdit>("HeureQuotidien")->setTime(QTime(7, 30));
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");

    QStringList faites;
    for (const Appel& appel : m_appels)
        faites << appel.action;
    QCOMPARE(faites, actions);
    QCOMPARE(m_reglages.RappelAvances, (ok ? QList<int>{14, 7, 0} : QList<int>{2, 1, 0}));
    QCOMPARE(m_reglages.RappelAvanceJalons, ok ? 21 : RappelAvanceJalonsDefaut);
    QCOMPARE(m_reglages.rappelConnexion, ok);
    // The timer's time as found on disk; empty when there is no timer, compared here as an invalid
    // QTime.
    QCOMPARE(MinuteurQuotidien::heureDuMinuteur().value_or(QTime()), ok ? QTime(7, 30) : QTime());
    // The timer's units go under the private home's config folder.
    QCOMPARE(MinuteurQuotidien::dossierUnites(), m_home->configHome() + u"/systemd/user"_qs);
    // The timer is enabled only by OK.
    QCOMPARE(m_systemctl.contains(u"enable fr.sarnik.Quorisel-notify.timer"_qs), ok);
}

// Leads that do not read: the reason under the field, OK off (Enter too),
// the settings untouched; mended, OK applies them.
void TstWinPrefs::avancesRefusees_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("raison");
    // The reason names the refused word and the highest lead, 189.
    const auto raison = [](const QString& fautif) {
        return Fncts::avecValeurs(Localisation::Txt_AvancesInvalides(), {fautif, u"189"_qs});
    };
    QTest::newRow("au-delà de 189") << u"14, 200"_qs << raison(u"200"_qs);
    QTest::newRow("un mot") << u"7, demain, 0"_qs << raison(u"demain"_qs);
    QTest::newRow("négatif") << u"-1"_qs << raison(u"-1"_qs);
    QTest::newRow("vide") << QString() << Localisation::Txt_AvancesVides();
}

void TstWinPrefs::avancesRefusees()
{
    QFETCH(QString, texte);
    QFETCH(QString, raison);
    ouvrirAdresse();
    auto* champ = ctrl<QLineEdit>("EditAvances");
    auto* erreur = ctrl<QLabel>("ErreurAvances");
    QVERIFY(!erreur->isVisibleTo(m_prefs.get()));
    champ->selectAll();
    TestSupport::taper(champ, texte);
    // Typing nothing leaves the selected text in place, so Backspace clears it.
    if (texte.isEmpty()) QTest::keyClick(champ, Qt::Key_Backspace);
    QVERIFY(erreur->isVisibleTo(m_prefs.get()));
    QCOMPARE(erreur->text(), raison);
    QVERIFY(!ctrl<QPushButton>("PushButtOk")->isEnabled());
    // Neither Enter nor valider() closes the window while the field is refused, and the leads stay
    // at {1, 0}.
    QTest::keyClick(champ, Qt::Key_Return);
    m_prefs->valider();
    QVERIFY(m_prefs->isVisible());
    QCOMPARE(m_reglages.RappelAvances, (QList<int>{1, 0}));

    champ->selectAll();
    // Typing replaces the selection; a semicolon separates leads as a comma does.
    QTest::keyClicks(champ, u"3; 0"_qs);
    QVERIFY(!erreur->isVisibleTo(m_prefs.get()));
    QVERIFY(ctrl<QPushButton>("PushButtOk")->isEnabled());
    cliquer("PushButtOk");
    QVERIFY(!m_prefs->isVisible());
    QCOMPARE(m_reglages.RappelAvances, (QList<int>{3, 0}));
}

// The wishes' texts: shown as stored, the program's own in grey when empty;
// OK stores what is typed (spaces alone: the default), Cancel nothing.
void TstWinPrefs::voeux_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Annuler") << false;
}

void TstWinPrefs::voeux()
{
    QFETCH(bool, ok);
    // Two texts stored, the other two left empty so their fields show the program's own in grey.
    m_reglages.VoeuxSujet = u"Joyeux anniversaire {prénom}"_qs;
    m_reglages.VoeuxCorpsMariage = u"Déjà {années} ans !\nBravo"_qs;
    ouvrirAdresse();
    auto* sujet = ctrl<QLineEdit>("EditSujetVoeux");
    auto* sujetMariage = ctrl<QLineEdit>("EditSujetVoeuxMariage");
    auto* corps = ctrl<QPlainTextEdit>("EditCorpsVoeux");
    auto* corpsMariage = ctrl<QPlainTextEdit>("EditCorpsVoeuxMariage");
    QCOMPARE(sujet->text(), m_reglages.VoeuxSujet);
    QCOMPARE(corpsMariage->toPlainText(), m_reglages.VoeuxCorpsMariage);
    QCOMPARE(sujetMariage->text(), QString());
    QCOMPARE(sujetMariage->placeholderText(), Localisation::Txt_BonAnnivMariage());
    QCOMPARE(sujet->placeholderText(), Localisation::Txt_BonAnniv());

    sujet->selectAll();
    // Spaces alone are stored as empty, meaning the default.
    QTest::keyClicks(sujet, u"   "_qs);
    corps->setFocus();
    TestSupport::taper(corps, u"Chère {prénom},"_qs);
    QTest::keyClick(corps, Qt::Key_Return);
    TestSupport::taper(corps, u"à bientôt"_qs);
    // Tab 1 holds the wedding fields.
    ctrl<QTabWidget>("OngletsVoeux")->setCurrentIndex(1);
    TestSupport::taper(sujetMariage, u"{années} ans"_qs);
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");

    QCOMPARE(m_reglages.VoeuxSujet, ok ? QString() : u"Joyeux anniversaire {prénom}"_qs);
    // The body's two lines are stored joined by a line end.
    QCOMPARE(m_reglages.VoeuxCorps, ok ? u"Chère {prénom},\nà bientôt"_qs : QString());
    QCOMPARE(m_reglages.VoeuxSujetMariage, ok ? u"{années} ans"_qs : QString());
    QCOMPARE(m_reglages.VoeuxCorpsMariage, u"Déjà {années} ans !\nBravo"_qs);
}

void TstWinPrefs::rappelQuotidienRetire()
{
    QString erreur;
    // A timer made in the private home before opening, so the window finds it ticked with its
    // time.
    QVERIFY(MinuteurQuotidien::activer(QTime(21, 15), u"/usr/bin/quorisel"_qs, erreur));
    ouvrirAdresse();
    QVERIFY(ctrl<QCheckBox>("CheckBoxQuotidien")->isChecked());
    QCOMPARE(ctrl<QTimeEdit>("HeureQuotidien")->time(), QTime(21, 15));
    // Only the calls that OK makes are checked.
    m_systemctl.clear();
    cliquer("CheckBoxQuotidien");
    cliquer("PushButtOk");
    QVERIFY(!MinuteurQuotidien::heureDuMinuteur());
    QVERIFY(m_systemctl.contains(u"disable --now fr.sarnik.Quorisel-notify.timer"_qs));
}

void TstWinPrefs::sansGestionnaireDeServices()
{
    // With the user manager offline, the daily box is off with a tooltip saying why.
    m_etatGestionnaire = u"offline"_qs;
    ouvrirAdresse();
    auto* quotidien = ctrl<QCheckBox>("CheckBoxQuotidien");
    QVERIFY(!quotidien->isEnabled());
    QCOMPARE(quotidien->toolTip(), Localisation::Pref_QuotidienIndispo_HT());
    cliquer("PushButtOk");
    // The only call made is the state query: nothing is enabled or disabled.
    QCOMPARE(m_systemctl, QStringList{u"is-system-running"_qs});
}

namespace
{

// Reading order: a control above another, or on the same row to its left.
bool etatAvant(const QWidget* a, const QWidget* b)
{
    // Places are compared in screen coordinates, so controls in different parents compare.
    const QRect ra(a->mapToGlobal(QPoint()), a->size()), rb(b->mapToGlobal(QPoint()), b->size());
    // Rectangles that overlap vertically are on one row and compare by their left edges; otherwise
    // a comes first only if it ends above b's top.
    const bool memeRangee = ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
    return memeRangee ? ra.left() < rb.left() : ra.bottom() < rb.top();
}

} // namespace

// Tab goes through the window as it reads, top to bottom, each row left to
// right, and reaches every control.
void TstWinPrefs::calendrierDuBureau_data()
{
    // The setting before, and OK or Cancel after one click on the box.
    QTest::addColumn<bool>("avant");
    QTest::addColumn<bool>("ok");
    QTest::newRow("choisi par Ok") << false << true;
    QTest::newRow("Annuler le laisse") << false << false;
    QTest::newRow("retiré par Ok") << true << true;
}

// The box shows the setting, and the calendar file's path to subscribe to is
// shown, usable only while the box is ticked.
void TstWinPrefs::calendrierDuBureau()
{
    QFETCH(bool, avant);
    QFETCH(bool, ok);
    m_reglages.CalendrierBureau = avant;
    ouvrirAdresse();
    auto* boite = ctrl<QCheckBox>("CheckBoxCalendrierBureau");
    auto* fichier = ctrl<QLabel>("FichierCalendrier");
    QCOMPARE(boite->isChecked(), avant);
    // The path is the program's preferences folder under the data home, ending in Quorisel.ics.
    QCOMPARE(fichier->text(),
             m_home->dataHome() + QStringLiteral("/%1/Quorisel.ics").arg(Fncts::NomDossierPref));
    // The path is usable only while the box is ticked.
    QCOMPARE(fichier->isEnabled(), avant);
    cliquer("CheckBoxCalendrierBureau");
    QCOMPARE(fichier->isEnabled(), !avant);
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");
    QCOMPARE(m_reglages.CalendrierBureau, ok != avant);
}

void TstWinPrefs::tabulationDansLOrdreVisuel()
{
    ouvrirAdresse();
    QVERIFY(QTest::qWaitForWindowActive(m_prefs.get()));
    // A tall window puts every control in view, so their places can be compared.
    m_prefs->resize(m_prefs->width(), 2000); // every control in view, for their places
    auto* premier = ctrl<QWidget>("CheckBoxLogItems");
    premier->setFocus();
    QList<QWidget*> parcours{premier};
    // At most 40 Tabs; the walk stops when the focus comes back to the first control.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == premier) break;
        parcours << QApplication::focusWidget();
    }
    // Failing here means the Tab chain did not come back within 40 steps.
    QCOMPARE(QApplication::focusWidget(), premier);
    // Each step must go to a later control in reading order; the message names both controls.
    for (qsizetype i = 1; i < parcours.size(); ++i)
        QVERIFY2(etatAvant(parcours.at(i - 1), parcours.at(i)),
                 qPrintable(parcours.at(i - 1)->objectName() + u" → "_qs +
                            parcours.at(i)->objectName()));
    // Every control that is shown, enabled, reachable by Tab and without a focus proxy must appear
    // in the walk.
    for (QWidget* w : m_prefs->findChildren<QWidget*>())
        if (w->isVisibleTo(m_prefs.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            QVERIFY2(parcours.contains(w), qPrintable(w->objectName() + u" is never reached"_qs));
}

// A screen reader names each control by its label: the menus, the volume,
// the time and the address-book list too; the volume reads as a percentage.
void TstWinPrefs::nomsAccessibles()
{
    ouvrirAdresse();
    const std::pair<const char*, QString> noms[] = {
        {"PopupBissextile", Localisation::Pref_Bissextile()},
        {"PopupConnexion", Localisation::Pref_StTextConnexion()},
        {"EditAvances", Localisation::Pref_StTextAvance()},
        {"EditSujetVoeux", Localisation::Pref_VoeuxSujet()},
        {"EditCorpsVoeux", Localisation::Pref_VoeuxCorps()},
        {"HeureQuotidien", Localisation::Pref_ChBoxQuotidien()},
        {"SliderVol", Localisation::StText_VolSfx()},
        {"PopupLstBxFontTaille", Localisation::Pref_FontTaille()},
        {"ListBoxCarnets", Localisation::Pref_StTextCarnets()},
        {"ListeExclus", Localisation::Pref_StTextExclus()},
    };
    for (const auto& [nom, etiquette] : noms) {
        QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(ctrl<QWidget>(nom));
        // nomDEtiquette turns a label's text into the name a screen reader should give.
        QCOMPARE(acces->text(QAccessible::Name), Fncts::nomDEtiquette(etiquette));
    }
    // Every control Tab can reach needs a name that is not blank, and a menu's name must not be
    // its current text.
    for (QWidget* w : m_prefs->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(m_prefs.get()) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        const QString nom = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        QVERIFY2(!nom.trimmed().isEmpty(), qPrintable(w->objectName()));
        if (auto* menu = qobject_cast<QComboBox*>(w))
            QVERIFY2(nom != menu->currentText(), qPrintable(nom));
    }
    auto* volume = ctrl<QSlider>("SliderVol");
    volume->setValue(80);
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(volume);
    // The percent text's "¿%" is replaced by the slider's value: 80.
    QCOMPARE(acces->text(QAccessible::Value),
             QString(Localisation::Txt_Pourcent()).replace(u"¿%"_qs, u"80"_qs));
    QCOMPARE(acces->valueInterface()->currentValue().toInt(), 80);
}

void TstWinPrefs::tientDansLEcran_data()
{
    QTest::addColumn<int>("hauteurMain"); // the main window's top
    QTest::newRow("en haut") << 0;
    QTest::newRow("en bas") << 500;
}

// On a screen too low for the window, it is kept whole, frame included; its
// settings scroll and its buttons stay in view.
void TstWinPrefs::tientDansLEcran()
{
    QFETCH(int, hauteurMain);
    // A main window only 100 high, at the row's top.
    m_main->setGeometry(40, hauteurMain, 700, 100);
    m_main->show();
    ouvrirAdresse();
    QVERIFY(QTest::qWaitForWindowExposed(m_prefs.get()));
    const QRect dispo = m_prefs->screen()->availableGeometry();
    // The whole frame lies within the screen's available area.
    QVERIFY(dispo.contains(m_prefs->frameGeometry()));
    auto* defilement = ctrl<QScrollArea>("DefilementPrefs");
    const int contenu = defilement->widget()->sizeHint().height();
    // The scroll bar shows exactly when the content's height hint is taller than the viewport.
    QCOMPARE(defilement->verticalScrollBar()->isVisible(),
             contenu > defilement->viewport()->height());
    const QRect ok(ctrl<QWidget>("PushButtOk")->mapTo(m_prefs.get(), QPoint()),
                   ctrl<QWidget>("PushButtOk")->size());
    // The OK button, in the window's coordinates, lies wholly inside the window.
    QVERIFY(m_prefs->rect().contains(ok));
    // The control Tab reaches at the bottom is scrolled into view.
    ctrl<QWidget>("PopupLstBxFontHaut")->setFocus();
    // From the last font menu, Tab goes to the address-book list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* cible = QApplication::focusWidget();
    QCOMPARE(cible, ctrl<QWidget>("ListBoxCarnets"));
    const QRect vue(cible->mapTo(defilement->viewport(), QPoint()), cible->size());
    // After Tab, the list is at least partly inside the viewport.
    QVERIFY(defilement->viewport()->rect().intersects(vue));
}

void TstWinPrefs::personnesRamenees_data()
{
    QTest::addColumn<int>("choisie");      // the row selected, -1 for none
    QTest::addColumn<bool>("ok");          // OK, else Cancel
    QTest::addColumn<QStringList>("cles"); // the keys left out afterwards
    // One key is an identifier, the other a file path with the person's name after "#".
    const QStringList deux{u"uid-a"_qs, u"/h/c/b.vcf#Paul Martin"_qs};
    QTest::newRow("bring back Anne, OK") << 0 << true << QStringList{deux[1]};
    QTest::newRow("bring back Paul, OK") << 1 << true << QStringList{deux[0]};
    QTest::newRow("bring back Anne, Cancel") << 0 << false << deux;
    // Row 2 is left out by the person's own card; it cannot be selected, so nothing is brought
    // back.
    QTest::newRow("a card's own wish: stays") << 2 << true << deux;
    QTest::newRow("nothing selected") << -1 << true << deux;
}

// The people left out are listed by name; one is brought back from the
// keyboard (selected, then the button), applied by OK only. Those
// left out by their card are shown as such and cannot be brought back.
void TstWinPrefs::personnesRamenees()
{
    QFETCH(int, choisie);
    QFETCH(bool, ok);
    QFETCH(QStringList, cles);
    // Two people left out by the setting and one by their card; the list shows all three, the
    // card's last in its own wording.
    m_reglages.Exclus.ajouter(u"uid-a"_qs, u"Anne Dupont"_qs);
    m_reglages.Exclus.ajouter(u"/h/c/b.vcf#Paul Martin"_qs, u"Paul Martin"_qs);
    m_reglages.ExclusParCarte = {{u"uid-f"_qs, u"Fanny Nc"_qs}};
    ouvrirAdresse();
    QVERIFY(QTest::qWaitForWindowActive(m_prefs.get()));
    auto* liste = ctrl<QListWidget>("ListeExclus");
    auto* ramener = ctrl<QPushButton>("BoutonRamener");
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->item(0)->text(), u"Anne Dupont"_qs);
    QCOMPARE(liste->item(2)->text(),
             Fncts::avecValeurs(Localisation::Pref_ExcluParCarnet(), {u"Fanny Nc"_qs}));
    QVERIFY(!(liste->item(2)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!ramener->isEnabled());

    liste->setFocus();
    if (choisie >= 0) {
        liste->setCurrentRow(choisie);
        // Space selects the current row, as a keyboard user would.
        QTest::keyClick(liste, Qt::Key_Space); // the current row, selected from the keyboard
    }
    // The button can be used only for rows 0 and 1.
    QCOMPARE(ramener->isEnabled(), choisie >= 0 && choisie < 2);
    ramener->setFocus(); // Tab from the list; a disabled button takes no focus
    // Space on a disabled button does nothing, so the list keeps all three rows.
    QTest::keyClick(ramener, Qt::Key_Space);
    QCOMPARE(liste->count(), choisie >= 0 && choisie < 2 ? 2 : 3);
    // The setting is untouched until OK.
    QCOMPARE(m_reglages.Exclus.personnes().size(), 2); // nothing applied yet
    cliquer(ok ? "PushButtOk" : "PushButtAnnuler");
    QCOMPARE(m_reglages.Exclus.cles(), cles);
    // Exclusions made by a card never change here.
    QCOMPARE(m_reglages.ExclusParCarte.size(), 1);
}

void TstWinPrefs::groupes_data()
{
    QTest::addColumn<QStringList>("avant");   // the groups chosen
    QTest::addColumn<QStringList>("trouves"); // by the last search
    QTest::addColumn<QStringList>("cocher");  // ticked, "*" for "Tous les contacts"
    QTest::addColumn<QStringList>("apres");
    const QStringList trouves{u"Amis, proches"_qs, u"Travail"_qs, u"Famille"_qs};
    QTest::newRow("all by default") << QStringList{} << trouves << QStringList{} << QStringList{};
    QTest::newRow("two groups") << QStringList{} << trouves
                                << QStringList{u"Amis, proches"_qs, u"Famille"_qs}
                                << QStringList{u"Amis, proches"_qs, u"Famille"_qs};
    // Choosing "Tous les contacts" stores an empty list, which means all.
    QTest::newRow("back to all") << QStringList{u"Travail"_qs} << trouves << QStringList{u"*"_qs}
                                 << QStringList{};
    // A chosen group missing from the last search stays in the list after the groups found, so
    // ticking Travail stores Travail then Club.
    QTest::newRow("a chosen group no longer found stays offered")
        << QStringList{u"Club"_qs} << trouves << QStringList{u"Travail"_qs}
        << QStringList{u"Travail"_qs, u"Club"_qs};
    // Unticking the only ticked group leaves none, which is stored as all.
    QTest::newRow("none ticked: all")
        << QStringList{u"Travail"_qs} << trouves << QStringList{u"Travail"_qs} << QStringList{};
}

// "Tous les contacts" or the groups ticked among those found, applied by OK.
void TstWinPrefs::groupes()
{
    QFETCH(QStringList, avant);
    QFETCH(QStringList, trouves);
    QFETCH(QStringList, cocher);
    QFETCH(QStringList, apres);
    m_reglages.Groupes = avant;
    m_reglages.GroupesTrouves = trouves;
    ouvrirAdresse();
    auto* tous = ctrl<QRadioButton>("ChoixTousContacts");
    auto* seulement = ctrl<QRadioButton>("ChoixGroupes");
    auto* liste = ctrl<QListWidget>("ListeGroupes");
    QCOMPARE(tous->isChecked(), avant.isEmpty());
    QCOMPARE(liste->isEnabled(), !avant.isEmpty());
    QVERIFY(seulement->isEnabled());
    // "*" picks all contacts; an empty list touches nothing, keeping what was there.
    if (cocher == QStringList{u"*"_qs}) {
        cliquer("ChoixTousContacts");
    } else if (!cocher.isEmpty()) {
        cliquer("ChoixGroupes");
        QVERIFY(liste->isEnabled());
        // Each item toggled: a ticked one is unticked.
        for (const QString& g : cocher) {
            const QList<QListWidgetItem*> items = liste->findItems(g, Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            items.first()->setCheckState(items.first()->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                    : Qt::Checked);
        }
    }
    cliquer("PushButtOk");
    // An empty list means all contacts.
    QCOMPARE(m_reglages.Groupes, apres);
}

QTEST_MAIN(TstWinPrefs)
#include "tst_win_prefs.moc"
