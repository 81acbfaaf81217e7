// The rows of the list that hold a searched text: the folding that sets case
// and accents aside, the rows shown and the list's rows they stand for,
// through sorts, marks and new fills, and the search of a long list on the
// worker, a newer search dropping an older one.
#include "engine/list/filtre_textes.h"
#include "engine/list/liste_filtree.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

const QDateTime Ref(QDate(2027, 2, 10), QTime(12, 0));

// Results in insertion order, the n-th `n` days from Ref.
ResultatsRecherche resultatsDe(const QStringList& textes)
{
    ResultatsRecherche r;
    for (qsizetype i = 0; i < textes.size(); ++i)
        r.ajouter(textes.at(i), Ref.addDays(i), u"#"_qs);
    return r;
}

const QStringList textesDe{u"Élodie Martin 🎂"_qs, u"Marc ELODIE"_qs, u"Œuvre complète"_qs,
                           u"Straße"_qs,          u"Noël"_qs,        u"rien"_qs};

// The texts the rows show, in order.
QStringList Montrees(const ListeFiltree& f)
{
    QStringList s;
    for (int r = 0; r < f.rowCount(); ++r)
        s << f.index(r, ListeEvenements::ColTexte).data().toString();
    return s;
}

QStringList Longs(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << u"Événement n° %1"_qs.arg(i);
    return t;
}

} // namespace

class TstListeFiltree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plier_data();
    void plier();
    void filtrer_data();
    void filtrer();
    void suitLeTri();
    void marqueSurLaBonneLigne();
    void nouvelleListe();
    void longueListe();
};

void TstListeFiltree::plier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("plie");
    QTest::newRow("ascii") << u"Marc ELODIE 12"_qs << u"marc elodie 12"_qs;
    QTest::newRow("accents") << u"Élodie Noël çà ÅNGSTRÖM"_qs << u"elodie noel ca angstrom"_qs;
    QTest::newRow("combining mark") << u"E\u0301lodie"_qs << u"elodie"_qs;
    QTest::newRow("ligatures, sharp s") << u"Œuvre Æther Straße"_qs << u"oeuvre aether strasse"_qs;
    QTest::newRow("other scripts") << u"ΆΛΦΑ Марічка"_qs << u"αλφα марічка"_qs;
    QTest::newRow("symbols kept") << u"🎂 50 ans ★"_qs << u"🎂 50 ans ★"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TstListeFiltree::plier()
{
    QFETCH(QString, texte);
    QFETCH(QString, plie);
    QCOMPARE(PlierTexte(texte), plie);
}

void TstListeFiltree::filtrer_data()
{
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QStringList>("montrees");
    QTest::newRow("nothing searched: every row") << QString() << textesDe;
    QTest::newRow("case and accents set aside")
        << u"elodie"_qs << QStringList{u"Élodie Martin 🎂"_qs, u"Marc ELODIE"_qs};
    QTest::newRow("searched with accents")
        << u"ÉLO"_qs << QStringList{u"Élodie Martin 🎂"_qs, u"Marc ELODIE"_qs};
    QTest::newRow("ligature") << u"oeuvre"_qs << QStringList{u"Œuvre complète"_qs};
    QTest::newRow("sharp s") << u"STRASSE"_qs << QStringList{u"Straße"_qs};
    QTest::newRow("a symbol") << u"🎂"_qs << QStringList{u"Élodie Martin 🎂"_qs};
    QTest::newRow("middle of a word") << u"oe"_qs << QStringList{u"Œuvre complète"_qs, u"Noël"_qs};
    QTest::newRow("none") << u"zz"_qs << QStringList{};
}

void TstListeFiltree::filtrer()
{
    QFETCH(QString, motif);
    QFETCH(QStringList, montrees);
    ListeEvenements liste;
    liste.remplirModele(resultatsDe(textesDe), Ref);
    ListeFiltree filtre(liste);
    QSignalSpy applique(&filtre, &ListeFiltree::filtreApplique);
    filtre.filtrer(motif);
    QCOMPARE(Montrees(filtre), montrees);
    QVERIFY(!filtre.enCours());
    QCOMPARE(filtre.actif(), !motif.isEmpty());
    for (int r = 0; r < filtre.rowCount(); ++r) {
        QCOMPARE(liste.cellule(filtre.ligneListe(r), ListeEvenements::ColTexte), montrees.at(r));
        QCOMPARE(filtre.ligneAffichee(filtre.ligneListe(r)), r);
    }
    QCOMPARE(filtre.ligneListe(filtre.rowCount()), -1);
    // The list keeps every row: the export and the kept events read it.
    QCOMPARE(liste.rowCount(), textesDe.size());
    filtre.filtrer({});
    QCOMPARE(Montrees(filtre), textesDe);
}

void TstListeFiltree::suitLeTri()
{
    ListeEvenements liste;
    liste.remplirModele(resultatsDe(textesDe), Ref);
    ListeFiltree filtre(liste);
    filtre.filtrer(u"o"_qs);
    const QStringList avant = Montrees(filtre);
    QCOMPARE(avant, (QStringList{u"Élodie Martin 🎂"_qs, u"Marc ELODIE"_qs, u"Œuvre complète"_qs,
                                 u"Noël"_qs}));
    const QPersistentModelIndex noel = filtre.index(3, ListeEvenements::ColTexte);
    filtre.sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    // The sort's order sets case aside, not accents: "é" after the plain letters.
    QCOMPARE(Montrees(filtre), (QStringList{u"Œuvre complète"_qs, u"Élodie Martin 🎂"_qs, u"Noël"_qs,
                                            u"Marc ELODIE"_qs}));
    QVERIFY(noel.isValid());
    QCOMPARE(noel.row(), 2);
    QCOMPARE(noel.data().toString(), u"Noël"_qs);
    // A row the next search hides leaves the persistent indexes.
    filtre.filtrer(u"elodie"_qs);
    QVERIFY(!noel.isValid());
}

void TstListeFiltree::marqueSurLaBonneLigne()
{
    ListeEvenements liste;
    liste.remplirModele(resultatsDe(textesDe), Ref);
    ListeFiltree filtre(liste);
    filtre.filtrer(u"noel"_qs);
    QCOMPARE(filtre.rowCount(), 1);
    QSignalSpy change(&filtre, &QAbstractItemModel::dataChanged);
    QVERIFY(liste.basculerGarde(filtre.ligneListe(0)));
    QCOMPARE(liste.cellule(4, ListeEvenements::ColMarque), u"✓"_qs);
    QCOMPARE(liste.cellule(0, ListeEvenements::ColMarque), QString());
    QCOMPARE(change.size(), 1);
    QCOMPARE(change.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(filtre.index(0, ListeEvenements::ColMarque).data().toString(), u"✓"_qs);
    // A mark of a hidden row changes no row shown.
    QVERIFY(liste.basculerGarde(0));
    QCOMPARE(change.size(), 1);
}

void TstListeFiltree::nouvelleListe()
{
    ListeEvenements liste;
    liste.remplirModele(resultatsDe(textesDe), Ref);
    ListeFiltree filtre(liste);
    filtre.filtrer(u"martin"_qs);
    QSignalSpy reinitialise(&filtre, &QAbstractItemModel::modelReset);
    liste.resetListe();
    liste.remplirModele(resultatsDe({u"Paul MARTIN"_qs, u"Anne"_qs, u"martinet"_qs}), Ref);
    QVERIFY(reinitialise.size() >= 1);
    QCOMPARE(Montrees(filtre), (QStringList{u"Paul MARTIN"_qs, u"martinet"_qs}));
}

void TstListeFiltree::longueListe()
{
    const int n = int(ListeFiltree::LongueListe) + 10000;
    ListeEvenements liste;
    liste.remplirModele(resultatsDe(Longs(n)), Ref);
    ListeFiltree filtre(liste);
    QSignalSpy applique(&filtre, &ListeFiltree::filtreApplique);
    // Two searches at once: the older one's answer is dropped.
    filtre.filtrer(u"n° 1"_qs);
    filtre.filtrer(u"N° 2999"_qs);
    QVERIFY(filtre.enCours());
    QCOMPARE(filtre.rowCount(), n); // the rows stay until the answer
    QTRY_COMPARE(applique.size(), 1);
    QVERIFY(!filtre.enCours());
    QCOMPARE(Montrees(filtre), QStringList{u"Événement n° 2999"_qs} + Longs(30000).mid(29990, 10));
    QTest::qWait(50);
    QCOMPARE(applique.size(), 1);
    // A new fill: no row until its search answers.
    liste.resetListe();
    const qsizetype avant = applique.size();
    liste.remplirModele(resultatsDe(Longs(n)), Ref);
    QVERIFY(filtre.enCours());
    QCOMPARE(filtre.rowCount(), 0);
    QTRY_COMPARE(applique.size(), avant + 1);
    QCOMPARE(filtre.rowCount(), 11);
    // The model goes while a search is under way.
    auto autre = std::make_unique<ListeFiltree>(liste);
    autre->filtrer(u"n°"_qs);
    autre.reset();
}

QTEST_GUILESS_MAIN(TstListeFiltree)
#include "tst_liste_filtree.moc"
