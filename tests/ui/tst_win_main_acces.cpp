// The main window for a user of the keyboard or of a screen reader: mnemonics
// in each language, Tab through the window, the names assistive tools read,
// the right-click menus, the Preferences that search again, what an empty
// list says, the window at its minimum size.
#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "engine/dates/textes_tolerance.h"
#include "tests/ui/fenetre_test.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

namespace
{

// Returns the letter after '&' that Alt would press, or a null QChar when the text has none: an
// empty QKeySequence yields a combination of 0. For example, "&Fichier" gives 'F'.
QChar mnemonique(const QString& texte)
{
    const QKeyCombination touche = QKeySequence::mnemonic(texte)[0];
    return touche.toCombined() == 0 ? QChar() : QChar(touche.key());
}

// Reading order: a control above another, or on the same row to its left.
bool etatAvant(const QRect& a, const QRect& b)
{
    // Two rectangles share a row when their vertical spans overlap, and then the left one comes
    // first. Otherwise a comes first only if it ends above b's top. For example, a spanning 10–30
    // and b spanning 20–40 share a row, so their left edges decide.
    const bool memeRangee = a.top() <= b.bottom() && b.top() <= a.bottom();
    return memeRangee ? a.left() < b.left() : a.bottom() < b.top();
}

// Maps the widget's origin into its top-level window, so controls with different parents can be
// compared in a single frame.
QRect dansLaFenetre(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// The controls Tab can reach, as a user sees them.
QList<QWidget*> focalisables(QWidget* fenetre)
{
    // A widget counts only if it would show when the window shows, is enabled, and accepts Tab. It
    // is skipped when it hands focus to a proxy, because Tab lands on the proxy instead. It is
    // also skipped when it belongs to another top-level window, such as a popup or dialog.
    QList<QWidget*> controles;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->isVisibleTo(fenetre) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w->window() == fenetre)
            controles << w;
    return controles;
}

// An empty name comes back when Qt gives the widget no accessible interface, so callers see a
// missing interface as a blank name.
QString nomAccessible(QWidget* w)
{
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(w);
    return acces ? acces->text(QAccessible::Name) : QString();
}

// The translation of `langue` from the build's files, for the test's length.
class Langue
{
public:
    // An empty language means the source texts (French) are used: nothing is installed, and
    // installee stays false.
    explicit Langue(const QString& langue)
    {
        if (!langue.isEmpty()) installee = Localisation::installerTraduction(QLocale(langue));
    }
    // Removes and deletes each translator that is a child of the application object, so the next
    // data row starts from the untranslated texts.
    ~Langue()
    {
        for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    bool installee = false;
};

// Polls for up to 2000 ms. The lambda stores the widget that satisfied the wait, so that same
// popup is returned. The result is nullptr on timeout.
QWidget* popupOuvert()
{
    QWidget* popup = nullptr;
    return QTest::qWaitFor(
               [&popup] { return (popup = QApplication::activePopupWidget()) != nullptr; }, 2000)
               ? popup
               : nullptr;
}

} // namespace

// Each slot builds its own Maison and FenetreEnTest, so every case starts from fresh preferences
// and a fresh window.
class TstWinMainAcces : public TestFenetre
{
    Q_OBJECT

private Q_SLOTS:
    void mnemoniques_data();
    void mnemoniques();
    void tabulation();
    void nomsAccessibles_data();
    void nomsAccessibles();
    void menusContextuels_data();
    void menusContextuels();
    void preferencesRelancent_data();
    void preferencesRelancent();
    void listeVide_data();
    void listeVide();
    void petiteFenetre();
};

// The French row passes an empty language, so Langue installs no translation and the texts as
// written in the code are checked.
void TstWinMainAcces::mnemoniques_data()
{
    QTest::addColumn<QString>("langue");
    QTest::newRow("français") << QString();
    QTest::newRow("anglais") << u"en"_qs;
    QTest::newRow("néerlandais") << u"nl"_qs;
}

// Every menu and item has a mnemonic, a letter any keyboard types, once in
// its menu; the menus' own and the buttons' are once in the window. Alt and
// the letter open a menu, the item's letter chooses it, F10 opens the first
// menu; the shortcuts stay.
void TstWinMainAcces::mnemoniques()
{
    // Fails when a requested translation could not be installed, rather than silently testing
    // French again.
    QFETCH(QString, langue);
    Langue traduction(langue);
    QCOMPARE(traduction.installee, !langue.isEmpty());
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));

    QMenuBar* barre = l.w->menuBar();
    QSet<QChar> fenetre;
    // Records the letter even when the check fails, then reports success only for a letter A–Z not
    // seen before. A text without a mnemonic gives a null QChar, which is not in A–Z, so it fails.
    // For example, "&Fichier" followed by "&Format" fails on the second.
    const auto unique = [](QSet<QChar>& lettres, const QString& texte) {
        const QChar lettre = mnemonique(texte).toUpper();
        const bool ascii = lettre >= u'A' && lettre <= u'Z';
        const bool nouvelle = !lettres.contains(lettre);
        lettres.insert(lettre);
        return ascii && nouvelle;
    };
    // Menu titles share the window-wide set with buttons. Items are checked against a fresh set
    // per menu, because the same letter may repeat in different menus.
    for (QAction* titre : barre->actions()) {
        QVERIFY2(unique(fenetre, titre->text()), qPrintable(titre->text()));
        QSet<QChar> menu;
        for (QAction* item : titre->menu()->actions())
            if (!item->isSeparator())
                QVERIFY2(unique(menu, item->text()), qPrintable(item->text()));
    }
    // Buttons without a mnemonic are skipped; only those that have one must not clash with the
    // menu titles or with each other.
    for (QAbstractButton* bouton : l.w->findChildren<QAbstractButton*>())
        if (!mnemonique(bouton->text()).isNull())
            QVERIFY2(unique(fenetre, bouton->text()), qPrintable(bouton->text()));
    // These shortcuts are checked in every language, so translating a menu text must not change
    // them.
    QCOMPARE(l.c<QAction>("FichierChoiFich")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(l.c<QAction>("FichierExpList")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(l.c<QAction>("AideAide")->shortcut(), QKeySequence(Qt::Key_F1));

    // Alt + the Help menu's letter, then About's letter.
    QAction* aide = barre->actions().constLast();
    // Qt::Key_A to Qt::Key_Z equal the codes of the uppercase letters, which is why the letter is
    // uppercased before the cast. For example, 'A' is 0x41, which is Qt::Key_A.
    QTest::keyClick(l.liste(), Qt::Key(mnemonique(aide->text()).toUpper().unicode()),
                    Qt::AltModifier);
    relacher(l.liste());
    QWidget* menu = popupOuvert();
    // The popup opened by Alt and the letter must be the Help menu itself, not just any menu.
    QCOMPARE(menu, aide->menu());
    const QString apropos = l.c<QAction>("AppleApropos")->text();
    QTest::keyClick(menu, Qt::Key(mnemonique(apropos).toUpper().unicode()));
    // QTRY_ waits for the About action's call to be recorded after the popup has closed.
    QTRY_COMPARE(l.appels, QStringList{"apropos"});
    // F10 opens the first menu, Escape closes it.
    QTest::keyClick(l.liste(), Qt::Key_F10);
    QCOMPARE(popupOuvert(), barre->actions().constFirst()->menu());
    // Escape is sent to the popup rather than the list, because the open menu holds the keyboard.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Once the list has rows, Tab leaves it (the arrows move in it), and Tab
// walks the window's controls in reading order back to the list.
void TstWinMainAcces::tabulation()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
    // More than two rows, so Down has a row to move to.
    QVERIFY(l.w->liste().rowCount() > 2);
    l.liste()->setFocus();
    // Down from the first row must make row 1 current while focus stays in the list. This shows
    // the arrow keys move within the list instead of leaving it.
    QTest::keyClick(l.liste(), Qt::Key_Down);
    QCOMPARE(l.liste()->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), l.liste());

    QList<QWidget*> parcours{l.liste()};
    // Caps the round at 40 presses, so a focus cycle that never returns to the list ends the loop.
    // The list is stored once, at the start, and is not appended again when Tab comes back to it.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == l.liste()) break;
        parcours << QApplication::focusWidget();
    }
    QVERIFY2(QApplication::focusWidget() == l.liste(), "Tab never came back to the list");
    // More than two entries means Tab reached controls beyond the list.
    QVERIFY(parcours.size() > 2);
    // The round starts at the control read first (the "@" at the top).
    const auto premier =
        std::min_element(parcours.begin(), parcours.end(), [](QWidget* a, QWidget* b) {
            return etatAvant(dansLaFenetre(a), dansLaFenetre(b));
        });
    std::rotate(parcours.begin(), premier, parcours.end());
    for (qsizetype i = 1; i < parcours.size(); ++i)
        QVERIFY2(etatAvant(dansLaFenetre(parcours.at(i - 1)), dansLaFenetre(parcours.at(i))),
                 qPrintable(parcours.at(i - 1)->objectName() + u" → "_qs +
                            parcours.at(i)->objectName()));
    // Every reachable control must appear in the round, so a control Tab skips fails here even if
    // the order is right.
    for (QWidget* w : focalisables(l.w.get()))
        QVERIFY2(parcours.contains(w), qPrintable(w->objectName() + u" is never reached"_qs));
}

void TstWinMainAcces::nomsAccessibles_data()
{
    QTest::addColumn<QString>("langue");
    QTest::newRow("français") << QString();
    QTest::newRow("anglais") << u"en"_qs;
    QTest::newRow("néerlandais") << u"nl"_qs;
}

// A screen reader names every control by what it is for: the sliders, the
// list, the "@" button and the menus by their purpose, never a combo box by
// its current item; the lower slider's last position reads as its label.
void TstWinMainAcces::nomsAccessibles()
{
    QFETCH(QString, langue);
    Langue traduction(langue);
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    // focalisables keeps only enabled widgets. Enabling the combo boxes makes them part of the
    // check even when the window starts with them disabled.
    for (auto* menu : l.w->findChildren<QComboBox*>())
        menu->setEnabled(true); // named whatever their state
    const QList<QWidget*> controles = focalisables(l.w.get());
    // At least 10 controls, so a filter that finds nothing cannot pass the loop vacuously.
    QVERIFY(controles.size() >= 10);
    for (QWidget* w : controles) {
        const QString nom = nomAccessible(w);
        // The bare button text "@" does not count as a name.
        QVERIFY2(!nom.trimmed().isEmpty() && nom != u"@",
                 qPrintable(w->objectName() + u": "_qs + nom));
        // A '&' would mean the mnemonic marker leaked into the name a screen reader speaks.
        QVERIFY2(!nom.contains(u'&'), qPrintable(nom));
        if (auto* menu = qobject_cast<QComboBox*>(w))
            QVERIFY2(nom != menu->currentText(),
                     qPrintable(w->objectName() + u" named by its item "_qs + nom));
    }
    QCOMPARE(nomAccessible(l.c<QSlider>("SliderTolerInf")), Localisation::Acc_CurseurInf());
    QCOMPARE(nomAccessible(l.c<QSlider>("SliderTolerSup")), Localisation::Acc_CurseurSup());
    QCOMPARE(nomAccessible(l.liste()), Localisation::Acc_Liste());
    QCOMPARE(nomAccessible(l.c<QComboBox>("PopupEncodSrc")), Localisation::Acc_Encodage());
    QCOMPARE(nomAccessible(l.c<QComboBox>("PopupFDate")), Localisation::Acc_FormatDate());
    // The email button is named by the menu entry's text with its mnemonic removed.
    QCOMPARE(nomAccessible(l.c<QPushButton>("PushButtEnvEmail")),
             Fncts::sansMnemonique(Localisation::Menu_EnvoyerEmail()));
    // A description where a tooltip explains more.
    QAccessibleInterface* exporter =
        QAccessible::queryAccessibleInterface(l.c<QPushButton>("PushButtExpList"));
    QCOMPARE(exporter->text(QAccessible::Description), Localisation::Btn_Export_HT());

    auto* inf = l.c<QSlider>("SliderTolerInf");
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(inf);
    QVERIFY(acces->valueInterface());
    // For each of the maximum, -7 and 0, the spoken value must be texteTolerInf's text while the
    // numeric value stays the raw integer. The loop ends on 0, so the next comparison checks the
    // label against the value text for 0.
    for (const int valeur : {inf->maximum(), -7, 0}) {
        inf->setValue(valeur);
        QCOMPARE(acces->text(QAccessible::Value), texteTolerInf(valeur));
        QCOMPARE(acces->valueInterface()->currentValue().toInt(), valeur);
    }
    QCOMPARE(acces->text(QAccessible::Value), l.c<QLabel>("StaticTextInf")->text());
    inf->setValue(inf->maximum());
    QCOMPARE(acces->text(QAccessible::Value), Localisation::Txt_DerLancemt());
}

void TstWinMainAcces::menusContextuels_data()
{
    QTest::addColumn<QString>("ligne");    // the row's start, or "id:" its person; "" for none
    QTest::addColumn<QString>("controle"); // where the menu opens
    QTest::addColumn<QString>("entree");   // the entry chosen by its mnemonic
    QTest::addColumn<QString>(
        "effet"); // "garde", "email", "fiche", "copie", "fichier", "beep", "export"
    // Besides the effects listed above, "inactif" expects a disabled entry that is then closed,
    // and "exclue" expects the person to be excluded.
    QTest::newRow("garder une ligne") << "12/02 Caf"
                                      << "ListBoxEvenmt"
                                      << "MenuLigneGarder"
                                      << "garde";
    QTest::newRow("écrire à Anne") << "id:uid-a"
                                   << "ListBoxEvenmt"
                                   << "MenuLigneEmail"
                                   << "email";
    QTest::newRow("montrer Anne") << "id:uid-a"
                                  << "ListBoxEvenmt"
                                  << "MenuLignePersonne"
                                  << "fiche";
    QTest::newRow("copier") << "08/02 Th"
                            << "ListBoxEvenmt"
                            << "MenuLigneCopier"
                            << "copie";
    QTest::newRow("ligne du fichier: pas de personne") << "12/02 Caf"
                                                       << "ListBoxEvenmt"
                                                       << "MenuLignePersonne"
                                                       << "inactif";
    QTest::newRow("ligne du fichier: pas d'adresse") << "12/02 Caf"
                                                     << "ListBoxEvenmt"
                                                     << "MenuLigneEmail"
                                                     << "inactif";
    QTest::newRow("Paul: pas d'adresse") << "id:uid-b"
                                         << "ListBoxEvenmt"
                                         << "MenuLigneEmail"
                                         << "inactif";
    QTest::newRow("Paul: garder") << "id:uid-b"
                                  << "ListBoxEvenmt"
                                  << "MenuLigneGarder"
                                  << "garde";
    QTest::newRow("@: montrer Anne") << "id:uid-a"
                                     << "PushButtEnvEmail"
                                     << "MenuEmailPersonne"
                                     << "fiche";
    QTest::newRow("fichier: l'éditer") << ""
                                       << "PushButtChoiFich"
                                       << "MenuEditer"
                                       << "fichier";
    QTest::newRow("export: aucun encore") << ""
                                          << "PushButtExpList"
                                          << "MenuOuvrirExport"
                                          << "inactif";
    QTest::newRow("ne plus rappeler d'Anne") << "id:uid-a"
                                             << "ListBoxEvenmt"
                                             << "MenuLigneExclure"
                                             << "exclue";
    QTest::newRow("ligne du fichier: personne à laisser") << "12/02 Caf"
                                                          << "ListBoxEvenmt"
                                                          << "MenuLigneExclure"
                                                          << "inactif";
}

// Every Alt-click gesture has a right-click menu entry, opened from the
// keyboard (Shift+F10) and chosen by its letter as a user would.
void TstWinMainAcces::menusContextuels()
{
    QFETCH(QString, ligne);
    QFETCH(QString, controle);
    QFETCH(QString, entree);
    QFETCH(QString, effet);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    TestSupport::DialogRecorder dialogues;
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
    // Stays -1 when the case names no row; only the cases that name one select it.
    int rang = -1;
    if (!ligne.isEmpty()) {
        // The loop runs only for "id:" cases and matches the row's person id against the text
        // after the prefix. For example, "id:uid-a" looks for "uid-a". If several rows match, the
        // last one wins.
        for (int r = 0; r < l.w->liste().rowCount() && ligne.startsWith(u"id:"); ++r)
            if (l.w->liste().index(r, 0).data(ListeEvenements::RoleIdPers).toString() ==
                ligne.mid(3))
                rang = r;
        // Other cases find the row by the start of its text.
        if (!ligne.startsWith(u"id:")) rang = l.ligneDe(ligne);
        QVERIFY(rang >= 0);
        l.selectionner(rang);
    }
    QWidget* cible = l.c<QWidget>(qPrintable(controle));
    cible->setFocus();
    // Cleared so the "copie" case cannot pass on an earlier clipboard text.
    QGuiApplication::clipboard()->clear();
    // Shift+F10 is the keyboard route to the context menu, so no mouse is involved.
    QTest::keyClick(cible, Qt::Key_F10, Qt::ShiftModifier);
    relacher(cible);
    auto* menu = qobject_cast<QMenu*>(popupOuvert());
    QVERIFY(menu);
    auto* action = menu->findChild<QAction*>(entree);
    QVERIFY(action);
    // A disabled entry is only checked and then the menu is closed; the beep and dialog checks at
    // the end are not reached.
    if (effet == u"inactif") {
        QVERIFY(!action->isEnabled());
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QVERIFY(action->isEnabled());
    // The entry is chosen by typing its mnemonic letter into the open menu.
    QTest::keyClick(menu, Qt::Key(mnemonique(action->text()).toUpper().unicode()));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // l.bureau.urls holds the URLs the window asked to open, which the email, contact card and
    // file cases inspect.
    const QList<QUrl>& urls = l.bureau.urls;
    if (effet == u"garde") {
        QCOMPARE(l.w->liste().cellule(rang, ListeEvenements::ColMarque), QStringLiteral("✓"));
    } else if (effet == u"email") {
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls.constFirst().scheme(), u"mailto"_qs);
    } else if (effet == u"fiche") {
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(maison.home() +
                                                       u"/.local/share/contacts/a.vcf"_qs)});
    } else if (effet == u"copie") {
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 l.w->liste().cellule(rang, ListeEvenements::ColTexte));
    } else if (effet == u"fichier") {
        QCOMPARE(urls,
                 QList<QUrl>{QUrl::fromLocalFile(maison.home() + u"/Documents/dates.txt"_qs)});
    } else if (effet == u"exclue") {
        // The entry names the person; the list is searched again without
        // any row of hers, and the key is in the settings the quit saves.
        QCOMPARE(action->text(), u"&Ne plus me rappeler d’Anne Dupont"_qs);
        // The exclusion starts a new search, so the rows are read only after it ends.
        QVERIFY(l.attendreFin());
        const QStringList lignes = l.lignes();
        QVERIFY2(!lignes.join(u'\n').contains(u"uid-a"_qs), qPrintable(lignes.join(u'\n')));
        QVERIFY(l.ligneDe(u"12/02 Caf"_qs) >= 0);
        QCOMPARE(l.w->reglages().Exclus.personnes(),
                 QList<PersonneExclue>({{u"uid-a"_qs, u"Anne Dupont"_qs}}));
    }
    // Any enabled entry must act without a beep or a dialog.
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
}

void TstWinMainAcces::preferencesRelancent_data()
{
    QTest::addColumn<QString>("reglage"); // the control changed; "" none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("recherche"); // a run starts at once
    QTest::newRow("autres dates") << "CheckBoxAutresDates" << true << true;
    QTest::newRow("société") << "CheckBoxCompagny" << true << true;
    QTest::newRow("téléphone") << "CheckBoxTelPhone" << true << true;
    QTest::newRow("29 février") << "PopupBissextile" << true << true;
    QTest::newRow("jalons en jours") << "CheckBoxJalonsJours" << true << true;
    QTest::newRow("mises à jour seulement") << "CheckBoxAutoUpdt" << true << false;
    QTest::newRow("rien") << "" << true << false;
    QTest::newRow("autres dates, Annuler") << "CheckBoxAutresDates" << false << false;
}

// OK in the Preferences searches again when a setting that makes the rows changed.
void TstWinMainAcces::preferencesRelancent()
{
    QFETCH(QString, reglage);
    QFETCH(bool, ok);
    QFETCH(bool, recherche);
    Maison maison(prefsDeTest(Hier));
    // Both hooks get fixed answers for this test and are reset to empty at its end, so later tests
    // do not inherit them.
    LoginItems::setExecuteur([](const QString&, QStringView) { return u"-1"_qs; });
    MinuteurQuotidien::setSystemctl([](const QStringList&, QString& sortie) {
        sortie = u"offline"_qs;
        return 1;
    });
    FenetreEnTest l;
    // The program's Preferences window; nothing else of the program's services.
    WinMain::Services services;
    // Only the Preferences window and the opener are taken from the program's services; every
    // other service is left default.
    services.preferences = WinMain::servicesDuProgramme().preferences;
    services.ouvreur = l.bureau.ouvreur();
    l.w = std::make_unique<WinMain>(services);
    lancerEtAttendre(l);
    bool vue = false;
    // Because the check right after trigger() expects vue to be true, this zero-delay timer must
    // fire while trigger() is still running, inside the modal Preferences window's event loop. It
    // acts only when that modal is WinPrefs.
    QTimer::singleShot(0, [&] {
        QWidget* prefs = QApplication::activeModalWidget();
        if (!prefs || prefs->objectName() != u"WinPrefs") return;
        vue = true;
        if (auto* boite = prefs->findChild<QCheckBox*>(reglage)) boite->toggle();
        // 1 - currentIndex flips a combo between its first two items: 0 becomes 1 and 1 becomes 0.
        if (auto* menu = prefs->findChild<QComboBox*>(reglage))
            menu->setCurrentIndex(1 - menu->currentIndex());
        prefs->findChild<QPushButton*>(ok ? u"PushButtOk"_qs : u"PushButtAnnuler"_qs)->click();
    });
    l.c<QAction>("ApplePrefs")->trigger();
    QVERIFY(vue);
    // Read right after the window closes, so a search must already be running when OK returns. For
    // example, changing only the update check or pressing Cancel starts none.
    QCOMPARE(l.w->rechercheEnCours(), recherche);
    // The test waits for the end of the search either way, so no run is still going when the
    // window is destroyed.
    QVERIFY(l.attendreFin());
    LoginItems::setExecuteur({});
    MinuteurQuotidien::setSystemctl({});
}

void TstWinMainAcces::listeVide_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<bool>("contacts");       // the default vCard folder exists
    QTest::addColumn<QStringList>("cherche"); // "~" the home folder
    QTest::addColumn<QStringList>("introuvable");
    // Removes the text-file line from the preferences, so these cases have no text file
    // configured.
    const QByteArray sansFichier =
        prefsDeTest(Hier).replace("Fichier Texte :@: :Documents:dates.txt\n", "");
    const QString aucun = Localisation::Txt_AucunFichierTexte();
    // With neither folder present, both default vCard folders are reported as not found, along
    // with the missing text file.
    QTest::newRow("ni carnet ni fichier")
        << sansFichier << false << QStringList{}
        << QStringList{"~/.local/share/contacts", "~/.contacts", aucun};
    QTest::newRow("un carnet sans date proche, pas de fichier")
        << sansFichier << true << QStringList{"~/.local/share/contacts"} << QStringList{aucun};
    QTest::newRow("carnet décoché")
        << QByteArray(sansFichier)
               .replace("Chercher Ds AddressBook :@: True", "Chercher Ds AddressBook :@: False")
        << true << QStringList{} << QStringList{aucun};
}

// After a search that found nothing, the empty list says where it looked and
// what it could not find.
void TstWinMainAcces::listeVide()
{
    QFETCH(QByteArray, prefs);
    QFETCH(bool, contacts);
    QFETCH(QStringList, cherche);
    QFETCH(QStringList, introuvable);
    Maison maison(prefs);
    // The text file and the contacts folder are removed, so the only source left is the card this
    // case writes.
    QDir(maison.home()).remove(u"Documents/dates.txt"_qs);
    QDir(maison.home() + u"/.local/share/contacts"_qs).removeRecursively();
    // The row count check that follows requires that this card yields no row.
    if (contacts)
        maison.ecrire(".local/share/contacts/c.vcf",
                      Carte("uid-c", "Loin;Léa", "BDAY:1990-08-01\r\n"));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QCOMPARE(l.w->liste().rowCount(), 0);
    const QString message = l.liste()->messageVide();
    QVERIFY2(message.startsWith(Localisation::Txt_ListeVide()), qPrintable(message));
    // Finds the message line that starts with the part of the template fracTexte gives for 1, and
    // splits the rest on ", ". It returns an empty list when no line matches, which is what a case
    // with nothing searched expects.
    const auto ligne = [&message](const QString& modele) {
        const QString debut = Fncts::fracTexte(modele, 1);
        for (const QString& l : message.split(u'\n'))
            if (l.startsWith(debut)) return l.mid(debut.size()).split(u", "_qs);
        return QStringList();
    };
    // "~" in the expected paths is replaced with the test's home folder.
    cherche.replaceInStrings(u"~"_qs, maison.home());
    QCOMPARE(ligne(Localisation::Txt_ListeVideCherche()), cherche);
    QCOMPARE(ligne(Localisation::Txt_ListeVideIntrouvable()), introuvable);
    // Rows hide it.
    l.w->liste().resetListe();
    maison.ecrire(".local/share/contacts/d.vcf",
                  Carte("uid-d", "Près;Paul", "BDAY:1990-02-11\r\n"));
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.attendreFin());
    // True for the first two cases and false for "carnet décoché". Rows must appear, and the empty
    // message disappear, only when the address book is searched.
    const bool carnet = prefs.contains("AddressBook :@: True");
    QCOMPARE(l.w->liste().rowCount() > 0, carnet);
    QCOMPARE(l.liste()->messageVide().isEmpty(), carnet);
}

// At its minimum size the window still shows every control whole: the list
// is what shrinks.
void TstWinMainAcces::petiteFenetre()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    l.w->resize(l.w->minimumSize());
    // QTRY_ because the window system may apply the resize later.
    QTRY_COMPARE(l.w->size(), l.w->minimumSize());
    QWidget* centre = l.w->centralWidget();
    const QRect zone = centre->rect();
    // Each control must lie wholly inside the central widget and be no shorter than its minimum
    // size hint, so nothing is clipped or squashed.
    for (QWidget* w : focalisables(l.w.get())) {
        const QRect r(w->mapTo(centre, QPoint()), w->size());
        QVERIFY2(zone.contains(r), qPrintable(w->objectName()));
        QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(w->objectName()));
    }
    // The list must still show at least three rows at the default height.
    QVERIFY(l.liste()->viewport()->height() >=
            3 * l.liste()->verticalHeader()->defaultSectionSize());
}

// Creates the application and runs every slot above in order, including each data row.
QTEST_MAIN(TstWinMainAcces)
#include "tst_win_main_acces.moc"
