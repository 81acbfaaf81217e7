// Colours a reader can take in, and tooltips that keep their lines.
#include "common/gui/lisibilite.h"

#include <QTest>
#include <QTextDocument>

class TstLisibilite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contraste_data();
    void contraste();
    void couleurLisible_data();
    void couleurLisible();
    void infoBulle();
};

// The rows pin the ends of the scale: 21 for black against white, in either order, and 1 for a
// colour against itself. The fourth row is a blue lightened on a dark ground that still falls
// short of 3.
void TstLisibilite::contraste_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("noir sur blanc") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("identiques") << QColor(0x23, 0x26, 0x29) << QColor(0x23, 0x26, 0x29) << 1.0;
    QTest::newRow("ordre indifférent") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("lien éclairci sur fond sombre")
        << QColor(0x55, 0x55, 0xFF) << QColor(0x23, 0x26, 0x29) << 2.99;
}

void TstLisibilite::contraste()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The tolerance of 0.01 lets the 2.99 row pass for any ratio from 2.98 to 3.00. On failure the
    // message prints the ratio actually computed.
    QVERIFY2(qAbs(Fncts::contraste(a, b) - ratio) < 0.01,
             qPrintable(QString::number(Fncts::contraste(a, b))));
}

// `inchangee` is true only where the colour already reaches 4.5 against its ground. The last row
// is two greys so close that only a change of lightness can separate them.
void TstLisibilite::couleurLisible_data()
{
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<bool>("inchangee");
    const QColor sombre(0x23, 0x26, 0x29), clair(0xEF, 0xF0, 0xF1);
    QTest::newRow("bleu de Qt, fond sombre") << QColor(0, 0, 255) << sombre << false;
    QTest::newRow("bleu éclairci, fond sombre") << QColor(0x55, 0x55, 0xFF) << sombre << false;
    QTest::newRow("bleu de Qt, fond clair") << QColor(0, 0, 255) << clair << true;
    QTest::newRow("bleu pâle, fond clair") << QColor(0x80, 0xB0, 0xFF) << clair << false;
    QTest::newRow("lien du thème sombre") << QColor(0x1D, 0x99, 0xF3) << sombre << true;
    QTest::newRow("gris moyen") << QColor(0x77, 0x77, 0x77) << QColor(0x80, 0x80, 0x80) << false;
}

// At least 4.5, the hue kept, the colour untouched when it reads already.
void TstLisibilite::couleurLisible()
{
    QFETCH(QColor, couleur);
    QFETCH(QColor, fond);
    QFETCH(bool, inchangee);
    const QColor lisible = Fncts::couleurLisible(couleur, fond);
    QVERIFY2(Fncts::contraste(lisible, fond) >= 4.5, qPrintable(lisible.name()));
    // The colour must be returned as is exactly when it already reads, and changed otherwise.
    QCOMPARE(lisible == couleur, inchangee);
    // An achromatic colour has a hue of -1 in Qt, so the hue is compared only when both colours
    // are saturated. It may then move by at most 2 degrees.
    if (couleur.hslSaturation() > 0 && lisible.hslSaturation() > 0)
        QVERIFY2(qAbs(lisible.hslHue() - couleur.hslHue()) <= 2, qPrintable(lisible.name()));
}

void TstLisibilite::infoBulle()
{
    // The text mixes a lone \r, a lone \n and \r\n, and each must become a single <br>. The markup
    // characters <, > and & must come out escaped.
    const QString bulle = Fncts::infoBulle(u"Un <b> & deux\rtrois\nquatre\r\ncinq"_qs);
    // The <qt> wrapper makes Qt treat the tooltip as rich text, so the <br> breaks are kept.
    QVERIFY(Qt::mightBeRichText(bulle));
    QCOMPARE(bulle, u"<qt>Un &lt;b&gt; &amp; deux<br>trois<br>quatre<br>cinq</qt>"_qs);
}

QTEST_GUILESS_MAIN(TstLisibilite)
#include "tst_lisibilite.moc"
