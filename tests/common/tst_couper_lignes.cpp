// A text cut into lines that fit a width, measured with the application's font.
#include "common/gui/couper_lignes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

class TstCouperLignes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void auPlusPres_data();
    void auPlusPres();
    void coupes_data();
    void coupes();
};

void TstCouperLignes::auPlusPres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeur");
    const QString chemin =
        QStringLiteral("/home/anne/Documents/Événements & fêtes/2027/dates importantes.txt");
    // Widths from narrower than most characters up to wider than the whole path.
    for (int largeur : {40, 97, 150, 400, 2000})
        QTest::addRow("chemin, %d", largeur) << chemin << largeur;
    QTest::newRow("caractères plus larges que la ligne") << QStringLiteral("WWW") << 1;
    QTest::newRow("largeur nulle") << QStringLiteral("ab/cd") << 0;
}

void TstCouperLignes::auPlusPres()
{
    // Each line fits (or is a single character), and its next character would
    // not have fitted; the lines put back together are the text.
    QFETCH(QString, texte);
    QFETCH(int, largeur);
    const QFontMetrics mesure(QApplication::font());
    // Lines come back joined by newlines, so splitting recovers them. An empty text gives one
    // empty line.
    const QStringList lignes = Fncts::couperLignes(texte, mesure, largeur).split(u'\n');
    QCOMPARE(lignes.join(QString()), texte);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // A character wider than the line still gets a line of its own, as the width 1 rows need.
        QVERIFY(lignes[i].size() == 1 || mesure.horizontalAdvance(lignes[i]) <= largeur);
        if (i + 1 < lignes.size())
            QVERIFY(mesure.horizontalAdvance(lignes[i] + lignes[i + 1].front()) > largeur);
    }
}

void TstCouperLignes::coupes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QString>("attendu");
    const QFontMetrics mesure(QApplication::font());
    // Measured with the running font, so the expected cuts hold whatever the font is.
    const int abc = mesure.horizontalAdvance(QStringLiteral("abc"));
    QTest::newRow("vide") << QString() << 50 << QString();
    QTest::newRow("tient juste") << QStringLiteral("abc") << abc << QStringLiteral("abc");
    QTest::newRow("un point de trop")
        << QStringLiteral("abc") << abc - 1 << QStringLiteral("ab\nc");
    QTest::newRow("mot plus large que la ligne")
        << QStringLiteral("WWW") << 1 << QStringLiteral("W\nW\nW");
    // Spaces are kept: at width 1 the space becomes a line of its own instead of being dropped.
    QTest::newRow("espaces gardés") << QStringLiteral("a b") << 1 << QStringLiteral("a\n \nb");
}

void TstCouperLignes::coupes()
{
    QFETCH(QString, texte);
    QFETCH(int, largeur);
    QFETCH(QString, attendu);
    QCOMPARE(Fncts::couperLignes(texte, QFontMetrics(QApplication::font()), largeur), attendu);
}

QTEST_MAIN(TstCouperLignes)
#include "tst_couper_lignes.moc"
