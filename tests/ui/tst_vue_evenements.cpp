// The list control over a long list: what it shows while a sort on the text
// waits for the texts' order, computed in the background.
#include "engine/list/liste_evenements.h"
#include "tests/support/retenue_rangs.h"
#include "ui/main_window/vue_evenements.h"

#include <QHeaderView>
#include <QtTest>

class TstVueEvenements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void curseurPendantLeTri();
};

namespace
{

const QDateTime Reference(QDate(2026, 12, 13), QTime(12, 0));

// 40,000 rows: their texts are ordered on another thread after the fill.
void remplirModele(ListeEvenements& liste)
{
    ResultatsRecherche r;
    for (int i = 0; i < 40000; ++i)
        r.ajouter(QStringLiteral("Texte %1").arg((i * 7919) % 40000),
                  Reference.addDays(i % 61 - 30), QStringLiteral("#"));
    liste.resetListe();
    liste.remplirModele(r, Reference);
}

void cliquerEntete(VueEvenements& vue, int colonne)
{
    QHeaderView* entete = vue.horizontalHeader();
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                      QPoint(entete->sectionViewportPosition(colonne) + 5, entete->height() / 2));
}

bool occupe(const VueEvenements& vue)
{
    return vue.viewport()->testAttribute(Qt::WA_SetCursor) &&
           vue.viewport()->cursor().shape() == Qt::BusyCursor;
}

} // namespace

void TstVueEvenements::curseurPendantLeTri()
{
    ListeEvenements liste;
    VueEvenements vue(liste);
    vue.resize(600, 400);
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));

    // The sort waits, then places the rows: busy meanwhile, then as before.
    // The texts' order is held back: a sort done at once on the window's
    // thread would not wait.
    auto retenue = std::make_unique<RetenueRangs>();
    remplirModele(liste);
    cliquerEntete(vue, ListeEvenements::ColTexte);
    QVERIFY(liste.triEnAttente());
    QVERIFY(occupe(vue));
    retenue->liberer();
    QTRY_VERIFY(!liste.triEnAttente());
    QVERIFY(!occupe(vue));
    QCOMPARE(liste.cellule(0, ListeEvenements::ColTexte), QStringLiteral("Texte 0"));

    // The list a run filled, taken as the window takes it, voids the waiting
    // sort, and the busy cursor with it.
    retenue.reset(); // the seam as it was, before it is held again
    retenue = std::make_unique<RetenueRangs>();
    remplirModele(liste);
    cliquerEntete(vue, ListeEvenements::ColTexte);
    QVERIFY(liste.triEnAttente());
    QVERIFY(occupe(vue));
    ListeEvenements duRun;
    remplirModele(duRun);
    duRun.sort(liste.sortColumn(), liste.sortOrder());
    liste.reprendre(duRun);
    QVERIFY(!liste.triEnAttente());
    QVERIFY(!occupe(vue));
}

QTEST_MAIN(TstVueEvenements)
#include "tst_vue_evenements.moc"
