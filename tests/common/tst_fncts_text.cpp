/*
 * Checks two text helpers and the alerts they raise. fracTexte splits a string at each "¿%" marker
 * and returns the part asked for, counting from one. menuLabEt doubles or halves ampersands
 * according to an object type. Each test holds an AlertRecorder for its scope, so in-range calls
 * must leave it empty and out-of-range ones must leave exactly one message with a fixed text.
 */
#include "common/fncts_text.h"
#include "tests/support/test_support.h"

#include <QtTest>

using namespace Fncts;

class TstFnctsText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fracTexte_data();
    void fracTexte();
    void fracTexte_horsLimites_data();
    void fracTexte_horsLimites();
    void menuLabEt_data();
    void menuLabEt();
    void menuLabEt_allerRetour();
    void menuLabEt_typeInconnu();
};

void TstFnctsText::fracTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("partie");
    QTest::addColumn<QString>("attendu");
    const QString aide = QStringLiteral("L'aide n'est pas disponible pour ¿%.");
    QTest::newRow("aide 1") << aide << 1 << QStringLiteral("L'aide n'est pas disponible pour ");
    QTest::newRow("aide 2") << aide << 2 << QStringLiteral(".");
    QTest::newRow("sans marqueur") << QStringLiteral("abc") << 1 << QStringLiteral("abc");
    // Two adjacent markers enclose an empty second part, so an empty result here is a valid part
    // and raises no alert.
    QTest::newRow("marqueurs adjacents") << QStringLiteral("a¿%¿%b") << 2 << QString();
    // A marker at either end makes an empty first or last part.
    QTest::newRow("marqueur au début") << QStringLiteral("¿%b") << 1 << QString();
    QTest::newRow("marqueur à la fin") << QStringLiteral("a¿%") << 2 << QString();
    QTest::newRow("dernier de trois") << QStringLiteral("x¿%y¿%z") << 3 << QStringLiteral("z");
    QTest::newRow("milieu") << QStringLiteral("x¿%y¿%z") << 2 << QStringLiteral("y");
}

void TstFnctsText::fracTexte()
{
    QFETCH(QString, texte);
    QFETCH(int, partie);
    QFETCH(QString, attendu);
    TestSupport::AlertRecorder alertes;
    QCOMPARE(Fncts::fracTexte(texte, partie), attendu);
    QVERIFY(alertes.alertes.isEmpty());
}

void TstFnctsText::fracTexte_horsLimites_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("partie");
    // With one marker there are two parts, so 0, -1 and 3 are out of range; with no marker only
    // part 1 exists.
    QTest::newRow("zéro") << QStringLiteral("a¿%b") << 0;
    QTest::newRow("négatif") << QStringLiteral("a¿%b") << -1;
    QTest::newRow("n+2") << QStringLiteral("a¿%b") << 3;
    QTest::newRow("sans marqueur, partie 2") << QStringLiteral("abc") << 2;
}

void TstFnctsText::fracTexte_horsLimites()
{
    QFETCH(QString, texte);
    QFETCH(int, partie);
    TestSupport::AlertRecorder alertes;
    QCOMPARE(Fncts::fracTexte(texte, partie), QString());
    QCOMPARE(alertes.alertes.size(), 1);
    // For part 3 of "a¿%b" the alert ends with the part number, a line holding a space, and then
    // the whole text.
    const QString attendu =
        QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") +
        QString::number(partie) + QStringLiteral("\n \n") + texte;
    QCOMPARE(alertes.alertes.first(), attendu);
}

void TstFnctsText::menuLabEt_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("attendu");
    // Types 2 and 3 double ampersands; when halving, type 2 leaves the text as it is while types
    // 0, 1 and 3 halve.
    QTest::newRow("échappe, label")
        << QStringLiteral("A & B") << true << 3 << QStringLiteral("A && B");
    QTest::newRow("échappe, fenêtre")
        << QStringLiteral("A & B") << true << 2 << QStringLiteral("A && B");
    QTest::newRow("déséchappe, label")
        << QStringLiteral("A && B") << false << 3 << QStringLiteral("A & B");
    QTest::newRow("déséchappe, menu")
        << QStringLiteral("A && B") << false << 0 << QStringLiteral("A & B");
    QTest::newRow("fenêtre inchangée")
        << QStringLiteral("A && B") << false << 2 << QStringLiteral("A && B");
    // Each pair "&&" becomes "&" and a lone last ampersand is kept, so "&&&" gives "&&" and "&&&&"
    // gives "&&".
    QTest::newRow("trois esperluettes")
        << QStringLiteral("&&&") << false << 3 << QStringLiteral("&&");
    QTest::newRow("quatre esperluettes")
        << QStringLiteral("&&&&") << false << 1 << QStringLiteral("&&");
}

void TstFnctsText::menuLabEt()
{
    QFETCH(QString, texte);
    QFETCH(bool, escape);
    QFETCH(int, type);
    QFETCH(QString, attendu);
    TestSupport::AlertRecorder alertes;
    QCOMPARE(Fncts::menuLabEt(texte, escape, type), attendu);
    QVERIFY(alertes.alertes.isEmpty());
}

void TstFnctsText::menuLabEt_allerRetour()
{
    for (const QString& texte :
         {QStringLiteral("&"), QStringLiteral("&&&"), QStringLiteral("a&b&&c"),
          QStringLiteral("Tom & Jerry"), QString()}) {
        // Doubling then halving with type 3 gives back any text, including odd runs of ampersands
        // and the empty string.
        QCOMPARE(Fncts::menuLabEt(Fncts::menuLabEt(texte, true, 3), false, 3), texte);
    }
}

void TstFnctsText::menuLabEt_typeInconnu()
{
    // Types 4 and -1 are outside the set: the text comes back unchanged with one alert naming the
    // type, in both directions. The recorder is rebuilt for each case so each one is counted
    // alone.
    for (int type : {4, -1}) {
        for (bool escape : {true, false}) {
            TestSupport::AlertRecorder alertes;
            QCOMPARE(Fncts::menuLabEt(QStringLiteral("A & B"), escape, type),
                     QStringLiteral("A & B"));
            QCOMPARE(
                alertes.alertes,
                QStringList{
                    QStringLiteral("Error !\nPlease contact the authors.\nMenuLabEt, CeTypObj = ") +
                    QString::number(type)});
        }
    }
}

QTEST_GUILESS_MAIN(TstFnctsText)
#include "tst_fncts_text.moc"
