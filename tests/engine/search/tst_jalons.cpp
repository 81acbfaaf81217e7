// Milestones: round ages, the wedding anniversaries that count, the day
// counts of a life, and their earlier announcement by the notification.
#include "engine/list/liste_evenements.h"
#include "engine/outputs/rappel.h"
#include "engine/search/jalons.h"
#include "engine/search/sources.h"
#include "outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>

// Registers AutreDate so that a QList<AutreDate> can be a column of the test tables.
Q_DECLARE_METATYPE(AutreDate)

using namespace OutilsMoteur;

namespace
{

// The birthdays of 20/12 fall 8 days after this day, inside the 30-day window of lignesDe.
const QDate Aujourdhui(2026, 12, 12);
const QString NbS(nombreDe);
// Mark appended to the text of a milestone row.
const QString Etoile = NbS + u"★"_qs;

// An age as the rows write it, for example " 37 ans" with no-break spaces.
QString Ans(int n)
{
    return NbS + QString::number(n) + NbS + u"ans"_qs;
}

// The rows of one contact in a window of 0 to 30 days from Aujourdhui.
ResultatsRecherche lignesDe(const Contact& c, bool jalonsJours = false)
{
    return executer(Fenetre(Aujourdhui, 0, 30), {}, {c}, {},
                    [jalonsJours](EntreesRecherche& e) { e.reglages.jalonsJours = jalonsJours; });
}

// Returns what follows the family name: the offset 4 skips the space and the three letters of
// "Lee", so the result starts at the space before the mark.
QString Suffixe(const QString& texte)
{
    return texte.sliced(texte.indexOf(NbS + u"Lee"_qs) + 4);
}

} // namespace

class TstJalons : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void anniversaires_data();
    void anniversaires();
    void noces_data();
    void noces();
    void jours_data();
    void jours();
    void texteJours_data();
    void texteJours();
    void rappel_data();
    void rappel();
};

void TstJalons::anniversaires_data()
{
    QTest::addColumn<int>("annee"); // of birth; the birthday falls on 20/12/2026
    QTest::addColumn<QList<AutreDate>>("autres");
    QTest::addColumn<QString>("suffixe");
    const QString gateau = NbS + u"🎂"_qs;
    // The unmarked ages are 17, 19, 21, 99, 101 and 105. The marked ones below are 18 and the
    // multiples of ten listed here, up to 150.
    for (const int age : {17, 19, 21, 99, 101, 105})
        QTest::addRow("%d: no mark", age) << 2026 - age << QList<AutreDate>{} << gateau + Ans(age);
    for (const int age : {18, 20, 30, 40, 50, 100, 110, 150})
        QTest::addRow("%d: marked", age)
            << 2026 - age << QList<AutreDate>{} << gateau + Ans(age) + Etoile;
    // A year of 0 or 1 gives no age, so the row shows only the cake and no mark.
    QTest::newRow("no year") << 0 << QList<AutreDate>{} << gateau;
    QTest::newRow("placeholder year") << 1 << QList<AutreDate>{} << gateau;
    // A death before the birthday drops the age even though the birth year is known, and so does a
    // death whose year is unknown.
    QTest::newRow("past a death") << 1976 << QList<AutreDate>{{AutreDate::Deces, {1, 5, 2020}, {}}}
                                  << gateau;
    QTest::newRow("death year unknown")
        << 1976 << QList<AutreDate>{{AutreDate::Deces, {1, 5, 0}, {}}} << gateau;
}

void TstJalons::anniversaires()
{
    QFETCH(int, annee);
    QFETCH(QList<AutreDate>, autres);
    QFETCH(QString, suffixe);
    Contact c = personne(u"id-1"_qs, u"Ann"_qs, u"Lee"_qs, DateNaissance{20, 12, annee});
    c.autresDates = autres;
    const ResultatsRecherche r = lignesDe(c);
    // The birthday is expected as the first row.
    QVERIFY(r.size() >= 1);
    QCOMPARE(Suffixe(r.evenmt.first()), suffixe);
    // The row carries the milestone for the notification.
    ListeEvenements liste;
    liste.remplirModele(r, QDateTime(Aujourdhui, QTime(12, 0)));
    const ChampsContact* champs = liste.champsContact(0);
    QVERIFY(champs);
    // The flag on the fields must agree with the star in the text: true for exactly the rows whose
    // suffix ends with it.
    QCOMPARE(champs->jalon, suffixe.endsWith(u"★"));
}

void TstJalons::noces_data()
{
    QTest::addColumn<int>("annees");
    QTest::addColumn<bool>("marque");
    // Marked years of marriage: 10, 20, 25, 30, 40, 50, 60 and 70. The years below, such as 35,
    // 45, 75, 80 and 100, are not marked.
    for (const int n : {10, 20, 25, 30, 40, 50, 60, 70})
        QTest::addRow("%d years", n) << n << true;
    for (const int n : {1, 9, 11, 24, 26, 35, 45, 75, 80, 100})
        QTest::addRow("%d years", n) << n << false;
}

void TstJalons::noces()
{
    QFETCH(int, annees);
    QFETCH(bool, marque);
    Contact c = personne(u"id-1"_qs, u"Ann"_qs, u"Lee"_qs, DateNaissance{5, 3, 1930});
    const AutreDate mariage{AutreDate::Mariage, {20, 12, 2026 - annees}, {}};
    c.autresDates = {mariage};
    const FenetreRecherche f = Fenetre(Aujourdhui, 0, 30);
    // Builds the context of one run by hand, to evaluate a single date without a whole search; the
    // two strings are the plural and singular words for years that the expected texts use.
    ContexteRun ctx{f, {}, {false, true, u"ans"_qs, u"an"_qs}, QLocale(), {}};
    const EvenementContact ev = evaluerAutreDate(c, mariage, ctx);
    QVERIFY(ev.dansFenetre);
    // One year is written with the singular word, as " 1 an"; every other count uses Ans().
    QCOMPARE(Suffixe(ev.texte), NbS + u"💍"_qs +
                                    (annees == 1 ? NbS + u"1"_qs + NbS + u"an"_qs : Ans(annees)) +
                                    (marque ? Etoile : QString()));
    QCOMPARE(ev.jalon, marque);
    // A labelled date or a death of the same years is no milestone.
    for (const AutreDate::Genre genre : {AutreDate::Libelle, AutreDate::Deces})
        QVERIFY(!evaluerAutreDate(c, {genre, mariage.date, u"x"_qs}, ctx).jalon);
}

void TstJalons::jours_data()
{
    QTest::addColumn<QDate>("naissance");
    QTest::addColumn<bool>("reglage");
    QTest::addColumn<QList<AutreDate>>("autres");
    QTest::addColumn<QDate>("jour"); // invalid: no day-count row
    QTest::addColumn<QString>("compte");
    // Last day of the 30-day window.
    const QDate fin = Aujourdhui.addDays(30);
    const QList<AutreDate> aucune;
    QTest::newRow("10,000 today") << Aujourdhui.addDays(-10000) << true << aucune << Aujourdhui
                                  << u"10 000"_qs;
    QTest::newRow("10,000 on the window's last day")
        << fin.addDays(-10000) << true << aucune << fin << u"10 000"_qs;
    // Born 9,999 days before the last day, the 10,000th day would fall one day past the window, so
    // no row is made.
    QTest::newRow("9,999 on the last day: none")
        << fin.addDays(-9999) << true << aucune << QDate() << QString();
    // The 10,000th day was yesterday, before the window's first day.
    QTest::newRow("10,001 today: none")
        << Aujourdhui.addDays(-10001) << true << aucune << QDate() << QString();
    // Day counts at 11,000 and 25,000 are marked as well as 10,000.
    QTest::newRow("11,000") << Aujourdhui.addDays(3 - 11000) << true << aucune
                            << Aujourdhui.addDays(3) << u"11 000"_qs;
    QTest::newRow("25,000") << Aujourdhui.addDays(9 - 25000) << true << aucune
                            << Aujourdhui.addDays(9) << u"25 000"_qs;
    QTest::newRow("off by default")
        << Aujourdhui.addDays(-10000) << false << aucune << QDate() << QString();
    // A death on 01/12/2026, before the 11,000th day, removes the row. A death on that very day,
    // 15/12 (12/12 + 3), keeps it.
    QTest::newRow("past a death") << Aujourdhui.addDays(3 - 11000) << true
                                  << QList<AutreDate>{{AutreDate::Deces, {1, 12, 2026}, {}}}
                                  << QDate() << QString();
    QTest::newRow("on the day of the death")
        << Aujourdhui.addDays(3 - 11000) << true
        << QList<AutreDate>{{AutreDate::Deces, {15, 12, 2026}, {}}} << Aujourdhui.addDays(3)
        << u"11 000"_qs;
}

void TstJalons::jours()
{
    QFETCH(QDate, naissance);
    QFETCH(bool, reglage);
    QFETCH(QList<AutreDate>, autres);
    QFETCH(QDate, jour);
    QFETCH(QString, compte);
    Contact c = personne(u"id-1"_qs, u"Ann"_qs, u"Lee"_qs,
                         DateNaissance{naissance.day(), naissance.month(), naissance.year()});
    c.autresDates = autres;
    const ResultatsRecherche r = lignesDe(c, reglage);
    QStringList comptes;
    QList<QDateTime> dates;
    // Keeps only the day-count rows, recognised by the word "jours", together with their dates.
    for (qsizetype i = 0; i < r.size(); ++i)
        if (r.evenmt.at(i).contains(u"jours"_qs)) {
            comptes << r.evenmt.at(i);
            dates << r.eveDate.at(i);
        }
    if (!jour.isValid()) {
        QCOMPARE(comptes, QStringList());
        return;
    }
    // The row leads with the birth date in the locale's short form, not the day of the count. It
    // has the cake, and the count is grouped with U+202F as in TexteJours.
    const QString attendu = QLocale().toString(naissance, QLocale::ShortFormat) + NbS + u"Ann"_qs +
                            NbS + u"Lee"_qs + NbS + u"🎂"_qs + NbS +
                            QString(compte).replace(u' ', QChar(0x202F)) + u" jours"_qs + Etoile;
    QCOMPARE(comptes, QStringList{attendu});
    // The only day-count row is dated at noon of the expected day.
    QCOMPARE(dates, QList<QDateTime>{QDateTime(jour, QTime(12, 0))});
}

void TstJalons::texteJours_data()
{
    QTest::addColumn<qint64>("jours");
    QTest::addColumn<QString>("texte");
    QTest::newRow("10 000") << qint64(10000) << u"10\u202F000 jours"_qs;
    QTest::newRow("999 999") << qint64(999999) << u"999\u202F999 jours"_qs;
    QTest::newRow("1 000 000") << qint64(1000000) << u"1\u202F000\u202F000 jours"_qs;
    QTest::newRow("999") << qint64(999) << u"999 jours"_qs;
}

void TstJalons::texteJours()
{
    QFETCH(qint64, jours);
    QFETCH(QString, texte);
    // The count replaces the template's "¿%", grouped in thousands by U+202F; 999 has no
    // separator.
    QCOMPARE(TexteJours(jours, u"¿% jours"_qs), texte);
}

void TstJalons::rappel_data()
{
    // Today, tomorrow and in 14 days: an ordinary birthday and a milestone.
    QTest::addColumn<int>("avance");
    // The ordinary lead and the milestones' lead, each in days.
    QTest::addColumn<int>("avanceJalons");
    QTest::addColumn<QStringList>("annonces"); // the names announced, in the list's order
    // Per the expected lists, a lead of n reaches rows up to n days ahead: 14 reaches both
    // tomorrow's row and the 14-day rows, 13 misses the 14-day milestones, and 0 misses tomorrow's
    // row.
    QTest::newRow("defaults: the milestone 14 days ahead, not the ordinary row")
        << 1 << 14 << QStringList{u"Proche"_qs, u"Jalon"_qs, u"Noces"_qs, u"Jours"_qs};
    QTest::newRow("milestones' lead 13: only tomorrow") << 1 << 13 << QStringList{u"Proche"_qs};
    QTest::newRow("milestones' lead 0") << 1 << 0 << QStringList{u"Proche"_qs};
    QTest::newRow("an ordinary lead of 14 takes every row")
        << 14 << 0
        << QStringList{u"Proche"_qs, u"Ordinaire"_qs, u"Jalon"_qs, u"Noces"_qs, u"Jours"_qs};
    QTest::newRow("nothing today") << 0 << 0 << QStringList{};
}

void TstJalons::rappel()
{
    QFETCH(int, avance);
    QFETCH(int, avanceJalons);
    QFETCH(QStringList, annonces);
    const QDate dans14 = Aujourdhui.addDays(14);
    // On day 14 (26/12/2026), Ordinaire turns 37, which is unmarked; Jalon turns 50 and Noces
    // reaches 25 years of marriage, both marked. Proche turns 51 tomorrow.
    Contact noces = personne(u"id-n"_qs, u"Noces"_qs, u"Lee"_qs, DateNaissance{5, 3, 1950});
    noces.autresDates = {{AutreDate::Mariage, {dans14.day(), dans14.month(), 2001}, {}}};
    const QList<Contact> contacts{
        personne(u"id-d"_qs, u"Proche"_qs, u"Lee"_qs, DateNaissance{13, 12, 1975}),
        personne(u"id-o"_qs, u"Ordinaire"_qs, u"Lee"_qs,
                 DateNaissance{dans14.day(), dans14.month(), 1989}),
        personne(u"id-j"_qs, u"Jalon"_qs, u"Lee"_qs,
                 DateNaissance{dans14.day(), dans14.month(), 1976}),
        noces,
        personne(u"id-k"_qs, u"Jours"_qs, u"Lee"_qs,
                 DateNaissance{dans14.addDays(-20000).day(), dans14.addDays(-20000).month(),
                               dans14.addDays(-20000).year()}),
    };
    ListeEvenements liste;
    // The window of 20 days includes day 14, and day counts are switched on so that Jours gets its
    // row.
    liste.remplirModele(executer(Fenetre(Aujourdhui, 0, 20), {}, contacts, {},
                                 [](EntreesRecherche& e) { e.reglages.jalonsJours = true; }),
                        QDateTime(Aujourdhui, QTime(12, 0)));
    const Rappel r = rappelDe(liste, avance, avanceJalons);
    QCOMPARE(r.nombre, annonces.size());
    QStringList lus;
    // Each body line is matched to a contact by the first name between plain spaces, contact by
    // contact, so the names come out in the body's order.
    for (const QString& ligne : r.corps.split(u'\n', Qt::SkipEmptyParts))
        for (const Contact& c : contacts)
            if (ligne.contains(u' ' + c.prenom + u' ')) lus << c.prenom;
    QCOMPARE(lus, annonces);
}

QTEST_GUILESS_MAIN(TstJalons)
#include "tst_jalons.moc"
