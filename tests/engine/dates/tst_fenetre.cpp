// The window of days, the occurrence rules, the delay, the label and the
// sliders' labels.
#include "engine/dates/fenetre.h"
#include "engine/dates/textes_tolerance.h"
#include "engine/list/resultats.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace OutilsMoteur;

// Runs the date tests in the Europe/Paris zone through m_tz, so that 2026-03-29 is a 23-hour day
// and 2026-10-25 is a 25-hour day, and the rows below can land on those changes.
class TstFenetre : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    // Sets the default locale once, before any test runs. The French labels expected below depend
    // on it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void bornes_data();
    void bornes();
    void dernierLancement_data();
    void dernierLancement();
    void etiquette();
    void texteTolerInf_data();
    void texteTolerInf();
    void texteTolerSup_data();
    void texteTolerSup();
    void dateSansAnnee_data();
    void dateSansAnnee();
    void occurrenceAnnuelle_data();
    void occurrenceAnnuelle();
    void occurrencesDuRun();
    void jourBissextile_data();
    void jourBissextile();
    void regleMensuelle_data();
    void regleMensuelle();
    void delaiHeureEte();
    void midisDuRun();
};

// Each row gives today, the two slider offsets in days, and the expected first and last instants.
// The window runs from midnight of its first day to 23:59:59 of its last day.
void TstFenetre::bornes_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<QDateTime>("dateInf");
    QTest::addColumn<QDateTime>("dateSup");

    // With today on 2026-12-12, an offset of -180 reaches 2026-06-15 and +180 reaches 2027-06-10.
    const QDate j(2026, 12, 12);
    QTest::newRow("initial sliders")
        << j << -180 << 180 << QDateTime(QDate(2026, 6, 15), QTime(0, 0))
        << QDateTime(QDate(2027, 6, 10), QTime(23, 59, 59));
    // With both offsets at zero, the window is exactly today, from midnight to 23:59:59.
    QTest::newRow("today only") << j << 0 << 0 << QDateTime(j, QTime(0, 0))
                                << QDateTime(j, QTime(23, 59, 59));
    // Days of 23 and 25 hours: the bounds stay on the calendar's midnight.
    QTest::newRow("spring forward day")
        << QDate(2026, 3, 29) << 0 << 0 << QDateTime(QDate(2026, 3, 29), QTime(0, 0))
        << QDateTime(QDate(2026, 3, 29), QTime(23, 59, 59));
    // Stepping back 24 hours in seconds from 2026-03-30 00:00 would land at 23:00 on the 28th. The
    // row expects midnight of the 29th, one calendar day back.
    QTest::newRow("back across spring forward")
        << QDate(2026, 3, 30) << -1 << 1 << QDateTime(QDate(2026, 3, 29), QTime(0, 0))
        << QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59));
    // The 25-hour day of the 25th lies inside a window from the 22nd to the 28th. Its extra hour
    // moves neither bound.
    QTest::newRow("fall back day")
        << QDate(2026, 10, 25) << -3 << 3 << QDateTime(QDate(2026, 10, 22), QTime(0, 0))
        << QDateTime(QDate(2026, 10, 28), QTime(23, 59, 59));
}

// Checks that every form of the bounds agrees: the date-times, their epoch seconds and their days.
// It also checks that the reference moment is today's noon and that today always lies inside.
void TstFenetre::bornes()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(QDateTime, dateInf);
    QFETCH(QDateTime, dateSup);
    const FenetreRecherche f = Fenetre(aujourdhui, inf, sup);
    QCOMPARE(f.laDateThr, QDateTime(aujourdhui, QTime(12, 0)));
    QCOMPARE(f.dateInf, dateInf);
    QCOMPARE(f.dateSup, dateSup);
    // The second counts must match the date-times exactly, so a test made in seconds and a test
    // made on days agree at both ends.
    QCOMPARE(f.secInf, dateInf.toSecsSinceEpoch());
    QCOMPARE(f.secSup, dateSup.toSecsSinceEpoch());
    QCOMPARE(f.jourInf, dateInf.date());
    QCOMPARE(f.jourSup, dateSup.date());
    QVERIFY(f.contient(aujourdhui));
}

// The lower offset 1 stands for "since the last search". The window then starts at midnight after
// the last search's day, but never later than today's midnight.
void TstFenetre::dernierLancement_data()
{
    QTest::addColumn<QDateTime>("derniere");
    QTest::addColumn<QDateTime>("dateInf");
    const QDate j(2026, 12, 12);
    QTest::newRow("three days ago")
        << QDateTime(j.addDays(-3), QTime(12, 0)) << QDateTime(j.addDays(-2), QTime(0, 0));
    // A last search earlier today, at noon or in the morning, gives today's midnight, not
    // tomorrow's.
    QTest::newRow("earlier today at noon")
        << QDateTime(j, QTime(12, 0)) << QDateTime(j, QTime(0, 0));
    QTest::newRow("earlier today, morning")
        << QDateTime(j, QTime(9, 15)) << QDateTime(j, QTime(0, 0));
    // A last search dated in the future still gives today's midnight, so today stays inside the
    // window.
    QTest::newRow("tomorrow") << QDateTime(j.addDays(1), QTime(12, 0)) << QDateTime(j, QTime(0, 0));
    // The default last search keeps the opening moment's minutes and seconds.
    QTest::newRow("a year ago, any time") << QDateTime(j.addYears(-1), QTime(8, 37, 15))
                                          << QDateTime(j.addYears(-1).addDays(1), QTime(0, 37, 15));
    // The day after 28 March is the 23-hour day. Its midnight exists, because the clock change
    // comes at 2:00.
    QTest::newRow("the day before a spring forward") << QDateTime(QDate(2026, 3, 28), QTime(12, 0))
                                                     << QDateTime(QDate(2026, 3, 29), QTime(0, 0));
}

// The upper offset is fixed at 5, and only the last search changes from row to row.
void TstFenetre::dernierLancement()
{
    QFETCH(QDateTime, derniere);
    QFETCH(QDateTime, dateInf);
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), 1, 5, derniere);
    QCOMPARE(f.dateInf, dateInf);
    QVERIFY(f.contient(QDate(2026, 12, 12)));
}

// The label shows today, then the window's first and last days, in the given locale's short dates.
// Those days come from the -180/180 bounds worked out in bornes.
void TstFenetre::etiquette()
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -180, 180);
    QCOMPARE(texteFenetre(f, QLocale(QLocale::French, QLocale::France)),
             QStringLiteral("12/12/2026 : Événements du 15/06/2026 au 10/06/2027."));
}

// The slider's ends are 1 (since the last search) and -188 days.
void TstFenetre::texteTolerInf_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("attendu");
    // 1 is not a day count. It is the slider's "since the last search" position, and it has its
    // own text.
    QTest::newRow("bout droit, dernier lancement")
        << 1 << QStringLiteral("Depuis le dernier lancement");
    // French takes the singular "jour" for 0, 1 and -1, and the plural from 2 on in either
    // direction.
    QTest::newRow("aujourd'hui") << 0 << QStringLiteral("0 jour");
    QTest::newRow("un jour") << -1 << QStringLiteral("-1 jour");
    QTest::newRow("deux jours") << -2 << QStringLiteral("-2 jours");
    QTest::newRow("bout gauche") << -188 << QStringLiteral("-188 jours");
}

// The leading :: calls the free function, not the test slot of the same name.
void TstFenetre::texteTolerInf()
{
    QFETCH(int, valeur);
    QFETCH(QString, attendu);
    QCOMPARE(::texteTolerInf(valeur), attendu);
}

// The slider's ends are 0 and 189 days.
void TstFenetre::texteTolerSup_data()
{
    // Only zero and positive values are given, since the upper slider goes no lower than 0.
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("bout gauche") << 0 << QStringLiteral("0 jour");
    QTest::newRow("un jour") << 1 << QStringLiteral("1 jour");
    QTest::newRow("deux jours") << 2 << QStringLiteral("2 jours");
    QTest::newRow("bout droit") << 189 << QStringLiteral("189 jours");
}

// The leading :: again selects the free function over the slot.
void TstFenetre::texteTolerSup()
{
    QFETCH(int, valeur);
    QFETCH(QString, attendu);
    QCOMPARE(::texteTolerSup(valeur), attendu);
}

// Each locale keeps its own order, separator and zero padding once the year is dropped. The US
// locale writes "2/29" unpadded, while French writes "29/02".
void TstFenetre::dateSansAnnee_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("29/02");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringLiteral("2/29");
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("29.02");
    // This locale's short date starts with the year. What remains after dropping it is the month,
    // then the day.
    QTest::newRow("year first") << QLocale(QLocale::Swedish, QLocale::Sweden)
                                << QStringLiteral("02-29");
}

// The year 2000 is a leap year, so 29 February is a real date in every row.
void TstFenetre::dateSansAnnee()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, attendu);
    QCOMPARE(dateCourteSansAnnee(QDate(2000, 2, 29), locale), attendu);
}

// Rows give today, the offsets, the event's month and day (and its own year, if any), and the one
// occurrence expected inside the window.
void TstFenetre::occurrenceAnnuelle_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<int>("annee"); // the event's own year, 0 for none
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("jour");
    QTest::addColumn<QDate>("occurrence"); // invalid: none inside

    // The window 2026-12-10 to 2027-01-19 crosses the new year, so 3 January is taken in 2027.
    QTest::newRow("new year past the window's year")
        << QDate(2026, 12, 20) << -10 << 30 << 1980 << 1 << 3 << QDate(2027, 1, 3);
    // From 2026-01-05 with -10, the window starts on 2025-12-26, so 28 December falls in 2025.
    QTest::newRow("late december, window from last year")
        << QDate(2026, 1, 5) << -10 << 30 << 1980 << 12 << 28 << QDate(2025, 12, 28);
    QTest::newRow("one more year")
        << QDate(2026, 1, 5) << -10 << 30 << 1980 << 1 << 10 << QDate(2026, 1, 10);
    // The window's first day, 2 December, counts as inside.
    QTest::newRow("exactly on the window's first day")
        << QDate(2026, 12, 12) << -10 << 0 << 1990 << 12 << 2 << QDate(2026, 12, 2);
    // 1 December lies one day before the window, and no other year reaches inside the window, so
    // the result is invalid.
    QTest::newRow("the day before the window's first day")
        << QDate(2026, 12, 12) << -10 << 0 << 1990 << 12 << 1 << QDate();
    // The event's own year, 2030, lies after the window, and no earlier year is tried.
    QTest::newRow("future year is not moved back")
        << QDate(2026, 12, 12) << -180 << 180 << 2030 << 6 << 30 << QDate();
    // Window 2026-06-07 to 2027-06-19. 10 June 2026 is 185 days back and 10 June 2027 is 180
    // ahead, so the later one wins even though 2026 is the event's own year.
    QTest::newRow("own year inside the window, next occurrence nearer")
        << QDate(2026, 12, 12) << -188 << 189 << 2026 << 6 << 10 << QDate(2027, 6, 10);
    // 8 June 2026 comes before the event's own year, 2027, so only 2027-06-08 is allowed.
    QTest::newRow("own year after the earlier occurrence")
        << QDate(2026, 12, 12) << -188 << 189 << 2027 << 6 << 8 << QDate(2027, 6, 8);
    // Windows longer than a year: the occurrence nearest today, the coming one on a tie.
    QTest::newRow("378 days: the coming occurrence is nearer")
        << QDate(2026, 12, 12) << -188 << 189 << 1990 << 6 << 10 << QDate(2027, 6, 10);
    // 16 June 2026 is 179 days back, while 16 June 2027 would be 186 ahead.
    QTest::newRow("378 days: the past occurrence is nearer")
        << QDate(2026, 12, 12) << -188 << 189 << 1990 << 6 << 16 << QDate(2026, 6, 16);
    // From 2027-08-31, 1 March 2027 lies 183 days back and 1 March 2028 lies 183 days ahead,
    // across the leap February. The tie goes to 2028.
    QTest::newRow("378 days: a tie goes to the coming one")
        << QDate(2027, 8, 31) << -188 << 189 << 1990 << 3 << 1 << QDate(2028, 3, 1);
    // The last search, on 2025-11-10, opens the window on 2025-11-11, and +7 closes it on
    // 2026-12-20. Both 15 Decembers fall inside, and the 2026 one is two days away.
    QTest::newRow("since a search 13 months ago: two days ahead")
        << QDate(2026, 12, 13) << 1 << 7 << 1990 << 12 << 15 << QDate(2026, 12, 15);
    // 13 November 2025 is inside the window too, but 13 November 2026, 30 days back, is nearer.
    QTest::newRow("since a search 13 months ago: a month back")
        << QDate(2026, 12, 13) << 1 << 7 << 1990 << 11 << 13 << QDate(2026, 11, 13);
    QTest::newRow("since a search 13 months ago: no year")
        << QDate(2026, 12, 13) << 1 << 7 << 0 << 12 << 14 << QDate(2026, 12, 14);
    // In 2027, 29 February is cut to the month's last day, the 28th.
    QTest::newRow("29 February in a common year")
        << QDate(2027, 2, 20) << -5 << 30 << 1980 << 2 << 29 << QDate(2027, 2, 28);
    // Each year starts again from the day as written: the day cut in the
    // common year is not carried into the leap one.
    QTest::newRow("29 February, extra year into a leap year")
        << QDate(2027, 12, 20) << -10 << 100 << 1980 << 2 << 29 << QDate(2028, 2, 29);
    // The window 2023-12-22 to 2024-03-21 reaches the leap day of 2024 as written.
    QTest::newRow("29 February, window from a common year into a leap one")
        << QDate(2024, 2, 20) << -60 << 30 << 1980 << 2 << 29 << QDate(2024, 2, 29);
    // An event first dated on a leap day gets 28 February in the common year 2025.
    QTest::newRow("29 February carried from a leap year into a common one")
        << QDate(2025, 2, 20) << -60 << 30 << 2024 << 2 << 29 << QDate(2025, 2, 28);
    QTest::newRow("29 February in a leap year")
        << QDate(2028, 2, 20) << -5 << 30 << 1980 << 2 << 29 << QDate(2028, 2, 29);
    // A window across the new year starts last year: the date is looked for there first.
    QTest::newRow("no year: 30 December seen on 2 January")
        << QDate(2027, 1, 2) << -7 << 0 << 0 << 12 << 30 << QDate(2026, 12, 30);
    // The window 2026-09-02 to 2027-08-28 holds 1 October 2026, which is 151 days back. 1 October
    // 2027 falls after the window's end.
    QTest::newRow("no year: 1 October seen on 1 March, default window")
        << QDate(2027, 3, 1) << -180 << 180 << 0 << 10 << 1 << QDate(2026, 10, 1);
    // The window starts on 2026-12-26, so 20 December falls before it in every year.
    QTest::newRow("no year: before the window")
        << QDate(2027, 1, 2) << -7 << 7 << 0 << 12 << 20 << QDate();
    // The window 2026-06-01 to 06-11 holds no 30 December.
    QTest::newRow("no year: after the window")
        << QDate(2026, 6, 1) << 0 << 10 << 0 << 12 << 30 << QDate();
    QTest::newRow("no year: 29 February in a common year")
        << QDate(2027, 2, 20) << -5 << 30 << 0 << 2 << 29 << QDate(2027, 2, 28);
}

// Besides the expected date, it checks that any valid result lies in the window, so no row can
// expect a date outside it.
void TstFenetre::occurrenceAnnuelle()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(int, annee);
    QFETCH(int, mois);
    QFETCH(int, jour);
    QFETCH(QDate, occurrence);
    // The last search 13 months ago for the "since the last search" rows.
    const FenetreRecherche f =
        Fenetre(aujourdhui, inf, sup, QDateTime(QDate(2025, 11, 10), QTime(12, 0)));
    // The leading :: calls the free function, not this test slot.
    const QDate d = ::occurrenceAnnuelle(mois, jour, annee, f);
    QCOMPARE(d, occurrence);
    QVERIFY(!d.isValid() || f.contient(d));
}

// The run's table gives what the calendar gives, for every month and day as
// written, every year that leaves it in use, both leap-day rules.
void TstFenetre::occurrencesDuRun()
{
    // The five windows are: a single day; one around the new year; a 378-day window opened on a
    // leap day; a short window straddling January; and one opened by a last search on 2024-02-01,
    // whose window spans 29 February 2024.
    const struct {
        QDate aujourdhui;
        int inf, sup;
    } fenetres[] = {{QDate(2026, 12, 13), 0, 0},
                    {QDate(2026, 12, 13), -30, 60},
                    {QDate(2028, 2, 29), -188, 189},
                    {QDate(2027, 1, 2), -5, 3},
                    {QDate(2026, 6, 30), ParametresFenetre::PositionDernierLancement, 0}};
    for (const auto& fe : fenetres) {
        // Both leap-day rules are checked against every window.
        for (const JourBissextile regle : {JourBissextile::Fevrier28, JourBissextile::Mars1}) {
            ParametresFenetre p;
            p.tolerInf = fe.inf;
            p.tolerSup = fe.sup;
            p.derniereDate = QDateTime(QDate(2024, 2, 1), QTime(12, 0));
            p.bissextile = regle;
            // Here the run's moment is set to 08:30 rather than noon.
            const FenetreRecherche f = calculerFenetre(QDateTime(fe.aujourdhui, QTime(8, 30)), p);
            const int an = fe.aujourdhui.year();
            // Months 0 to 13 and days 0 to 32 step one past each valid end, so out-of-range inputs
            // must match too. Year 0 stands for none, and 1904 is a leap year far before each
            // window.
            for (int mois = 0; mois <= 13; ++mois)
                for (int jour = 0; jour <= 32; ++jour)
                    for (const int annee : {0, 1904, an - 1, an, an + 1})
                        QVERIFY2(::occurrenceAnnuelle(mois, jour, annee, f) ==
                                     calculerOccurrence(mois, jour, annee, f),
                                 qPrintable(QStringLiteral("%1: %2/%3/%4, rule %5")
                                                .arg(fe.aujourdhui.toString(Qt::ISODate))
                                                .arg(jour)
                                                .arg(mois)
                                                .arg(annee)
                                                .arg(int(regle))));
        }
    }
}

// The rule is stored as an int for the data column and cast back to JourBissextile in the test.
void TstFenetre::jourBissextile_data()
{
    QTest::addColumn<int>("annee");
    QTest::addColumn<int>("regle");
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("jour");
    QTest::addColumn<QDate>("attendu");
    const int f28 = int(JourBissextile::Fevrier28);
    const int m1 = int(JourBissextile::Mars1);
    QTest::newRow("28 February rule") << 2027 << f28 << 2 << 29 << QDate(2027, 2, 28);
    QTest::newRow("1 March rule") << 2027 << m1 << 2 << 29 << QDate(2027, 3, 1);
    QTest::newRow("1 March rule, leap year") << 2028 << m1 << 2 << 29 << QDate(2028, 2, 29);
    // 1900 is a century year not divisible by 400, so it has no 29 February, and the March rule
    // gives 1 March.
    QTest::newRow("1 March rule, 1900") << 1900 << m1 << 2 << 29 << QDate(1900, 3, 1);
    // 2000 is divisible by 400, so its 29 February stands under either rule.
    QTest::newRow("1 March rule, 2000") << 2000 << m1 << 2 << 29 << QDate(2000, 2, 29);
    // Only 29 February moves: other days past a month's end are cut to it.
    QTest::newRow("30 February, 1 March rule") << 2027 << m1 << 2 << 30 << QDate(2027, 2, 28);
    QTest::newRow("31 April") << 2027 << m1 << 4 << 31 << QDate(2027, 4, 30);
    // Month 13 exists in no year and yields an invalid date.
    QTest::newRow("month 13") << 2027 << f28 << 13 << 1 << QDate();
}

void TstFenetre::jourBissextile()
{
    QFETCH(int, annee);
    QFETCH(int, regle);
    QFETCH(int, mois);
    QFETCH(int, jour);
    QFETCH(QDate, attendu);
    QCOMPARE(jourAnnuel(annee, mois, jour, JourBissextile(regle)), attendu);
}

// Each row gives today, the offsets, a day of the month, the occurrence expected, and whether the
// window holds it.
void TstFenetre::regleMensuelle_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<int>("jour");
    QTest::addColumn<QDate>("occurrence");
    QTest::addColumn<bool>("dedans");
    // 5 May lies before the window's first day, 10 May, so the occurrence moves to 5 June. The
    // window ends on 4 June, one day short.
    QTest::newRow("before: next month, window too short")
        << QDate(2026, 5, 20) << -10 << 15 << 5 << QDate(2026, 6, 5) << false;
    // With +16, the window ends on 5 June and reaches that occurrence.
    QTest::newRow("before: next month, reached")
        << QDate(2026, 5, 20) << -10 << 16 << 5 << QDate(2026, 6, 5) << true;
    // 28 May lies past the window's end, 20 May, so the occurrence moves back to 28 April. -5
    // opens the window exactly on that day.
    QTest::newRow("after: previous month, reached")
        << QDate(2026, 5, 3) << -5 << 17 << 28 << QDate(2026, 4, 28) << true;
    // -4 opens the window on 29 April, one day too late.
    QTest::newRow("after: previous month, too short")
        << QDate(2026, 5, 3) << -4 << 17 << 28 << QDate(2026, 4, 28) << false;
    // 31 March lies past the window's end, 20 March. Moved back a month, the 31st is cut to
    // February's 28th, which the window from 26 February holds.
    QTest::newRow("31 March moved back to 28 February")
        << QDate(2026, 3, 3) << -5 << 17 << 31 << QDate(2026, 2, 28) << true;
}

// The rule returns a date even when the window misses it, so inclusion is checked on its own with
// contient.
void TstFenetre::regleMensuelle()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(int, jour);
    QFETCH(QDate, occurrence);
    QFETCH(bool, dedans);
    const FenetreRecherche f = Fenetre(aujourdhui, inf, sup);
    // The day is built in today's month. In these rows, 31 exists in March.
    const QDate d = ::regleMensuelle(QDate(aujourdhui.year(), aujourdhui.month(), jour), f);
    QCOMPARE(d, occurrence);
    QCOMPARE(f.contient(d), dedans);
}

// delaiDe(x, ref) counts calendar days from ref to x. Negative values mean x comes first, as with
// the -2 below.
void TstFenetre::delaiHeureEte()
{
    // 23- and 25-hour days still count as one day each.
    const QDateTime veille(QDate(2026, 3, 28), QTime(12, 0));
    // Noon to noon across the 23-hour day is 23 hours, and it still counts as 1.
    QCOMPARE(delaiDe(QDateTime(QDate(2026, 3, 29), QTime(12, 0)), veille), 1);
    // Ten days from 28 March include the short day and still give 10.
    QCOMPARE(delaiDe(QDateTime(QDate(2026, 4, 7), QTime(12, 0)), veille), 10);
    const QDateTime automne(QDate(2026, 10, 24), QTime(12, 0));
    QCOMPARE(delaiDe(QDateTime(QDate(2026, 10, 25), QTime(12, 0)), automne), 1);
    // Here the first argument is two days before the second, so the result is -2 across the
    // 25-hour day.
    QCOMPARE(delaiDe(automne, QDateTime(QDate(2026, 10, 26), QTime(12, 0))), -2);
    // A window whose first day lies before the change, seen in seconds.
    const FenetreRecherche f = Fenetre(QDate(2026, 3, 30), -2, 0);
    QCOMPARE(f.jourInf, QDate(2026, 3, 28));
    QVERIFY(f.contient(QDate(2026, 3, 28)));
    QVERIFY(!f.contient(QDate(2026, 3, 27)));
}

// The offsets 0, 1024 and 2048 are visited, then revisited in reverse. A day that comes back after
// another took its place must still get its own noon.
void TstFenetre::midisDuRun()
{
    // A window since a search years ago holds days that share a place in the
    // run's table of noons: each still gets its own, whatever the order.
    MidisDuRun midis;
    const QDate jour(2026, 12, 13);
    for (const int ecart : {0, 1024, 2048, 1024, 0, 1})
        QCOMPARE(midis.midi(jour.addDays(-ecart)), QDateTime(jour.addDays(-ecart), QTime(12, 0)));
    // Noon on 29 March comes after that morning's change, so it is two hours ahead of UTC.
    QCOMPARE(midis.midi(QDate(2026, 3, 29)).offsetFromUtc(), 2 * 3600); // summer time
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstFenetre)
#include "tst_fenetre.moc"
