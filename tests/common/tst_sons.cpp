// The sound effects: PlayT's rate limit on a pinned tick counter, the
// effects' files, and a device that reports playing forever.
#include "common/gui/effet_son.h"
#include "common/gui/sons.h"
#include "common/ressources.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstSons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limite_data();
    void limite();
    void dureeWav_data();
    void dureeWav();
    void effetSansFin();
    void playTNAttendPas();
};

namespace
{
// Each test starts far after the last one, on a fresh tick counter.
qint64 nouveauDepart()
{
    static qint64 depart = 0;
    return depart += 1'000'000;
}

// Qt Multimedia loads the files on a thread of its own whose hand-overs the
// thread sanitizer cannot see; the other builds play the real effects.
#if defined(__SANITIZE_THREAD__)
constexpr bool SousThreadSanitizer = true;
#else
constexpr bool SousThreadSanitizer = false;
#endif

QString ressource(const char* nom)
{
    return Fncts::cheminRessource(QStringLiteral("resources/") + QLatin1String(nom));
}
} // namespace

void TstSons::limite_data()
{
    QTest::addColumn<bool>("joue");   // what the player answers
    QTest::addColumn<int>("attente"); // ticks of silence before one more sound
    QTest::newRow("played") << true << 12;
    QTest::newRow("failing") << false << 120 + 12;
}

void TstSons::limite()
{
    QFETCH(bool, joue);
    QFETCH(int, attente);
    TestSupport::FixedTicks ticks(nouveauDepart());
    Fncts::Sons sons;
    int appels = 0;
    const Fncts::JoueurSon ancien = Fncts::setJoueurSon([&](Fncts::Son son) {
        if (son != Fncts::Son::Aucun) ++appels;
        return joue;
    });
    for (int i = 0; i < 50; ++i)
        sons.playT(i % 2 ? Fncts::Son::Bop : Fncts::Son::Zoum);
    const int salve = appels;
    sons.playT(Fncts::Son::Bop);
    const int apresSalve = appels;
    ticks.avancer(attente - 1);
    sons.playT(Fncts::Son::Bop);
    const int tropTot = appels;
    ticks.avancer(1);
    sons.playT(Fncts::Son::Bop);
    const int aTemps = appels;
    sons.playT(Fncts::Son::Bop);
    const int ensuite = appels;
    Fncts::setJoueurSon(ancien);

    QCOMPARE(salve, 50);
    QCOMPARE(apresSalve, 50);
    QCOMPARE(tropTot, 50);
    QCOMPARE(aTemps, 51);
    QCOMPARE(ensuite, 51);
}

void TstSons::dureeWav_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<int>("duree");
    QTest::newRow("Bop") << QByteArray("Bop.wav") << 120;
    QTest::newRow("Zoum") << QByteArray("Zoum.wav") << 280;
    QTest::newRow("missing") << QByteArray("Absent.wav") << 0;
}

void TstSons::dureeWav()
{
    QFETCH(QByteArray, fichier);
    QTEST(Fncts::dureeWavMs(ressource(fichier.constData())), "duree");
}

// With no audio device the effect says it plays forever (and on a device it
// still plays right after the call): the second call starts an overlapping
// copy, and both are stopped after the sound's own length.
void TstSons::effetSansFin()
{
    if (SousThreadSanitizer) QSKIP("the sound loader's thread is not visible to ThreadSanitizer");
    Fncts::EffetSon effet(ressource("Bop.wav"));
    QVERIFY(effet.jouer());
    QVERIFY(effet.enCours());
    QVERIFY(effet.jouer());
    QCOMPARE(effet.copies(), 1);
    QTRY_VERIFY(!effet.enCours());
    QTRY_COMPARE(effet.copies(), 0);
    // Stopped, it plays again from the start rather than as a copy.
    QVERIFY(effet.jouer());
    QCOMPARE(effet.copies(), 0);
}

// PlayT hands the sound over and returns while it plays on.
void TstSons::playTNAttendPas()
{
    if (SousThreadSanitizer) QSKIP("the sound loader's thread is not visible to ThreadSanitizer");
    TestSupport::FixedTicks ticks(nouveauDepart());
    Fncts::Sons sons;
    Fncts::EffetSon* zoum = sons.zoum();
    QVERIFY(zoum);
    QTRY_VERIFY(!zoum->enCours());
    sons.playT(Fncts::Son::Zoum);
    QVERIFY(zoum->enCours());
    QTRY_VERIFY(!zoum->enCours());
}

QTEST_MAIN(TstSons)
#include "tst_sons.moc"
