// Reading a line's date, and how a line becomes an event.
#include "engine/dates/date_ligne.h"
#include "engine/search/sources.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/test_support.h"

#include <QSet>
#include <QTest>

using namespace OutilsMoteur;

// TZ is fixed for the test object so that dates and the 12:00 times compared below do not depend
// on the machine's zone.
class TstDateLigne : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    void defPosJMA_data();
    void defPosJMA();
    void defPosJMA_rangInconnu();
    void verifNbreEnt_data();
    void verifNbreEnt();
    void dateLigne_data();
    void dateLigne();
    void dateLigne_dateHeure();
    void jourJulien();
    void ligneEnEvenement_data();
    void ligneEnEvenement();
    void lignesSaisonnieres_data();
    void lignesSaisonnieres();
    void lignesIdentiques();
    void arretApresUneLigne_data();
    void arretApresUneLigne();
    void lignesEnParallele();
};

void TstDateLigne::defPosJMA_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("a");
    // Maps a popup rank to the 1-based field positions of day, month and year. For rank 2,
    // "y/m/d", the year is first, the month second and the day third.
    QTest::newRow("m/d/y") << 0 << 2 << 1 << 3;
    QTest::newRow("d/m/y") << 1 << 1 << 2 << 3;
    QTest::newRow("y/m/d") << 2 << 3 << 2 << 1;
    QTest::newRow("m/y/d") << 3 << 3 << 1 << 2;
    QTest::newRow("d/y/m") << 4 << 1 << 3 << 2;
    QTest::newRow("y/d/m") << 5 << 2 << 3 << 1;
}

void TstDateLigne::defPosJMA()
{
    QFETCH(int, rang);
    QFETCH(int, j);
    QFETCH(int, m);
    QFETCH(int, a);
    // Known ranks must raise no alert.
    TestSupport::AlertRecorder alertes;
    const PositionsJMA p = ::defPosJMA(rang, true);
    QCOMPARE(p.thPosJ, j);
    QCOMPARE(p.thPosM, m);
    QCOMPARE(p.thPosA, a);
    QVERIFY(alertes.alertes.isEmpty());
}

void TstDateLigne::defPosJMA_rangInconnu()
{
    TestSupport::AlertRecorder alertes;
    // An unknown rank falls back to the day/month/year positions 1, 2 and 3. It alerts once when
    // the second argument is true; with false, -1 adds no alert.
    PositionsJMA p = ::defPosJMA(6, true);
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.first().contains(u"DefPosJMA, Which PopupFDate ?"));
    QCOMPARE(p.thPosJ, 1);
    QCOMPARE(p.thPosM, 2);
    QCOMPARE(p.thPosA, 3);
    p = ::defPosJMA(-1, false);
    QCOMPARE(alertes.alertes.size(), 1);
    QCOMPARE(p.thPosA, 3);
}

void TstDateLigne::verifNbreEnt_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("attendu");
    // True only when every character from 0 to last is an ASCII digit. last = -1 checks nothing
    // and gives true; Arabic-Indic and full-width digits are rejected, and a last past the end
    // gives false.
    QTest::newRow("digits") << "0123456789" << 9 << true;
    QTest::newRow("prefix only") << "12ab" << 1 << true;
    QTest::newRow("letter inside") << "1a" << 1 << false;
    QTest::newRow("last -1") << "" << -1 << true;
    QTest::newRow("arabic-indic digit") << QStringLiteral("1\u0662") << 1 << false;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11") << 0 << false;
    QTest::newRow("past the end") << "12" << 2 << false;
}

void TstDateLigne::verifNbreEnt()
{
    QFETCH(QString, texte);
    QFETCH(int, last);
    QFETCH(bool, attendu);
    QCOMPARE(::verifNbreEnt(texte, last), attendu);
}

void TstDateLigne::dateLigne_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("mois");
    QTest::addColumn<bool>("an");
    // ref is returned unchanged whenever ok is false. mois and an tell whether a month and a year
    // were read; a row with neither repeats every month.
    const QDate ref(2026, 12, 12);
    // With no year written, the year comes from ref, here 2026.
    QTest::newRow("every year") << "14/2 Valentine" << 1 << QDate(2026, 2, 14) << true << true
                                << false;
    QTest::newRow("four-digit year")
        << "25/12/2026 Christmas dinner" << 1 << QDate(2026, 12, 25) << true << true << true;
    // Two-digit years land in the 2000s: 00 gives 2000 and 70 gives 2070.
    QTest::newRow("two-digit year")
        << "25/12/00 X" << 1 << QDate(2000, 12, 25) << true << true << true;
    QTest::newRow("70 is 2070") << "24/05/70 Launch" << 1 << QDate(2070, 5, 24) << true << true
                                << true;
    // A written 0000 counts as no year, so drapAn is false and the year comes from ref.
    QTest::newRow("0000 is no year")
        << "24/05/0000 X" << 1 << QDate(2026, 5, 24) << true << true << false;
    // Month 00 or 13 means every month: the month comes from ref (December) and any written year
    // is dropped.
    QTest::newRow("every month") << "30/00 Pay day" << 1 << QDate(2026, 12, 30) << true << false
                                 << false;
    QTest::newRow("month 13: every month, year ignored")
        << "1/13/2020 X" << 1 << QDate(2026, 12, 1) << true << false << false;
    // A colon ends the date just as a space does.
    QTest::newRow("colon ends the date")
        << "30-06-07:Backup" << 1 << QDate(2007, 6, 30) << true << true << true;
    // A day past the month's end is brought down to its last day: 29/02/2023 gives the 28th,
    // 30/02/2024 the 29th, and 31/4 the 30th.
    QTest::newRow("29/02 in a common year")
        << "29/02/2023 X" << 1 << QDate(2023, 2, 28) << true << true << true;
    QTest::newRow("30/02 in a leap year")
        << "30/02/2024 Y" << 1 << QDate(2024, 2, 29) << true << true << true;
    QTest::newRow("31/04 cut to 30")
        << "31/4/2026 Z" << 1 << QDate(2026, 4, 30) << true << true << true;
    // These rows fail with ref returned and every flag false: a day out of range, a three-digit
    // year or month, letters, a leading space or colon, no separator after the date, an empty
    // line, or a day alone.
    QTest::newRow("day 32") << "32/01 X" << 1 << ref << false << false << false;
    QTest::newRow("day 0") << "0/01 X" << 1 << ref << false << false << false;
    QTest::newRow("three-digit year") << "12/3/123 X" << 1 << ref << false << false << false;
    QTest::newRow("three-digit month") << "12/003 X" << 1 << ref << false << false << false;
    QTest::newRow("letters") << "a/b X" << 1 << ref << false << false << false;
    QTest::newRow("leading space") << " 14/2 X" << 1 << ref << false << false << false;
    QTest::newRow("leading colon") << ":14/2 X" << 1 << ref << false << false << false;
    QTest::newRow("no separator after the date")
        << "14/2Text" << 1 << ref << false << false << false;
    QTest::newRow("empty line") << "" << 1 << ref << false << false << false;
    QTest::newRow("day alone") << "14 X" << 1 << ref << false << false << false;
    // The other field orders use the rank passed to defPosJMA. For y/d/m (rank 5), "27/04/03"
    // reads year 27 (2027), day 04 and month 03.
    QTest::newRow("m/d/y") << "2/14 Valentine" << 0 << QDate(2026, 2, 14) << true << true << false;
    QTest::newRow("y-m-d") << "2027-03-04 X" << 2 << QDate(2027, 3, 4) << true << true << true;
    QTest::newRow("y/d/m") << "27/04/03 X" << 5 << QDate(2027, 3, 4) << true << true << true;
    QTest::newRow("m/y/d") << "3/27/4 X" << 3 << QDate(2027, 3, 4) << true << true << true;
    QTest::newRow("d/y/m") << "4/2027/3 X" << 4 << QDate(2027, 3, 4) << true << true << true;
    // Fields after the third are ignored. An empty year field counts as no year, but an empty
    // month field fails.
    QTest::newRow("extra fields ignored")
        << "4/3/2027/9 X" << 1 << QDate(2027, 3, 4) << true << true << true;
    QTest::newRow("empty year field")
        << "14/2/ X" << 1 << QDate(2026, 2, 14) << true << true << false;
    QTest::newRow("empty month field") << "14//2026 X" << 1 << ref << false << false << false;
}

// The day count the line reader uses gives QDate's day for every month's
// ends in every year, and every day of the years that test the leap rules.
void TstDateLigne::jourJulien()
{
    // Fails with the offending date as soon as jourJulien disagrees with QDate's Julian day.
    const auto verifier = [](int a, int m, int j) {
        if (::jourJulien(a, m, j) != QDate(a, m, j).toJulianDay())
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(a).arg(m).arg(j)));
    };
    // Checks the first and last day of each month for years 1 to 9999, then each day of years on
    // both sides of the leap rules: 100, 1900 and 2100 are not leap years, while 400, 2000, 4 and
    // 2024 are.
    for (int a = 1; a <= 9999; ++a)
        for (int m = 1; m <= 12; ++m) {
            verifier(a, m, 1);
            verifier(a, m, joursDansMois(a, m));
        }
    for (const int a : {1, 4, 100, 399, 400, 1900, 2000, 2024, 2026, 2100})
        for (QDate d(a, 1, 1); d.year() == a; d = d.addDays(1))
            verifier(a, d.month(), d.day());
}

void TstDateLigne::dateLigne()
{
    QFETCH(QString, ligne);
    QFETCH(int, ordre);
    QFETCH(QDate, date);
    QFETCH(bool, ok);
    QFETCH(bool, mois);
    QFETCH(bool, an);
    DrapeauxDate d;
    // The flag starts at the opposite of the expected value, so a pass shows that dateLigne wrote
    // it rather than left it.
    d.drapDateOk = !ok; // the call sets every flag
    QCOMPARE(::dateLigne(d, ligne, QDate(2026, 12, 12), ::defPosJMA(ordre, false)), date);
    QCOMPARE(d.drapDateOk, ok);
    QCOMPARE(d.drapMois, mois);
    QCOMPARE(d.drapAn, an);
}

void TstDateLigne::dateLigne_dateHeure()
{
    // The QDateTime form keeps the reference time (12:00) and replaces the date. On failure it
    // returns the reference unchanged and clears drapDateOk.
    const QDateTime ref(QDate(2026, 12, 12), QTime(12, 0));
    DrapeauxDate d;
    QCOMPARE(::dateLigne(d, QStringLiteral("29/3 X"), ref, PositionsJMA{}),
             QDateTime(QDate(2026, 3, 29), QTime(12, 0)));
    QCOMPARE(::dateLigne(d, QStringLiteral("x X"), ref, PositionsJMA{}), ref);
    QVERIFY(!d.drapDateOk);
}

void TstDateLigne::ligneEnEvenement_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("listee");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("texte");

    // age(n) is the suffix the evaluation appends: nombreDe, 🎉, nombreDe, n, then nombreDe with
    // "ans". The window is 12 December 2026 ± 180 days.
    const QString ans = QString(nombreDe) + QStringLiteral("ans");
    auto age = [&](int n) {
        return QString(nombreDe) + QStringLiteral("🎉") + nombreDe + QString::number(n) + ans;
    };
    const QString err = QStringLiteral("### !!! DateErr !!! ### ");
    const QDate auj(2026, 12, 12);
    // Without a year, 14/2 resolves to the next 14 February, 2027-02-14, which is inside the
    // window. The wedding of 2020 then gets age 7 (2027 − 2020).
    QTest::newRow("14/2") << "14/2 Valentine" << true << QDate(2027, 2, 14) << "14/2 Valentine";
    QTest::newRow("14/02/2020") << "14/02/2020 Wedding" << true << QDate(2027, 2, 14)
                                << "14/02/2020 Wedding" + age(7);
    QTest::newRow("25/12/00") << "25/12/00 Christmas" << true << QDate(2026, 12, 25)
                              << "25/12/00 Christmas" + age(26);
    // 70 reads as 2070 (see the dateLigne rows), and the row expects the line not to be listed.
    QTest::newRow("24/05/70") << "24/05/70 Launch" << false << QDate() << QString();
    QTest::newRow("30/00") << "30/00 Pay day" << true << QDate(2026, 12, 30) << "30/00 Pay day";
    // Text-file events keep their years, however old.
    QTest::newRow("14/07/1789") << "14/07/1789 Bastille" << true << QDate(2026, 7, 14)
                                << "14/07/1789 Bastille" + age(237);
    // A date written in the current year has age 0 and gets no suffix.
    QTest::newRow("this year: age 0, no suffix")
        << "14/12/2026 Party" << true << QDate(2026, 12, 14) << "14/12/2026 Party";
    QTest::newRow("30-06-07:Backup")
        << "30-06-07:Backup" << true << QDate(2026, 6, 30) << "30-06-07:Backup" + age(19);
    QTest::newRow("1/13/2020") << "1/13/2020 X" << true << QDate(2026, 12, 1) << "1/13/2020 X";
    // An unreadable date is still listed, on today's date, with the err prefix.
    QTest::newRow("32/01") << "32/01 X" << true << auj << err + "32/01 X";
    QTest::newRow("a/b") << "a/b X" << true << auj << err + "a/b X";
    QTest::newRow("spaces only") << "   " << true << auj << err + "   ";
    QTest::newRow("#####") << "#####" << true << auj << err + "#####";
    // A tab becomes a space; control characters, CR and LF are dropped.
    QTest::newRow("tab after the date")
        << "14/2\tParty" << true << QDate(2027, 2, 14) << "14/2 Party";
    QTest::newRow("controls and line ends removed")
        << QStringLiteral("14/2 A\u0001B\r\nC") << true << QDate(2027, 2, 14) << "14/2 ABC";
    // The text is cut to 200 characters before the suffix is added. "14/02/2020 " is 11
    // characters, so 189 x's fill it: 250 or 190 x's are cut to 189, and 189 stay whole.
    QTest::newRow("cut to 200 before the suffix")
        << "14/02/2020 " + QString(250, u'x') << true << QDate(2027, 2, 14)
        << "14/02/2020 " + QString(189, u'x') + age(7);
    QTest::newRow("200 characters kept whole")
        << "14/02/2020 " + QString(189, u'x') << true << QDate(2027, 2, 14)
        << "14/02/2020 " + QString(189, u'x') + age(7);
    QTest::newRow("201 characters cut")
        << "14/02/2020 " + QString(190, u'x') << true << QDate(2027, 2, 14)
        << "14/02/2020 " + QString(189, u'x') + age(7);
    QTest::newRow("accented text with an age")
        << "14/02/2020 Fête à Noël" << true << QDate(2027, 2, 14)
        << "14/02/2020 Fête à Noël" + age(7);
    // An age of 1 (2027 − 2026) uses the singular txtAn.
    QTest::newRow("one year: an") << "14/02/2026 Baby" << true << QDate(2027, 2, 14)
                                  << "14/02/2026 Baby" + QString(nombreDe) + QStringLiteral("🎉") +
                                         nombreDe + "1" + nombreDe + "an";
    QTest::newRow("unreadable date, accented") << "1é/2 Fête" << true << auj << err + "1é/2 Fête";
}

void TstDateLigne::ligneEnEvenement()
{
    QFETCH(QString, ligne);
    QFETCH(bool, listee);
    QFETCH(QDate, jour);
    QFETCH(QString, texte);
    // Window of ±180 days around 12 December 2026, with both age words set so suffixes appear.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -180, 180);
    ContexteRun ctx{f, PositionsJMA{}, {}, QLocale(), {}};
    ctx.reglages.txtAns = QStringLiteral("ans");
    ctx.reglages.txtAn = QStringLiteral("an");
    const EvenementLigne ev = evaluerLigne(ligne, ctx);
    QCOMPARE(ev.dansFenetre, listee);
    if (listee) {
        QCOMPARE(ev.jour, jour);
        QCOMPARE(ev.texte, texte);
    }
    // The same line in a UTF-8 file, whose bytes take a road of their own.
    const QByteArray octets = ligne.toUtf8();
    // CR or LF in the bytes would split the file into several lines, so only single-line rows take
    // the file road.
    if (octets.contains('\r') || octets.contains('\n')) return;
    ResultatsRecherche res;
    AjoutResultats ajout(res);
    // The bytes of the same line, followed by a newline, go through traiterLignes. They must give
    // one result with the same text, or none.
    traiterLignes(TexteEvenements::duFichier(octets + '\n', Encodage::duCharset("UTF-8")), ctx,
                  ajout, [] { return false; });
    QCOMPARE(res.size(), listee ? 1 : 0);
    if (listee) QCOMPARE(res.evenmt.first(), texte);
}

void TstDateLigne::lignesSaisonnieres_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QDate>("jour"); // invalid: not listed
    QTest::addColumn<QString>("texte");
    // Unlike the helper in ligneEnEvenement_data, this one picks "an" for one year and "ans"
    // otherwise, matching the two settings.
    auto age = [](int n) {
        return QString(nombreDe) + QStringLiteral("🎉") + nombreDe + QString::number(n) + nombreDe +
               (n == 1 ? "an" : "ans");
    };
    // Seven days back on 2 January: the window starts last year, and so does
    // the search for a date written without a year.
    const QDate deuxJanvier(2027, 1, 2);
    // On 2 January 2027 with a window of −7 to 0 days, 30/12 resolves to 2026-12-30, inside the
    // window. 5/1 resolves to 2027-01-05, after today, and so is not listed.
    QTest::newRow("no year, across the new year")
        << deuxJanvier << -7 << 0 << "30/12 Réveillon" << QDate(2026, 12, 30) << "30/12 Réveillon";
    QTest::newRow("dated, across the new year")
        << deuxJanvier << -7 << 0 << "31/12/1999 An 2000" << QDate(2026, 12, 31)
        << "31/12/1999 An 2000" + age(27);
    QTest::newRow("no year, after today this year: not listed")
        << deuxJanvier << -7 << 0 << "5/1 Épiphanie" << QDate() << QString();
    // On 1 March 2027 with ±180 days, 1/10 resolves to 2026-10-01, 151 days back, rather than
    // 2027-10-01, 214 days ahead and outside the window.
    QTest::newRow("no year, default window seen on 1 March")
        << QDate(2027, 3, 1) << -180 << 180 << "1/10 Vendanges" << QDate(2026, 10, 1)
        << "1/10 Vendanges";
    // 29 February comes back on the 29th in a leap year, with or without a year.
    const QDate vingtFevrier(2024, 2, 20);
    // A 29 February birth in 1980 falls on 2024-02-29, at age 44. A written 29/02/2023 also falls
    // on the 29th in leap year 2028, at age 5.
    QTest::newRow("29 February 1980 in 2024") << vingtFevrier << -60 << 30 << "29/02/1980 Né"
                                              << QDate(2024, 2, 29) << "29/02/1980 Né" + age(44);
    QTest::newRow("29 February without a year in 2024")
        << vingtFevrier << -60 << 30 << "29/02 Bissextile" << QDate(2024, 2, 29)
        << "29/02 Bissextile";
    QTest::newRow("29 February of a common year, as written, in a leap year")
        << QDate(2028, 2, 20) << -5 << 30 << "29/02/2023 X" << QDate(2028, 2, 29)
        << "29/02/2023 X" + age(5);
    // Born in 2025 and seen in December 2026, the age is 1 and takes the singular.
    QTest::newRow("one year: singular")
        << QDate(2026, 12, 12) << 0 << 30 << "25/12/2025 Premier Noël" << QDate(2026, 12, 25)
        << "25/12/2025 Premier Noël" + age(1);
}

void TstDateLigne::lignesSaisonnieres()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(QString, ligne);
    QFETCH(QDate, jour);
    QFETCH(QString, texte);
    const FenetreRecherche f = Fenetre(aujourdhui, inf, sup);
    ContexteRun ctx{f, PositionsJMA{}, {}, QLocale(), {}};
    ctx.reglages.txtAns = QStringLiteral("ans");
    ctx.reglages.txtAn = QStringLiteral("an");
    const EvenementLigne ev = evaluerLigne(ligne, ctx);
    QCOMPARE(ev.dansFenetre, jour.isValid());
    if (jour.isValid()) {
        QCOMPARE(ev.jour, jour);
        QCOMPARE(ev.texte, texte);
    }
}

void TstDateLigne::lignesIdentiques()
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -180, 180);
    // Lines that differ only in letter case are dropped and the first is kept; "14/2 Valentine!"
    // differs and stays. "x y" is listed once with the err prefix and dated at the window's
    // laDateThr.
    const ResultatsRecherche r =
        executer(f, {"14/2 Valentine", "14/2 VALENTINE", "x y", "X Y", "14/2 Valentine!"});
    QCOMPARE(r.evenmt,
             QStringList({"14/2 Valentine", "### !!! DateErr !!! ### x y", "14/2 Valentine!"}));
    QCOMPARE(r.eveIDpers, QStringList({"#", "#", "#"}));
    // Dated results carry 12:00 as their time.
    QCOMPARE(r.eveDate.at(0), QDateTime(QDate(2027, 2, 14), QTime(12, 0)));
    QCOMPARE(r.eveDate.at(1), f.laDateThr);
}

void TstDateLigne::arretApresUneLigne_data()
{
    // arret is a 1-based line count; each row lets a different number of lines through before the
    // stop callback returns true.
    QTest::addColumn<int>("arret"); // the line (from 1) after which the stop is seen
    for (int n : {1, 31, 32, 33, 70})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TstDateLigne::arretApresUneLigne()
{
    // Lines go in batches; a stop still ends the work right after its line.
    QFETCH(int, arret);
    // A zero-day window on 12 December lists every "12/12 event i" line. A stop after n lines
    // gives n results, the last one "event n−1".
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), 0, 0);
    QStringList lignes;
    for (int i = 0; i < 100; ++i)
        lignes.append(QStringLiteral("12/12 event %1").arg(i));
    ContexteRun ctx{f, PositionsJMA{}, {}, QLocale(), {}};
    ResultatsRecherche res;
    AjoutResultats ajout(res);
    int vues = 0;
    // traiterLignes returns true when the callback stopped it and false when it ran through every
    // line.
    QVERIFY(traiterLignes(lignes, ctx, ajout, [&] { return ++vues == arret; }));
    QCOMPARE(vues, arret);
    QCOMPARE(res.size(), arret);
    QCOMPARE(res.evenmt.last(), QStringLiteral("12/12 event %1").arg(arret - 1));

    ResultatsRecherche tout;
    AjoutResultats ajoutTout(tout);
    QVERIFY(!traiterLignes(lignes, ctx, ajoutTout, [] { return false; }));
    QCOMPARE(tout.size(), 100);
}

void TstDateLigne::lignesEnParallele()
{
    // Many blocks of lines evaluated on several threads give exactly what one
    // thread gives: order, first of equal texts kept (across blocks too), and
    // the stop right after its line.
    // Six weeks: many lines fall outside and give no event.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -21, 21);
    QStringList lignes;
    for (int i = 0; i < 30000; ++i) {
        switch (i % 4) {
        case 0:
            // Every fourth line from 0 is a dated event, e.g. i = 4 gives "5/5 event 4".
            lignes.append(QStringLiteral("%1/%2 event %3").arg(1 + i % 28).arg(1 + i % 12).arg(i));
            break;
        case 1: // the same text as a line of an earlier block, in other letter case
            lignes.append(QStringLiteral("%1/%2 EVENT %3")
                              .arg(1 + (i / 2) % 28)
                              .arg(1 + (i / 2) % 12)
                              .arg(i / 2 - (i / 2) % 4));
            break;
        case 2:
            // Birth years in the 1900s, so listed lines get an age suffix.
            lignes.append(QStringLiteral("%1/%2/19%3 born %4")
                              .arg(1 + i % 28)
                              .arg(1 + i % 12)
                              .arg(i % 90)
                              .arg(i));
            break;
        default:
            // Undated lines repeat every 5000, so their DateErr texts are duplicates to drop.
            lignes.append(QStringLiteral("no date %1").arg(i % 5000));
        }
    }
    // renforts is the number of extra threads (0 runs on one thread); vues counts the stop calls,
    // and the stop falls after line arret.
    const auto traiter = [&](int renforts, int arret, int& vues) {
        TestSupport::FixedThreads fils(renforts);
        ContexteRun ctx{f, PositionsJMA{}, {}, QLocale(), {}};
        ctx.reglages.txtAns = QStringLiteral("ans");
        ResultatsRecherche res;
        AjoutResultats ajout(res);
        vues = 0;
        traiterLignes(lignes, ctx, ajout, [&] { return ++vues == arret; });
        return res;
    };
    // What one line after the other gives, with the first of equal texts kept.
    const auto attendus = [&](int arret) {
        ContexteRun ctx{f, PositionsJMA{}, {}, QLocale(), {}};
        ctx.reglages.txtAns = QStringLiteral("ans");
        QStringList textes;
        QSet<QString> vus;
        // Rebuilds the expected result line by line: in-window texts kept in order, each
        // case-folded text taken only the first time.
        for (int i = 0; i < (arret < 0 ? lignes.size() : arret); ++i) {
            const EvenementLigne ev = evaluerLigne(lignes.at(i), ctx);
            if (ev.dansFenetre && !vus.contains(ev.texte.toCaseFolded())) {
                vus.insert(ev.texte.toCaseFolded());
                textes.append(ev.texte);
            }
        }
        return textes;
    };
    // With −1, ++vues never equals arret, so all 30000 lines run; 12345 stops mid-way. The same
    // stop-call count and identical texts, dates and IDs are required with and without extra
    // threads, and more than 1000 results keep the check from being trivial.
    for (int arret : {-1, 12345}) {
        int vuesSeul = 0;
        int vuesPlusieurs = 0;
        const ResultatsRecherche seul = traiter(0, arret, vuesSeul);
        const ResultatsRecherche plusieurs = traiter(3, arret, vuesPlusieurs);
        QCOMPARE(vuesPlusieurs, vuesSeul);
        QCOMPARE(vuesSeul, arret < 0 ? int(lignes.size()) : arret);
        QVERIFY(seul.size() > 1000);
        QCOMPARE(seul.evenmt, attendus(arret));
        QCOMPARE(plusieurs.evenmt, seul.evenmt);
        QCOMPARE(plusieurs.eveDate, seul.eveDate);
        QCOMPARE(plusieurs.eveIDpers, seul.eveIDpers);
    }
}

QTEST_GUILESS_MAIN(TstDateLigne)
#include "tst_date_ligne.moc"
