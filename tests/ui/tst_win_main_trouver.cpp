// The search field above the list: typing filters the rows, case and accents
// set aside, a label counts them; Ctrl+F comes to it, Escape empties it and
// goes back to the list; the keys, the right-click menu and the copy act on
// the row shown, whatever rows the search hides.
#include "common/fncts_text.h"
#include "engine/list/liste_filtree.h"
#include "l10n/localisation.h"
#include "tests/support/taper.h"
#include "tests/ui/fenetre_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace
{

// The texts of the rows shown, in order.
QStringList Montrees(const FenetreEnTest& l)
{
    QStringList s;
    const QAbstractItemModel* m = l.liste()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        s << m->index(r, ListeEvenements::ColTexte).data().toString();
    return s;
}

QString Compte(int n)
{
    if (n == 0) return Localisation::Txt_RechercheAucune();
    if (n == 1) return Localisation::Txt_RechercheUne();
    return Fncts::avecValeurs(Localisation::Txt_RechercheN(), {QString::number(n)});
}

} // namespace

class TstWinMainTrouver : public TestFenetre
{
    Q_OBJECT

private Q_SLOTS:
    void filtrer_data();
    void filtrer();
    void clavier();
    void agitSurLaLigneMontree_data();
    void agitSurLaLigneMontree();
    void nouvelleRecherche();
};

void TstWinMainTrouver::filtrer_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("debuts"); // a part of each row shown, in order
    QTest::newRow("accents set aside") << u"cafe"_qs << QStringList{u"12/02 Café"_qs};
    QTest::newRow("case set aside") << u"DUPONT"_qs << QStringList{u"Anne Dupont"_qs};
    QTest::newRow("typed with an accent") << u"thé"_qs << QStringList{u"08/02 Thé"_qs};
    QTest::newRow("two rows") << u"37"_qs << QStringList{u"Saint-Valentin"_qs, u"Anne Dupont"_qs};
    QTest::newRow("none") << u"xyz"_qs << QStringList{};
}

void TstWinMainTrouver::filtrer()
{
    QFETCH(QString, tape);
    QFETCH(QStringList, debuts);
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    const int toutes = l.w->liste().rowCount();
    QVERIFY(toutes >= 4);
    auto* champ = l.c<QLineEdit>("ChampRecherche");
    auto* compte = l.c<QLabel>("TexteCorrespondances");
    QCOMPARE(compte->text(), QString());
    TestSupport::taper(champ, tape);
    const QStringList montrees = Montrees(l);
    QCOMPARE(montrees.size(), debuts.size());
    for (qsizetype i = 0; i < debuts.size(); ++i)
        QVERIFY2(QString(montrees.at(i)).replace(QChar(0x00A0), u' ').contains(debuts.at(i)),
                 qPrintable(montrees.at(i)));
    QCOMPARE(compte->text(), Compte(int(debuts.size())));
    // The list keeps every row; an empty result says why it is empty.
    QCOMPARE(l.w->liste().rowCount(), toutes);
    QCOMPARE(l.liste()->messageVide(),
             debuts.isEmpty() ? Fncts::avecValeurs(Localisation::Txt_RechercheVide(), {tape})
                              : QString());
    // The first row shown is the selected one.
    if (!debuts.isEmpty()) QCOMPARE(l.liste()->currentIndex().row(), 0);
    champ->clear();
    QCOMPARE(Montrees(l).size(), toutes);
    QCOMPARE(compte->text(), QString());
    QCOMPARE(l.liste()->messageVide(), QString());
}

void TstWinMainTrouver::clavier()
{
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    l.w->show();
    QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
    auto* champ = l.c<QLineEdit>("ChampRecherche");
    l.selectionner(0);
    QTest::keyClick(l.liste(), Qt::Key_F, Qt::ControlModifier);
    relacher(l.liste());
    QTRY_VERIFY(champ->hasFocus());
    QTest::keyClicks(champ, u"caf"_qs);
    QCOMPARE(Montrees(l).size(), 1);
    // Return goes to the rows found; it does not reach the window's Quitter.
    QTest::keyClick(champ, Qt::Key_Return);
    QTRY_VERIFY(l.liste()->hasFocus());
    QCOMPARE(l.appels, QStringList());
    QCOMPARE(champ->text(), u"caf"_qs);
    // Ctrl+F again selects what was typed: a new search replaces it.
    QTest::keyClick(l.liste(), Qt::Key_F, Qt::ControlModifier);
    relacher(l.liste());
    QTRY_VERIFY(champ->hasFocus());
    QCOMPARE(champ->selectedText(), u"caf"_qs);
    // Escape empties the field and gives the list back, every row shown.
    QTest::keyClick(champ, Qt::Key_Escape);
    QCOMPARE(champ->text(), QString());
    QCOMPARE(Montrees(l).size(), l.w->liste().rowCount());
    QTRY_VERIFY(l.liste()->hasFocus());
    QCOMPARE(l.w->phase(), WinMain::Phase::Repos);
}

void TstWinMainTrouver::agitSurLaLigneMontree_data()
{
    QTest::addColumn<int>("geste"); // 0: Space, 1: Left, 2: double-click, 3: Ctrl+C
    QTest::newRow("Space") << 0;
    QTest::newRow("Left") << 1;
    QTest::newRow("double-click") << 2;
    QTest::newRow("copy") << 3;
}

void TstWinMainTrouver::agitSurLaLigneMontree()
{
    // The one row shown is the list's last: the gesture acts on it, not on
    // the list's first row.
    QFETCH(int, geste);
    Maison maison(prefsDeTest(Hier));
    TestSupport::BeepRecorder beeps;
    FenetreEnTest l;
    lancerEtAttendre(l);
    l.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
    int anne = -1;
    for (int r = 0; r < l.w->liste().rowCount(); ++r)
        if (l.w->liste().cellule(r, ListeEvenements::ColTexte).contains(u"Anne"_qs)) anne = r;
    QVERIFY(anne > 0);
    QTest::keyClicks(l.c<QLineEdit>("ChampRecherche"), u"DUPONT"_qs);
    QCOMPARE(Montrees(l).size(), 1);
    l.liste()->setFocus();
    QGuiApplication::clipboard()->clear();
    switch (geste) {
    case 0:
        QTest::keyClick(l.liste(), Qt::Key_Space);
        break;
    case 1:
        QTest::keyClick(l.liste(), Qt::Key_Left);
        break;
    case 2:
        QTest::mouseDClick(l.liste()->viewport(), Qt::LeftButton, {},
                           l.liste()->visualRect(l.liste()->model()->index(0, 2)).center());
        break;
    default:
        QTest::keyClick(l.liste(), Qt::Key_C, Qt::ControlModifier);
        relacher(l.liste());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 l.w->liste().cellule(anne, ListeEvenements::ColTexte));
        QCOMPARE(beeps.beeps, 0);
        return;
    }
    QCOMPARE(beeps.beeps, 0);
    for (int r = 0; r < l.w->liste().rowCount(); ++r)
        QCOMPARE(l.w->liste().estGarde(r), r == anne);
    QCOMPARE(l.liste()->model()->index(0, ListeEvenements::ColMarque).data().toString(), u"✓"_qs);
}

void TstWinMainTrouver::nouvelleRecherche()
{
    // The search stays over a new run's rows.
    Maison maison(prefsDeTest(Hier));
    FenetreEnTest l;
    lancerEtAttendre(l);
    QTest::keyClicks(l.c<QLineEdit>("ChampRecherche"), u"anne"_qs);
    QCOMPARE(Montrees(l).size(), 1);
    maison.ecrire(".local/share/contacts/c.vcf",
                  Carte("uid-c", "Annecy;Léa", "BDAY:1990-02-11\r\n"));
    QTest::mouseClick(l.c<QPushButton>("PushButtRefaire"), Qt::LeftButton);
    QVERIFY(l.attendreFin());
    QCOMPARE(Montrees(l).size(), 2);
    QCOMPARE(l.c<QLabel>("TexteCorrespondances")->text(), Compte(2));
    QCOMPARE(l.liste()->currentIndex().row(), 0);
}

QTEST_MAIN(TstWinMainTrouver)
#include "tst_win_main_trouver.moc"
