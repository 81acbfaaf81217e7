// The reminder's leads: a row is announced on each lead's day before it and
// on no day between; the rows already announced today are left out, and
// every row announced is named for the memory of the day.
#include "engine/outputs/rappel.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace OutilsMoteur;

namespace
{

const QDate Aujourdhui(2027, 2, 10);

// One event of the file on each of the next `jours` days, "J+n" for the n-th.
struct UnParJour {
    explicit UnParJour(int jours)
    {
        QStringList lignes;
        for (int n = 0; n <= jours; ++n)
            lignes.append(Aujourdhui.addDays(n).toString(u"dd/MM") + u" J+"_qs +
                          QString::number(n));
        liste.resetListe();
        liste.remplirModele(executer(Fenetre(Aujourdhui, 0, jours), lignes),
                            QDateTime(Aujourdhui, QTime(8, 30)));
    }
    ListeEvenements liste;
};

// The days ahead of the rows announced, from the body's "J+n".
QList<int> JoursAnnonces(const Rappel& r)
{
    QList<int> jours;
    for (const QString& ligne : r.corps.split(u'\n', Qt::SkipEmptyParts))
        jours.append(ligne.mid(ligne.lastIndexOf(u"J+"_qs) + 2).toInt());
    return jours;
}

} // namespace

class TstRappelAvances : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void avances_data();
    void avances();
    void dejaAnnonces();
    void clesStables();
};

void TstRappelAvances::avances_data()
{
    QTest::addColumn<QList<int>>("avances");
    QTest::addColumn<QList<int>>("annonces"); // the days ahead announced, in the list's order
    QTest::newRow("14, 7, 1, 0") << QList<int>{14, 7, 1, 0} << QList<int>{0, 1, 7, 14};
    QTest::newRow("par défaut : aujourd'hui et demain")
        << ChoixRappel{}.avances << QList<int>{0, 1};
    QTest::newRow("seulement la veille") << QList<int>{1} << QList<int>{1};
    QTest::newRow("au-delà de la liste") << QList<int>{30, 2} << QList<int>{2};
    QTest::newRow("l'ancienne avance unique 3") << QList<int>{3, 2, 1, 0} << QList<int>{0, 1, 2, 3};
}

void TstRappelAvances::avances()
{
    QFETCH(QList<int>, avances);
    QFETCH(QList<int>, annonces);
    const UnParJour jours(15);
    const ListeEvenements& liste = jours.liste;
    QCOMPARE(liste.rowCount(), 16);
    ChoixRappel choix;
    choix.avances = avances;
    const Rappel r = rappelDe(liste, choix);
    QCOMPARE(JoursAnnonces(r), annonces);
    QCOMPARE(r.nombre, annonces.size());
    QCOMPARE(r.cles.size(), annonces.size());
    for (qint64 delai = -1; delai <= 16; ++delai)
        QCOMPARE(Annoncee(avances, delai), avances.contains(int(delai)));
}

void TstRappelAvances::dejaAnnonces()
{
    // The rows announced once are left out of the next reminder of the day;
    // the others still come.
    const UnParJour jours(15);
    const ListeEvenements& liste = jours.liste;
    ChoixRappel choix;
    choix.avances = {14, 7, 1, 0};
    const Rappel premier = rappelDe(liste, choix);
    QCOMPARE(premier.cles.size(), 4);
    choix.dejaAnnonces = {premier.cles[0], premier.cles[2]};
    const Rappel second = rappelDe(liste, choix);
    QCOMPARE(JoursAnnonces(second), (QList<int>{1, 14}));
    QCOMPARE(second.cles, (QStringList{premier.cles[1], premier.cles[3]}));
    choix.dejaAnnonces = QSet<QString>(premier.cles.cbegin(), premier.cles.cend());
    QCOMPARE(rappelDe(liste, choix).nombre, 0);
}

void TstRappelAvances::clesStables()
{
    // A row is the same row in the next run of the day; another date or
    // another text is another row. Every row due is named, beyond the
    // lines the body shows.
    const Rappel a = rappelDe(UnParJour(40).liste, 40);
    const Rappel b = rappelDe(UnParJour(40).liste, 40);
    QCOMPARE(a.nombre, 41);
    QCOMPARE(a.cles.size(), 41);
    QCOMPARE(a.cles, b.cles);
    QCOMPARE(QSet<QString>(a.cles.cbegin(), a.cles.cend()).size(), 41);
    for (const QString& cle : a.cles)
        QVERIFY2(!cle.contains(u"J+"_qs) && cle.size() == 24, qPrintable(cle));
}

QTEST_GUILESS_MAIN(TstRappelAvances)
#include "tst_rappel_avances.moc"
