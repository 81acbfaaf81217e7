// The blocking of the program's other windows around a dialog, and the small
// window checks, on real windows offscreen.
#include "tests/support/boite_ouverte.h"
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/dialogues_gui.h"
#include "tests/support/test_support.h"

#include <QGroupBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using TestSupport::QuandBoiteOuverte;

namespace
{

// A window of the program: a button to click, and its blocking label.
struct Fenetre {
    explicit Fenetre(const QString& titre, bool label = true)
    {
        widget.setWindowTitle(titre);
        widget.resize(300, 200);
        auto* disposition = new QVBoxLayout(&widget);
        bouton = new QPushButton(QStringLiteral("Bouton"), &widget);
        disposition->addWidget(bouton);
        QObject::connect(bouton, &QPushButton::clicked, [this] { ++clics; });
        if (label) Fncts::LabBlockUI_Opening(&widget);
    }
    QLabel* label() const { return widget.findChild<QLabel*>(QStringLiteral("LabBlockUI1")); }
    bool couverte() const { return label() && label()->isVisible() && label()->geometry() == widget.rect(); }
    // A click as the window system delivers it: on whatever lies on top at that point.
    void cliquer() const
    {
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, bouton->geometry().center());
    }

    QWidget widget;
    QPushButton* bouton = nullptr;
    int clics = 0;
};

bool Montrer(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

} // namespace

class TestBlocageUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fncts::InstallerDialoguesGui(); }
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

void TestBlocageUi::labelAOuverture()
{
    TestSupport::AlertRecorder alertes;
    Fenetre f(QStringLiteral("Principale"));
    Fncts::LabBlockUI_Opening(&f.widget); // a second opening adds nothing
    QVERIFY(Montrer(f.widget));
    const QList<QLabel*> labels = f.widget.findChildren<QLabel*>(QStringLiteral("LabBlockUI1"));
    QCOMPARE(labels.size(), 1);
    QLabel* label = labels.first();
    QVERIFY(!label->isVisible());
    QCOMPARE(label->geometry(), QRect(0, 0, 16, 16));
    QCOMPARE(label->parentWidget(), &f.widget);
    // The last child widget: drawn, and clicked, above every other control.
    QWidget* dernier = nullptr;
    for (QObject* enfant : f.widget.children()) {
        if (auto* w = qobject_cast<QWidget*>(enfant)) dernier = w;
    }
    QCOMPARE(dernier, label);
    QVERIFY(alertes.alertes.isEmpty());

    // A stray second label is the program's own fault.
    (new QLabel(&f.widget))->setObjectName(QStringLiteral("LabBlockUI1"));
    Fncts::LabBlockUI_Opening(&f.widget);
    QCOMPARE(alertes.alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(2) is not Nil")});
}

// A label set up inside a group box would cover only the box.
void TestBlocageUi::labelMalPlace()
{
    TestSupport::AlertRecorder alertes;
    QWidget fenetre;
    auto* boite = new QGroupBox(&fenetre);
    auto* label = new QLabel(boite);
    Fncts::CmLabBlockUI(0, &fenetre, label);
    QCOMPARE(alertes.alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\nLabBlockUI, LabBlockUI(0).Parent is not Nil")});
    QCOMPARE(label->objectName(), QStringLiteral("LabBlockUI1"));
}

void TestBlocageUi::blocageSansFenetre_data()
{
    QTest::addColumn<bool>("avecFenetre");
    QTest::newRow("none") << false;
    QTest::newRow("hidden") << true;
}

void TestBlocageUi::blocageSansFenetre()
{
    QFETCH(bool, avecFenetre);
    Fenetre autre(QStringLiteral("Autre"));
    QVERIFY(Montrer(autre.widget));
    Fenetre cachee(QStringLiteral("Cachée"));
    QVERIFY(!Fncts::CtrlDsFenetrDiag(avecFenetre ? &cachee.widget : nullptr, true));
    QVERIFY(!autre.label()->isVisible());
    QVERIFY(Fncts::CmLabBlockUI(1, nullptr));
}

void TestBlocageUi::blocageEtDeblocage()
{
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    Fenetre fermee(QStringLiteral("Fermée"));
    QVERIFY(Montrer(principale.widget));
    QVERIFY(Montrer(prefs.widget));

    QVERIFY(Fncts::CtrlDsFenetrDiag(prefs.bouton, true)); // any control stands for its window
    QVERIFY(principale.couverte());
    QVERIFY(!prefs.label()->isVisible());
    QVERIFY(!fermee.label()->isVisible());
    // The label follows its window's size.
    principale.widget.resize(420, 260);
    QVERIFY(principale.couverte());

    QVERIFY(!Fncts::CtrlDsFenetrDiag(&prefs.widget, false));
    QVERIFY(!principale.label()->isVisible());
    QCOMPARE(principale.label()->size(), QSize(16, 16));
    QVERIFY(Fncts::CmLabBlockUI(1, nullptr));
    QVERIFY(alertes.alertes.isEmpty());
}

// A message over a modal window that the main window owns (a link of the
// About window that cannot be opened): the main window is covered by its own
// label, without counting the child window's.
void TestBlocageUi::dialogueSurUneFenetreEnfant()
{
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    QVERIFY(Montrer(principale.widget));
    QDialog infos(&principale.widget);
    Fncts::LabBlockUI_Opening(&infos);
    QVERIFY(Montrer(infos));
    QVERIFY(Fncts::CtrlDsFenetrDiag(&infos, true));
    QVERIFY(principale.couverte());
    QVERIFY(!Fncts::CtrlDsFenetrDiag(&infos, false));
    QVERIFY2(alertes.alertes.isEmpty(), qPrintable(alertes.alertes.join(u'\n')));
}

void TestBlocageUi::fenetreSansLabel_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<QString>("alerte");
    QTest::newRow("none") << 0 << "CtrlDsFenetrDiag, there is not 'LabBlockUI' in window 'Témoin'";
    QTest::newRow("two") << 2 << "CtrlDsFenetrDiag, there is more than one 'LabBlockUI' in window 'Témoin'";
}

void TestBlocageUi::fenetreSansLabel()
{
    QFETCH(int, labels);
    QFETCH(QString, alerte);
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre temoin(QStringLiteral("Témoin"), labels > 0);
    for (int i = 1; i < labels; ++i)
        (new QLabel(&temoin.widget))->setObjectName(QStringLiteral("LabBlockUI1"));
    QVERIFY(Montrer(principale.widget));
    QVERIFY(Montrer(temoin.widget));
    QVERIFY(Fncts::CtrlDsFenetrDiag(&principale.widget, true));
    Fncts::CtrlDsFenetrDiag(&principale.widget, false);
    QCOMPARE(alertes.alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\n") + alerte});
}

void TestBlocageUi::modeInconnu()
{
    TestSupport::AlertRecorder alertes;
    QVERIFY(Fncts::CmLabBlockUI(7, nullptr));
    QCOMPARE(alertes.alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\nCmLabBlockUI, Which case ? TampNbre = 7")});
}

// A dialog on the Preferences window: the main window is covered, its button
// gets no click, activating it beeps (once in 12 ticks) and brings the dialog
// back; afterwards the main window answers clicks again.
void TestBlocageUi::dialogueSurDeuxFenetres()
{
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    QVERIFY(Montrer(principale.widget));
    QVERIFY(Montrer(prefs.widget));
    TestSupport::FixedTicks ticks(5000);
    TestSupport::BeepRecorder bips;

    bool couverte = false;
    int clicsPendant = -1;
    QList<int> bipsApresActivation;
    bool activee = true;
    bool dialogueRamene = false;
    QuandBoiteOuverte([&](QMessageBox* boite) {
        couverte = principale.couverte();
        principale.cliquer();
        clicsPendant = principale.clics;
        // Ticks after the dialog opened: 13 beeps, 7 later not, 13 after that again.
        for (int pas : {13, 7, 13}) {
            ticks.avancer(pas);
            principale.widget.activateWindow();
            activee &= QTest::qWaitFor([&] { return QApplication::activeWindow() == &principale.widget; }, 2000);
            bipsApresActivation << bips.beeps;
            dialogueRamene = QTest::qWaitFor([&] { return QApplication::activeWindow() == boite; }, 2000);
            if (!dialogueRamene) break;
        }
        QTest::mouseClick(boite->buttons().value(0), Qt::LeftButton);
    });
    QCOMPARE(Fncts::MyDialogBox({QStringLiteral("Enregistrer ?"), {}, QStringLiteral("OK"), {}, {}, 0, &prefs.widget}), Fncts::ReponseDialogue::Action);

    QVERIFY(couverte);
    QCOMPARE(clicsPendant, 0);
    QVERIFY(activee);
    QVERIFY(dialogueRamene);
    QCOMPARE(bipsApresActivation, (QList<int>{1, 1, 2}));
    QVERIFY(!principale.label()->isVisible());
    principale.cliquer();
    QCOMPARE(principale.clics, 1);
    // Unblocked: activating it is no longer refused.
    ticks.avancer(100);
    principale.widget.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &principale.widget);
    QTest::qWait(20);
    QCOMPARE(bips.beeps, 2);
}

void TestBlocageUi::dialogueSansParent()
{
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre prefs(QStringLiteral("Préférences"));
    QVERIFY(Montrer(principale.widget));
    QVERIFY(Montrer(prefs.widget));
    bool couverte = true;
    Qt::WindowModality modalite = Qt::NonModal;
    QuandBoiteOuverte([&](QMessageBox* boite) {
        couverte = principale.label()->isVisible() || prefs.label()->isVisible();
        modalite = boite->windowModality();
        QTest::mouseClick(boite->buttons().value(0), Qt::LeftButton);
    });
    QCOMPARE(Fncts::MyDialogBox({QStringLiteral("Note"), {}, QStringLiteral("OK"), {}, {}, 0, nullptr}), Fncts::ReponseDialogue::Action);
    QVERIFY(!couverte);
    QCOMPARE(modalite, Qt::ApplicationModal);
}

// The program may close the dialog's window itself (a logout, say): the box
// goes with it, the answer is 0 and the other windows are freed.
void TestBlocageUi::fenetreDetruitePendantDialogue()
{
    Fenetre principale(QStringLiteral("Principale"));
    auto prefs = std::make_unique<Fenetre>(QStringLiteral("Préférences"));
    QVERIFY(Montrer(principale.widget));
    QVERIFY(Montrer(prefs->widget));
    bool couverte = false;
    QuandBoiteOuverte([&](QMessageBox*) {
        couverte = principale.couverte();
        prefs.reset();
    });
    QCOMPARE(Fncts::MyDialogBox({QStringLiteral("Enregistrer ?"), {}, QStringLiteral("OK"), {}, {}, 0, &prefs->widget}), Fncts::ReponseDialogue::Aucune);
    QVERIFY(couverte);
    QVERIFY(!principale.label()->isVisible());
    QVERIFY(Fncts::CmLabBlockUI(1, nullptr));
}

void TestBlocageUi::fenetresOuvertes_data()
{
    QTest::addColumn<bool>("aProposOuverte");
    QTest::addColumn<QStringList>("alertes");
    QTest::newRow("main window only") << false << QStringList{};
    QTest::newRow("About open too") << true << QStringList{QStringLiteral(
        "Error ! Please contact the authors, PrefsCharger, Windows launched before read AffHelpTag !\n • 'À propos'")};
}

void TestBlocageUi::fenetresOuvertes()
{
    QFETCH(bool, aProposOuverte);
    TestSupport::AlertRecorder alertes;
    Fenetre principale(QStringLiteral("Principale"));
    Fenetre aPropos(QStringLiteral("À propos"));
    QVERIFY(Montrer(principale.widget));
    if (aProposOuverte) QVERIFY(Montrer(aPropos.widget));
    Fncts::CtrlFenetrOuv({&principale.widget});
    QTEST(alertes.alertes, "alertes");
}

void TestBlocageUi::auPremierPlan()
{
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    Fenetre autre(QStringLiteral("Autre"));
    QVERIFY(Montrer(principale));
    QVERIFY(Montrer(autre.widget));
    autre.widget.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &autre.widget);
    Fncts::AppliAuPplan();
    QTRY_COMPARE(QApplication::activeWindow(), &principale);
}

QTEST_MAIN(TestBlocageUi)
#include "tst_blocage_ui.moc"
