// The blocking of the program's other windows around a dialog, and the small
// window checks, on real windows offscreen.
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/dialogues_gui.h"
#include "tests/support/boite_ouverte.h"
#include "tests/support/test_support.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>
#include <QVBoxLayout>

#include <memory>

using TestSupport::quandBoiteOuverte;

namespace
{

// A window of the program: a button to click, and its blocking label.
struct Fenetre {
    // Builds a 300 by 200 window whose single button counts its clicks. Only when label is true
    // does Fncts::suivreBlocage set the blocking label up, so fenetreSansLabel can make a window
    // with none.
    explicit Fenetre(const QString& titre, bool label = true)
    {
        widget.setWindowTitle(titre);
        widget.resize(300, 200);
        auto* disposition = new QVBoxLayout(&widget);
        bouton = new QPushButton(QStringLiteral("Bouton"), &widget);
        disposition->addWidget(bouton);
        // The lambda keeps this. QWidget cannot be copied, so a Fenetre stays where it was built
        // and the pointer holds for as long as the button lives.
        QObject::connect(bouton, &QPushButton::clicked, [this] { ++clics; });
        if (label) Fncts::suivreBlocage(&widget);
    }
    // Looked up by object name on each call: the first match, or null when the window has no
    // label.
    QLabel* label() const { return widget.findChild<QLabel*>(QStringLiteral("LabBlockUI1")); }
    bool couverte() const
    {
        // Covered means shown and exactly as large as the window's client area. The hidden 16 by
        // 16 label of an unblocked window fails both tests.
        return label() && label()->isVisible() && label()->geometry() == widget.rect();
    }
    // A click as the window system delivers it: on whatever lies on top at that point.
    void cliquer() const
    {
        // The point is the button's centre in window coordinates. When the label covers the
        // window, the label gets the click and clics does not change.
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, bouton->geometry().center());
    }

    QWidget widget;
    QPushButton* bouton = nullptr;
    int clics = 0;
};

// Returns false if the window is not exposed within QTest's default wait, so every caller wraps it
// in QVERIFY.
bool montrer(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

} // namespace

class TstBlocageUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test function.
    void initTestCase() { Fncts::installerDialoguesGui(); }
    void labelAOuverture();
    void labelMalPlace();
    void blocageSansFenetre_data();
    void blocageSansFenetre();
    void blocageEtDeblocage();
    void dialogueSurUneFenetreEnfant();
    void fenetreSansLabel_data();
    void fenetreSansLabel();
    void modeInconnu();
    void dialogueSurDeuxFenetres();
    void dialogueSansParent();
    void fenetreDetruitePendantDialogue();
    void fenetresOuvertes_data();
    void fenetresOuvertes();
    void auPremierPlan();
};

// The label made by suivreBlocage must be unique, hidden, 16 by 16 at the origin and a direct
// child. This must still hold after a second call.
void TstBlocageUi::labelAOuverture()
{
    TestSupport::AlertRecorder alertes;
    Fenetre f(QStringLiteral("Principale"));
    Fncts::suivreBlocage(&f.widget); // a second opening adds nothing
    QVERIFY(montrer(f.widget));
    const QList<QLabel*> labels = f.widget.findChildren<QLabel*>(QStringLiteral("LabBlockUI1"));
    QCOMPARE(labels.size(), 1);
    QLabel* label = labels.first();
    QVERIFY(!label->isVisible());
    QCOMPARE(label->geometry(), QRect(0, 0, 16, 16));
    QCOMPARE(label->parentWidget(), &f.widget);
    // The last child widget: drawn, and clicked, above every other control.
    QWidget* dernier = nullptr;
    // children() keeps creation order, so the last widget found is the one stacked on top.
    for (QObject* enfant : f.widget.children()) {
        if (auto* w = qobject_cast<QWidget*>(enfant)) dernier = w;
    }
    QCOMPARE(dernier, label);
    QVERIFY(alertes.alertes.isEmpty());

    // A stray second label is the program's own fault.
    (new QLabel(&f.widget))->setObjectName(QStringLiteral("LabBlockUI1"));
    // With two children named LabBlockUI1, setting the window up again gives exactly the alert
    // below.
    Fncts::suivreBlocage(&f.widget);
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral(
                 "Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(2) is not Nil")});
}

// A label set up inside a group box would cover only the box.
void TstBlocageUi::labelMalPlace()
{
    TestSupport::AlertRecorder alertes;
    QWidget fenetre;
    auto* boite = new QGroupBox(&fenetre);
    auto* label = new QLabel(boite);
    // Mode 0 with a label inside a group box gives an alert. The label still gets its name, as
    // checked below.
    Fncts::majBlocage(0, &fenetre, label);
    QCOMPARE(
        alertes.alertes,
        QStringList{QStringLiteral(
            "Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(0).Parent is not Nil")});
    QCOMPARE(label->objectName(), QStringLiteral("LabBlockUI1"));
}

void TstBlocageUi::blocageSansFenetre_data()
{
    QTest::addColumn<bool>("avecFenetre");
    // "none" passes a null window and "hidden" passes one never shown. In both cases blocking must
    // report false and leave the shown window uncovered.
    QTest::newRow("none") << false;
    QTest::newRow("hidden") << true;
}

void TstBlocageUi::blocageSansFenetre()
{
    QFETCH(bool, avecFenetre);
    Fenetre autre(QStringLiteral("Autre"));
    QVERIFY(montrer(autre.widget));
    Fenetre cachee(QStringLiteral("Cachée"));
    QVERIFY(!Fncts::ctrlDsFenetrDiag(avecFenetre ? &cachee.widget : nullptr, true));
    QVERIFY(!autre.label()->isVisible());
    // Mode 1 with no window is expected to return true once nothing is blocked.
    QVERIFY(Fncts::majBlocage(1, nullptr));
}

void TstBlocageUi::blocageEtDeblocage()
{
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    Fenetre fermee(QStringLiteral("Fermée"));
    QVERIFY(montrer(principale.widget));
    QVERIFY(montrer(prefs.widget));

    // Blocking from the Preferences button covers the main window only. The dialog's own window
    // and the never-shown one stay uncovered.
    QVERIFY(Fncts::ctrlDsFenetrDiag(prefs.bouton, true)); // any control stands for its window
    QVERIFY(principale.couverte());
    QVERIFY(!prefs.label()->isVisible());
    QVERIFY(!fermee.label()->isVisible());
    // The label follows its window's size.
    principale.widget.resize(420, 260);
    QVERIFY(principale.couverte());

    // Unblocking returns false, hides the label and puts it back to 16 by 16.
    QVERIFY(!Fncts::ctrlDsFenetrDiag(&prefs.widget, false));
    QVERIFY(!principale.label()->isVisible());
    QCOMPARE(principale.label()->size(), QSize(16, 16));
    QVERIFY(Fncts::majBlocage(1, nullptr));
    QVERIFY(alertes.alertes.isEmpty());
}

// A message over a modal window that the main window owns (a link of the
// About window that cannot be opened): the main window is covered by its own
// label, without counting the child window's.
void TstBlocageUi::dialogueSurUneFenetreEnfant()
{
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    QVERIFY(montrer(principale.widget));
    QDialog infos(&principale.widget);
    Fncts::suivreBlocage(&infos);
    QVERIFY(montrer(infos));
    // infos has its own label and is a child of the main window. Blocking from it covers the main
    // window, and no alert may follow.
    QVERIFY(Fncts::ctrlDsFenetrDiag(&infos, true));
    QVERIFY(principale.couverte());
    QVERIFY(!Fncts::ctrlDsFenetrDiag(&infos, false));
    QVERIFY2(alertes.alertes.isEmpty(), qPrintable(alertes.alertes.join(u'\n')));
}

void TstBlocageUi::fenetreSansLabel_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<QString>("alerte");
    // "none" builds Témoin with no label. "two" gets one label from suivreBlocage and a second one
    // from the loop below.
    QTest::newRow("none") << 0 << "CtrlDsFenetrDiag, there is not 'LabBlockUI' in window 'Témoin'";
    QTest::newRow("two")
        << 2 << "CtrlDsFenetrDiag, there is more than one 'LabBlockUI' in window 'Témoin'";
}

void TstBlocageUi::fenetreSansLabel()
{
    QFETCH(int, labels);
    QFETCH(QString, alerte);
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre temoin(QStringLiteral("Témoin"), labels > 0);
    for (int i = 1; i < labels; ++i)
        (new QLabel(&temoin.widget))->setObjectName(QStringLiteral("LabBlockUI1"));
    QVERIFY(montrer(principale.widget));
    QVERIFY(montrer(temoin.widget));
    // Blocking from the main window walks over the shown Témoin window. Across the block and the
    // unblock, exactly one alert is expected.
    QVERIFY(Fncts::ctrlDsFenetrDiag(&principale.widget, true));
    Fncts::ctrlDsFenetrDiag(&principale.widget, false);
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral("Error !\nPlease contact the authors.\n") + alerte});
}

void TstBlocageUi::modeInconnu()
{
    TestSupport::AlertRecorder alertes;
    // Mode 7 is not handled: it gives the alert but still returns true.
    QVERIFY(Fncts::majBlocage(7, nullptr));
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral(
                 "Error !\nPlease contact the authors.\nCmLabBlockUI, Which case ? TampNbre = 7")});
}

// A dialog on the Preferences window: the main window is covered, its button
// gets no click, activating it beeps (once in 12 ticks) and brings the dialog
// back; afterwards the main window answers clicks again.
void TstBlocageUi::dialogueSurDeuxFenetres()
{
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    QVERIFY(montrer(principale.widget));
    QVERIFY(montrer(prefs.widget));
    // Fixes the clock the code reads, and avancer moves it on. At 13 ticks after opening a beep is
    // due. At 20 ticks only 7 have passed since it, so none. At 33 ticks, 20 have passed, so a
    // second one: hence 1, 1, 2.
    TestSupport::FixedTicks ticks(5000);
    TestSupport::BeepRecorder bips;

    bool couverte = false;
    int clicsPendant = -1;
    QList<int> bipsApresActivation;
    bool activee = true;
    bool dialogueRamene = false;
    // Runs while the box is open. Its findings are stored and checked only after myDialogBox has
    // returned.
    quandBoiteOuverte([&](QMessageBox* boite) {
        couverte = principale.couverte();
        // The label lies over the button, so this click must leave clics at 0.
        principale.cliquer();
        clicsPendant = principale.clics;
        // Ticks after the dialog opened: 13 beeps, 7 later not, 13 after that again.
        for (int pas : {13, 7, 13}) {
            ticks.avancer(pas);
            principale.widget.activateWindow();
            activee &= QTest::qWaitFor(
                [&] { return QApplication::activeWindow() == &principale.widget; }, 2000);
            bipsApresActivation << bips.beeps;
            dialogueRamene =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == boite; }, 2000);
            // Once the dialog fails to come back, the remaining steps would only measure a wrong
            // state.
            if (!dialogueRamene) break;
        }
        // Answering with the first button makes myDialogBox return Action.
        QTest::mouseClick(boite->buttons().value(0), Qt::LeftButton);
    });
    QCOMPARE(
        Fncts::myDialogBox(
            {QStringLiteral("Enregistrer ?"), {}, QStringLiteral("OK"), {}, {}, 0, &prefs.widget}),
        Fncts::ReponseDialogue::Action);

    QVERIFY(couverte);
    QCOMPARE(clicsPendant, 0);
    QVERIFY(activee);
    QVERIFY(dialogueRamene);
    QCOMPARE(bipsApresActivation, (QList<int>{1, 1, 2}));
    QVERIFY(!principale.label()->isVisible());
    // After the box closes, the label is hidden and the click reaches the button again.
    principale.cliquer();
    QCOMPARE(principale.clics, 1);
    // Unblocked: activating it is no longer refused.
    ticks.avancer(100);
    // After unblocking, activation must bring no third beep. The short wait leaves room for a late
    // one to show up.
    principale.widget.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &principale.widget);
    QTest::qWait(20);
    QCOMPARE(bips.beeps, 2);
}

void TstBlocageUi::dialogueSansParent()
{
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    QVERIFY(montrer(principale.widget));
    QVERIFY(montrer(prefs.widget));
    // Starts as true, so a false result also proves the callback ran.
    bool couverte = true;
    Qt::WindowModality modalite = Qt::NonModal;
    quandBoiteOuverte([&](QMessageBox* boite) {
        couverte = principale.label()->isVisible() || prefs.label()->isVisible();
        modalite = boite->windowModality();
        QTest::mouseClick(boite->buttons().value(0), Qt::LeftButton);
    });
    QCOMPARE(
        Fncts::myDialogBox({QStringLiteral("Note"), {}, QStringLiteral("OK"), {}, {}, 0, nullptr}),
        Fncts::ReponseDialogue::Action);
    QVERIFY(!couverte);
    // Without a parent, no window gets covered and the box is application modal.
    QCOMPARE(modalite, Qt::ApplicationModal);
}

// The program may close the dialog's window itself (a logout, say): the box
// goes with it, the answer is 0 and the other windows are freed.
void TstBlocageUi::fenetreDetruitePendantDialogue()
{
    Fenetre principale(QStringLiteral("Principale"));
    // Held by pointer so that the callback can destroy the window while the box is open.
    auto prefs = std::make_unique<Fenetre>(QStringLiteral("Préférences"));
    QVERIFY(montrer(principale.widget));
    QVERIFY(montrer(prefs->widget));
    bool couverte = false;
    quandBoiteOuverte([&](QMessageBox*) {
        couverte = principale.couverte();
        // Destroying the parent window closes the box, and myDialogBox then answers Aucune.
        prefs.reset();
    });
    // The argument is taken while prefs still exists, before the callback resets it.
    QCOMPARE(
        Fncts::myDialogBox(
            {QStringLiteral("Enregistrer ?"), {}, QStringLiteral("OK"), {}, {}, 0, &prefs->widget}),
        Fncts::ReponseDialogue::Aucune);
    QVERIFY(couverte);
    QVERIFY(!principale.label()->isVisible());
    QVERIFY(Fncts::majBlocage(1, nullptr));
}

void TstBlocageUi::fenetresOuvertes_data()
{
    QTest::addColumn<bool>("aProposOuverte");
    QTest::addColumn<QStringList>("alertes");
    // Only the main window is passed as expected. An extra shown window gives one alert that names
    // its title.
    QTest::newRow("main window only") << false << QStringList{};
    QTest::newRow("About open too")
        << true
        << QStringList{QStringLiteral("Error ! Please contact the authors, PrefsCharger, Windows "
                                      "launched before read AffHelpTag !\n • 'À propos'")};
}

void TstBlocageUi::fenetresOuvertes()
{
    QFETCH(bool, aProposOuverte);
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre aPropos(QStringLiteral("À propos"));
    QVERIFY(montrer(principale.widget));
    if (aProposOuverte) QVERIFY(montrer(aPropos.widget));
    Fncts::ctrlFenetrOuv({&principale.widget});
    QTEST(alertes.alertes, "alertes");
}

void TstBlocageUi::auPremierPlan()
{
    // A QMainWindow, because appliAuPplan is expected to activate it even after another window was
    // made active.
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    Fenetre autre(QStringLiteral("Autre"));
    QVERIFY(montrer(principale));
    QVERIFY(montrer(autre.widget));
    autre.widget.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &autre.widget);
    Fncts::appliAuPplan();
    // Polled, because activation reaches the window system asynchronously.
    QTRY_COMPARE(QApplication::activeWindow(), &principale);
}

QTEST_MAIN(TstBlocageUi)
#include "tst_blocage_ui.moc"
