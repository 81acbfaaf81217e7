/*
 * Checks Fncts::traiterEnBlocs, which makes numbered blocks on several threads and hands them to
 * one consumer. Each block must be made once and consumed in index order, whatever order the
 * producers finish in. When the consumer returns false the run stops, and the call returns false
 * soon after, well before most blocks are made. An exception in either the producer or the
 * consumer reaches the caller, and no block after the failing one is consumed.
 */
#include "common/blocs_paralleles.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

// Uneven work, so that blocks finish out of order.
void travailler(qsizetype bloc)
{
    // Delay in microseconds: (bloc × 7919) mod 13 × 50. Block 0 waits 0, block 1 waits 2 × 50 =
    // 100 and block 2 waits 4 × 50 = 200.
    std::this_thread::sleep_for(std::chrono::microseconds((bloc * 7919) % 13 * 50));
}

} // namespace

class TstBlocsParalleles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void consommesDansLOrdre_data();
    void consommesDansLOrdre();
    void arretParLeConsommateur();
    void exceptionTransmise_data();
    void exceptionTransmise();
};

void TstBlocsParalleles::consommesDansLOrdre_data()
{
    QTest::addColumn<int>("renforts");
    QTest::addColumn<int>("nombre");
    for (int r : {0, 1, 3})
        for (int n : {0, 1, 2, 50, 300})
            QTest::addRow("%d threads, %d blocks", r, n) << r << n;
}

void TstBlocsParalleles::consommesDansLOrdre()
{
    QFETCH(int, renforts);
    QFETCH(int, nombre);
    // Atomic because producers run on several threads. Each counter must end at exactly 1.
    std::vector<std::atomic<int>> produits(std::size_t(nombre) + 1);
    std::vector<qsizetype> vus;
    bool contenusJustes = true;
    const bool complet = Fncts::traiterEnBlocs(
        nombre,
        [&](qsizetype j) {
            travailler(j);
            ++produits[std::size_t(j)];
            // The block holds j mod 5 copies of j, so its contents tell which index made it.
            // Multiples of 5 give empty blocks.
            return std::vector<qsizetype>(std::size_t(j % 5), j);
        },
        [&](qsizetype k, std::vector<qsizetype>& p) {
            contenusJustes = contenusJustes && p == std::vector<qsizetype>(std::size_t(k % 5), k);
            vus.push_back(k);
            return true;
        },
        renforts);
    QVERIFY(complet);
    QVERIFY(contenusJustes);
    QCOMPARE(vus.size(), std::size_t(nombre));
    for (int k = 0; k < nombre; ++k) {
        QCOMPARE(vus[std::size_t(k)], k);
        QCOMPARE(produits[std::size_t(k)].load(), 1);
    }
}

void TstBlocsParalleles::arretParLeConsommateur()
{
    for (int renforts : {0, 1, 3}) {
        std::atomic<qsizetype> produits{0};
        std::vector<qsizetype> vus;
        const bool complet = Fncts::traiterEnBlocs(
            1000,
            [&](qsizetype j) {
                travailler(j);
                ++produits;
                return j;
            },
            [&](qsizetype k, qsizetype&) {
                vus.push_back(k);
                // Returning false at block 9 stops the run after ten blocks, 0 to 9, and makes the
                // call return false.
                return k < 9;
            },
            renforts);
        QVERIFY(!complet);
        QCOMPARE(vus.size(), std::size_t(10));
        QCOMPARE(vus.back(), 9);
        // The helpers stay within their lead of the consumer: most blocks are never made.
        QVERIFY2(produits < 200, qPrintable(QString::number(produits)));
    }
}

void TstBlocsParalleles::exceptionTransmise_data()
{
    QTest::addColumn<int>("renforts");
    QTest::addColumn<bool>("dansConsommateur");
    for (int r : {0, 2})
        for (bool c : {false, true})
            QTest::addRow("%d threads, %s", r, c ? "consumer" : "producer") << r << c;
}

void TstBlocsParalleles::exceptionTransmise()
{
    QFETCH(int, renforts);
    QFETCH(bool, dansConsommateur);
    std::vector<qsizetype> vus;
    bool leve = false;
    try {
        Fncts::traiterEnBlocs(
            100,
            [&](qsizetype j) {
                travailler(j);
                // Thrown from the producer or the consumer, depending on the row. The catch below
                // checks that the same message arrives.
                if (!dansConsommateur && j == 20) throw std::runtime_error("block 20");
                return j;
            },
            [&](qsizetype k, qsizetype&) {
                if (dansConsommateur && k == 20) throw std::runtime_error("block 20");
                vus.push_back(k);
                return true;
            },
            renforts);
    } catch (const std::runtime_error& e) {
        leve = QByteArray(e.what()) == "block 20";
    }
    QVERIFY(leve);
    // Nothing after the failed block is consumed; before it, everything in order.
    QCOMPARE(vus.size(), std::size_t(20));
    for (qsizetype k = 0; k < 20; ++k)
        QCOMPARE(vus[std::size_t(k)], k);
}

QTEST_GUILESS_MAIN(TstBlocsParalleles)
#include "tst_blocs_paralleles.moc"
