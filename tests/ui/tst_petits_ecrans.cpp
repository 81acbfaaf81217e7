// The main window, the Preferences and About on small screens at a large
// scale: each fits the free area of the screen, frame included; and the
// tooltips, of a reading width on a wide screen (Qt wraps a plain one only
// past the screen's width). Each screen is a run of this program of its own
// (the scale is read once, at start-up) on a virtual screen of that size.
#include "about/win_infos.h"
#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/gui/sons.h"
#include "prefs/fonts/tables_polices.h"
#include "prefs/window/win_prefs.h"
#include "tests/ui/fenetre_test.h"

#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QToolTip>

namespace
{

// Name of the environment variable that switches a run into the child role: main only checks that
// it is set, and the parent sets it to "1" before it relaunches this same program.
constexpr char VariableEnfant[] = "QUORISEL_TEST_ECRAN";

// Builds the failure text for a window that overflows: its object name, the frame's position and
// size, then the available width and height of its screen. For example, "X at 0,0 700×650 on
// 1366×732" shows a frame 650 high on a free area 732 high.
QString cadre(const QWidget& w)
{
    const QRect r = w.frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4×%5 on %6×%7")
        .arg(w.objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(w.screen()->availableGeometry().width())
        .arg(w.screen()->availableGeometry().height());
}

} // namespace

// The run on one screen.
class TstEcran : public TestFenetre
{
    Q_OBJECT

private Q_SLOTS:
    // Runs in the child only: the main window, then the Preferences, then About, each opened in
    // turn on the same home and checked against the same free area.
    void fenetresDansLEcran();
    // Rows of the tooltip check: a control's object name and the fewest lines its tooltip must
    // span.
    void infobulles_data();
    void infobulles();
};

void TstEcran::fenetresDansLEcran()
{
    // Settings with a last launch on Hier. The default bounds are what must fit the small screens
    // here.
    Maison maison(prefsDeTest(Hier)); // the default bounds: 700 × 640
    // Stubs for the login items and the daily timer, set before the window opens so that whatever
    // it asks of them at opening gets these fixed answers. Both are reset with empty functions at
    // the end of this test.
    LoginItems::setExecuteur([](const QString&, QStringView) { return u"-1"_qs; });
    // The stub writes "offline" into the output and returns 1.
    MinuteurQuotidien::setSystemctl([](const QStringList&, QString& sortie) {
        sortie = u"offline"_qs;
        return 1;
    });
    FenetreEnTest l;
    lancerEtAttendre(l);
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    const QRect dispo = l.w->screen()->availableGeometry();
    // Retried rather than checked once, because the frame can still move or change size after the
    // first exposure. On failure, cadre() names the frame and the free area.
    QTRY_VERIFY2(dispo.contains(l.w->frameGeometry()), qPrintable(cadre(*l.w)));

    Reglages reglages;
    // Font tables built from an empty name, as the Preferences window needs them as an argument.
    Fncts::TablesPolices polices = Fncts::tablesPolicesDe(QString());
    Fncts::creerTabFonts(polices, QString(), 0);
    Fncts::Sons sons;
    // The Preferences window is parented to the main window and gets the list's font.
    WinPrefs prefs(reglages, polices, sons, l.w.get(), l.liste()->font(), {});
    prefs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prefs));
    QVERIFY2(dispo.contains(prefs.frameGeometry()), qPrintable(cadre(prefs)));
    // Closed through its cancel button before About opens, so that only one of the two windows is
    // open at a time.
    prefs.findChild<QPushButton*>(u"PushButtAnnuler"_qs)->click();

    WinInfos infos(reglages, l.bureau.ouvreur(), l.w.get());
    infos.show();
    QVERIFY(QTest::qWaitForWindowExposed(&infos));
    QVERIFY2(dispo.contains(infos.frameGeometry()), qPrintable(cadre(infos)));
    // About is closed through its own method before the stubs are reset.
    infos.fermeFentr();
    // Empty functions undo the two stubs, so later code does not get their fixed answers.
    LoginItems::setExecuteur({});
    MinuteurQuotidien::setSystemctl({});
}

// Each row names a control and the fewest lines its tooltip must show, which checks that its line
// breaks are kept.
void TstEcran::infobulles_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("lignes"); // at least
    QTest::newRow("groupe du fichier") << "GroupBoxFichier" << 2;
    QTest::newRow("exporter") << "PushButtExpList" << 3;
    QTest::newRow("@") << "PushButtEnvEmail" << 2;
    QTest::newRow("période") << "StaticTextEvDuAu" << 1;
}

// A tooltip keeps its line breaks and wraps at a reading width, some 80
// characters, whatever the screen's width.
void TstEcran::infobulles()
{
    QFETCH(QString, controle);
    QFETCH(int, lignes);
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    // The tooltip is shown at 4,4 inside the control, in global coordinates.
    QWidget* w = l.c<QWidget>(qPrintable(controle));
    QToolTip::showText(w->mapToGlobal(QPoint(4, 4)), w->toolTip(), w);
    QLabel* bulle = nullptr;
    // Looks for the visible tooltip label among the top-level widgets by its class name. It is
    // retried because the label appears only once events have been processed.
    QTRY_VERIFY((bulle = qobject_cast<QLabel*>([] {
                     for (QWidget* t : QApplication::topLevelWidgets())
                         if (t->inherits("QTipLabel") && t->isVisible()) return t;
                     return static_cast<QWidget*>(nullptr);
                 }())) != nullptr);
    const QFontMetrics fm = bulle->fontMetrics();
    // The reading width: 80 average characters, both margins, and 24 pixels of slack. For example,
    // an average width of 7 and a margin of 4 give 560 + 8 + 24 = 592 pixels at most, whatever the
    // screen's width.
    const int lecture = 80 * fm.averageCharWidth() + 2 * bulle->margin() + 24;
    QVERIFY2(bulle->width() <= lecture,
             qPrintable(QStringLiteral("%1 > %2").arg(bulle->width()).arg(lecture)));
    // A height of at least lignes × line height proves that the text kept or gained that many
    // lines.
    QVERIFY2(bulle->height() >= lignes * fm.height(), qPrintable(QString::number(bulle->height())));
    QToolTip::hideText();
}

// The parent run: each data row starts one child process on a virtual screen and reads its verdict
// from the child's output.
class TstPetitsEcrans : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ecrans_data();
    void ecrans();
};

void TstPetitsEcrans::ecrans_data()
{
    // Sizes are the screens less their panels: 768 − 36 gives a free height of 732 at 125 %.
    QTest::addColumn<QSize>("pixels"); // the screen less its panels, in device pixels
    QTest::addColumn<QString>("echelle");
    QTest::newRow("1366×768 à 125 %") << QSize(1366, 768 - 36) << u"1.25"_qs;
    QTest::newRow("1400×900 à 150 %") << QSize(1400, 900 - 36) << u"1.5"_qs;
    QTest::newRow("1920×1080 à 200 %") << QSize(1920, 1080 - 56) << u"2"_qs;
    // The smallest screen admitted, 660×460 at scale 1.
    QTest::newRow("le plus petit admis") << QSize(660, 460) << u"1"_qs;
    QTest::newRow("1920×1080 à 100 %") << QSize(1920, 1080 - 36) << u"1"_qs;
}

void TstPetitsEcrans::ecrans()
{
    QFETCH(QSize, pixels);
    QFETCH(QString, echelle);
    // Configuration file of the offscreen platform, describing one screen of the row's size at
    // 0,0. It is closed before the child starts so the child can read it, and it is removed when
    // it goes out of scope.
    QTemporaryFile config;
    QVERIFY(config.open());
    config.write(
        QStringLiteral(
            R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": %1, "height": %2}]})")
            .arg(pixels.width())
            .arg(pixels.height())
            .toUtf8());
    config.close();
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(VariableEnfant), u"1"_qs);
    // The child runs on the offscreen platform with that screen, and with the scale factor of the
    // row, which is read once at its start-up.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen:configfile="_qs + config.fileName());
    env.insert(u"QT_SCALE_FACTOR"_qs, echelle);
    enfant.setProcessEnvironment(env);
    // Merged channels, so that the child's test log and its errors reach the failure message in a
    // single stream.
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    // Relaunches this very executable with no arguments. The variable set above makes its main run
    // TstEcran.
    enfant.start(QCoreApplication::applicationFilePath(), {});
    // Waits up to 100 seconds for the child to end.
    QVERIFY(enfant.waitForFinished(100000));
    const QByteArray sortie = enfant.readAll();
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
             sortie.constData());
    // A zero exit code alone does not show that the tests ran, so the log must also hold the PASS
    // lines of the window check and of the first tooltip row.
    QVERIFY2(sortie.contains("PASS   : TstEcran::fenetresDansLEcran()") &&
                 sortie.contains("PASS   : TstEcran::infobulles(groupe du fichier)"),
             sortie.constData());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The same binary plays both roles: the child when the variable is set, the parent otherwise.
    if (qEnvironmentVariableIsSet(VariableEnfant)) {
        TstEcran ecran;
        return QTest::qExec(&ecran, argc, argv);
    }
    TstPetitsEcrans test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_petits_ecrans.moc"
