// Cleaning of event texts and the birthday events of the address book.
#include "engine/list/index_textes.h"
#include "engine/list/liste_evenements.h"
#include "engine/search/sources.h"
#include "engine/search/texte_evenement.h"
#include "outils_moteur.h"

// Registering the type lets AutreDate be a QTest data column.
Q_DECLARE_METATYPE(AutreDate)
#include "tests/support/test_support.h"

#include <QTest>

using namespace OutilsMoteur;

// The TZ member keeps the noon dates in the rows the same on every machine.
class TstTextes : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    // The French locale gives the dd/MM/yyyy and dd/MM dates in the expected texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void purgeTexte_data();
    void purgeTexte();
    void purgeEvenement();
    void texteContact_data();
    void texteContact();
    void anniversaires_data();
    void anniversaires();
    void autresDates_data();
    void autresDates();
    void pasDAgeApresLeDeces_data();
    void pasDAgeApresLeDeces();
    void gardesPrennentLOccurrence_data();
    void gardesPrennentLOccurrence();
    void tabulationDansUneLigne_data();
    void tabulationDansUneLigne();
    void jourBissextile_data();
    void jourBissextile();
    void doublonsEtOrdre();
    void fichiersDesCartes();
    void texteLongCoupeAvantAge();
    void sansCasse_data();
    void sansCasse();
    void indexTextes();
};

// The columns follow purgeTexte's parameters: text, maximum length, characters removed, characters
// whose runs are squeezed, trimming, and dropping of line ends.
void TstTextes::purgeTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("squeeze");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("lineEnds");
    QTest::addColumn<QString>("attendu");

    // All 32 C0 controls, of which only tab, LF and CR survive the fixed cleaning.
    QString controles;
    for (char16_t c = 0; c < 32; ++c)
        controles.append(QChar(c));
    QTest::newRow("fixed control set keeps tab, LF, CR")
        << controles + "a" << 0 << ""
        << "" << false << false << QStringLiteral("\t\n\ra");
    QTest::newRow("line ends dropped") << "a\r\nb\nc\rd" << 0 << ""
                                       << "" << false << true << "abcd";
    // The worker's settings: cut at 200, tab removed, line ends dropped; the BEL goes as a
    // control.
    QTest::newRow("worker's cleaning") << "a\tb\u0007c\r\n"
                                       << 200 << "\t"
                                       << "" << false << true << "abc";
    QTest::newRow("remove set") << "a-b_c" << 0 << "-_"
                                << "" << false << false << "abc";
    // Runs of a squeezed character shrink to one.
    QTest::newRow("squeeze runs") << "a   b  c d" << 0 << ""
                                  << " " << false << false << "a b c d";
    // Each squeezed character is handled on its own: ".." becomes "." and "--" becomes "-", but
    // ".-" stays.
    QTest::newRow("squeeze two characters") << "a..--b" << 0 << ""
                                            << ".-" << false << false << "a.-b";
    // Trimming applies together with squeezing; the next row shows it alone changes nothing.
    QTest::newRow("trim with squeeze") << "  a  b  " << 0 << ""
                                       << " " << true << false << "a b";
    QTest::newRow("trim without squeeze does nothing") << "  a " << 0 << ""
                                                       << "" << true << false << "  a ";
    QTest::newRow("all trimmed") << "    " << 0 << ""
                                 << " " << true << false << "";
    QTest::newRow("cut") << "abcdef" << 3 << ""
                         << "" << false << false << "abc";
    QTest::newRow("cut after removal") << "a\u0001bcdef" << 3 << ""
                                       << "" << false << false << "abc";
    // Half an emoji would print as "?": the whole pair goes.
    QTest::newRow("cut before a surrogate pair") << QStringLiteral("ab🎂") << 3 << ""
                                                 << "" << false << false << "ab";
    // "a🎂b" is four UTF-16 units; a limit of 3 keeps "a" and the whole pair.
    QTest::newRow("surrogate pair that fits") << QStringLiteral("a🎂b") << 3 << ""
                                              << "" << false << false << QStringLiteral("a🎂");
    // The no-break space is neither a control nor squeezed here, so it stays.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b") << 0 << ""
                                         << "" << false << false << QStringLiteral("a\u00A0b");
    QTest::newRow("empty") << "" << 5 << "\t"
                           << " " << true << true << "";
}

void TstTextes::purgeTexte()
{
    QFETCH(QString, texte);
    QFETCH(int, maximum);
    QFETCH(QString, remove);
    QFETCH(QString, squeeze);
    QFETCH(bool, trim);
    QFETCH(bool, lineEnds);
    QFETCH(QString, attendu);
    // The global qualifier reaches the free function rather than this slot of the same name.
    QCOMPARE(::purgeTexte(texte, maximum, remove, squeeze, trim, lineEnds), attendu);
}

// The event cleaning takes a faster road for clean texts; it must end where
// the general cleaning does (with a tab become a space), wherever a control
// character sits among the characters it tests four at a time, and next to
// units near its thresholds.
void TstTextes::purgeEvenement()
{
    // Units near the fast road's thresholds: controls, space, DEL, no-break space, 0x7FFF and
    // 0x8000, a high surrogate and 0xFFFF.
    const QList<char16_t> voisins = {0x00, 0x09, 0x0A,   0x0D,   0x1F,   0x20,  0x21,
                                     0x7F, 0xA0, 0x7FFF, 0x8000, 0xD83C, 0xFFFF};
    // Lengths around groups of four and around the 200 limit; 0 skips the inner loop.
    for (int longueur : {0, 1, 3, 4, 5, 8, 9, 199, 200, 201, 260}) {
        for (char16_t voisin : voisins) {
            // At most nine places from the start, each mirrored near the end (place / 2 from it),
            // so controls land in several positions within a group of four.
            for (int place = 0; place < std::min(longueur, 9); ++place) {
                QString texte(longueur, u'a');
                texte[place] = QChar(voisin);
                texte[longueur - 1 - place / 2] = QChar(voisin);
                // The reference: tabs turned into spaces, then the general cleaning with the
                // worker's limit and line ends dropped.
                const QString attendu =
                    ::purgeTexte(QString(texte).replace(u'\t', u' '), 200, {}, {}, false, true);
                QCOMPARE(::purgeEvenement(texte), attendu);
            }
        }
    }
    // An emoji across the 200th character goes whole, on both roads.
    const QString debut(199, u'a');
    // The emoji would take units 199 and 200, so it goes whole and 199 'a' remain; the next line
    // checks the same with a tab after it.
    QCOMPARE(::purgeEvenement(debut + QStringLiteral("🎉 x")), debut);
    QCOMPARE(::purgeEvenement(debut + QStringLiteral("🎉\t")), debut);
    // With 198 'a' the emoji ends exactly at 200 and stays.
    QCOMPARE(::purgeEvenement(debut.first(198) + QStringLiteral("🎉 x")),
             debut.first(198) + QStringLiteral("🎉"));
}

void TstTextes::texteContact_data()
{
    QTest::addColumn<Contact>("contact");
    QTest::addColumn<bool>("societe");
    QTest::addColumn<bool>("tel");
    QTest::addColumn<QString>("attendu");
    const DateNaissance n{10, 12, 1990};
    const QString nb(nombreDe);
    // Only the first e-mail is shown, in angle brackets, while company and telephone are off.
    QTest::newRow("names and first e-mail")
        << personne("u1", "F", "L", n, {"a@x", "b@x"}, {"01", "02"}, "Acme") << false << false
        << "10/12/1990" + nb + "F" + nb + "L" + nb + "<a@x>";
    QTest::newRow("company and first telephone")
        << personne("u1", "F", "L", n, {"a@x"}, {"01", "02"}, "Acme") << true << true
        << "10/12/1990" + nb + "F" + nb + "L" + nb + "Acme" + nb + "<a@x>" + nb + "01";
    // An empty company is skipped even when companies are shown.
    QTest::newRow("empty company is left out") << personne("u1", "F", "L", n, {}, {}, "") << true
                                               << false << "10/12/1990" + nb + "F" + nb + "L";
    QTest::newRow("no names") << personne("u1", "", "", n, {"a@x"}) << false << false
                              << "10/12/1990" + nb + "<a@x>";
    // Exports write an empty EMAIL or TEL before the real one.
    QTest::newRow("empty e-mail and telephone: the next ones")
        << personne("u1", "F", "", n, {"", "a@x", "b@x"}, {"", "01"}) << false << true
        << "10/12/1990" + nb + "F" + nb + "<a@x>" + nb + "01";
    // When every e-mail and telephone is empty, neither is shown.
    QTest::newRow("only empty ones: no address, no telephone")
        << personne("u1", "F", "", n, {"", ""}, {""}) << false << true << "10/12/1990" + nb + "F";
    // A tab becomes a space and a line break is removed, joining "Du" and "Pont".
    QTest::newRow("tab as a space, line break joined up")
        << personne("u1", "Jean\tPaul", "Du\nPont", n) << false << false
        << "10/12/1990" + nb + "Jean Paul" + nb + "DuPont";
    // Year 0 means unknown: the date shows day and month only.
    QTest::newRow("no year: day and month only")
        << personne("u1", "F", "", DateNaissance{29, 2, 0}) << false << false << "29/02" + nb + "F";
}

void TstTextes::texteContact()
{
    QFETCH(Contact, contact);
    QFETCH(bool, societe);
    QFETCH(bool, tel);
    QFETCH(QString, attendu);
    // A window of 180 days on each side of 12 December 2026, so every birthday in the rows falls
    // inside it.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), -180, 180);
    ContexteRun ctx{
        f, {}, {societe, tel, QStringLiteral("ans"), QStringLiteral("an")}, QLocale(), {}};
    const EvenementContact ev = evaluerContact(contact, ctx);
    QVERIFY(ev.dansFenetre);
    // Without a year, the cake alone.
    const QString age = contact.naissance.anneeConnue()
                            ? suffixeAge(SuffixeAnniversaire, 36, QStringLiteral("ans"))
                            : QString(nombreDe) + SuffixeAnniversaire.toString();
    QCOMPARE(ev.texte, attendu + age);
}

// Each row gives today, the window's bounds, the birth date, the expected day (invalid when not
// listed) and the suffix after the name.
void TstTextes::anniversaires_data()
{
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<int>("inf");
    QTest::addColumn<int>("sup");
    QTest::addColumn<DateNaissance>("naissance");
    QTest::addColumn<QDate>("jour"); // invalid: not listed
    QTest::addColumn<QString>("suffixe");
    const QString nb(nombreDe);
    auto age = [&](int n) {
        return nb + QStringLiteral("🎂") + nb + QString::number(n) + nb + "ans";
    };
    // Without an age, the cake still says it is a birthday.
    const QString gateau = nb + QStringLiteral("🎂");
    QTest::newRow("listed in December")
        << QDate(2026, 12, 1) << 0 << 30 << DateNaissance{10, 12, 1990} << QDate(2026, 12, 10)
        << age(36);
    // A window reaching past the new year finds 3 January 2027, at 47 years.
    QTest::newRow("next January") << QDate(2026, 12, 20) << -10 << 30 << DateNaissance{3, 1, 1980}
                                  << QDate(2027, 1, 3) << age(47);
    // Born this year: age 0, so only the cake is shown.
    QTest::newRow("born this year: the cake alone")
        << QDate(2026, 12, 1) << -30 << 30 << DateNaissance{5, 11, 2026} << QDate(2026, 11, 5)
        << gateau;
    // In a common year, 29 February is listed on 28 February.
    QTest::newRow("29 February, common year")
        << QDate(2027, 2, 20) << 0 << 30 << DateNaissance{29, 2, 1980} << QDate(2027, 2, 28)
        << age(47);
    // The first step lands in 2023 and cuts the day; the next year starts
    // again from the 29th.
    QTest::newRow("29 February, leap year after a common one")
        << QDate(2024, 2, 20) << -60 << 30 << DateNaissance{29, 2, 1980} << QDate(2024, 2, 29)
        << age(44);
    // One year takes the singular "an".
    QTest::newRow("one year old: singular")
        << QDate(2026, 12, 1) << 0 << 30 << DateNaissance{10, 12, 2025} << QDate(2026, 12, 10)
        << nb + QStringLiteral("🎂") + nb + "1" + nb + "an";
    // Without a year the first occurrence is looked for from the window's
    // first year, which may be last year.
    QTest::newRow("no year, late December seen in January")
        << QDate(2027, 1, 2) << -7 << 7 << DateNaissance{30, 12, 0} << QDate(2026, 12, 30)
        << gateau;
    QTest::newRow("no year, 29 February in a leap year")
        << QDate(2024, 2, 20) << -60 << 30 << DateNaissance{29, 2, 0} << QDate(2024, 2, 29)
        << gateau;
    QTest::newRow("no year: reference year, no age")
        << QDate(2026, 12, 1) << 0 << 30 << DateNaissance{10, 12, 0} << QDate(2026, 12, 10)
        << gateau;
    QTest::newRow("no year, next January") << QDate(2026, 12, 20) << -10 << 30
                                           << DateNaissance{3, 1, 0} << QDate(2027, 1, 3) << gateau;
    // A window of more than a year: the occurrence nearest today, with its age.
    QTest::newRow("378 days: the coming birthday, not last year's")
        << QDate(2026, 12, 12) << -188 << 189 << DateNaissance{10, 6, 1990} << QDate(2027, 6, 10)
        << age(37);
    // An age above 150 is a placeholder year: a year-less birthday, no age.
    QTest::newRow("year 0001: no age") << QDate(2026, 12, 12) << -180 << 180
                                       << DateNaissance{16, 3, 1} << QDate(2027, 3, 16) << gateau;
    QTest::newRow("age 150 is shown, a milestone")
        << QDate(2026, 12, 12) << 0 << 30 << DateNaissance{20, 12, 1876} << QDate(2026, 12, 20)
        << age(150) + nb + QStringLiteral("★");
    QTest::newRow("age 151: no age")
        << QDate(2026, 12, 12) << 0 << 30 << DateNaissance{20, 12, 1875} << QDate(2026, 12, 20)
        << gateau;
    // The age is the occurrence's: next March, 1876 gives 151.
    QTest::newRow("age 151 at next year's occurrence: no age")
        << QDate(2026, 12, 12) << -180 << 180 << DateNaissance{1, 3, 1876} << QDate(2027, 3, 1)
        << gateau;
    // The window ends on 6 December, before the 10th.
    QTest::newRow("outside") << QDate(2026, 12, 1) << 0 << 5 << DateNaissance{10, 12, 1990}
                             << QDate() << "";
    // An empty birth date and an impossible month give no row.
    QTest::newRow("no birthday") << QDate(2026, 12, 1) << -188 << 189 << DateNaissance{} << QDate()
                                 << "";
    QTest::newRow("impossible month")
        << QDate(2026, 12, 1) << -188 << 189 << DateNaissance{1, 13, 1990} << QDate() << "";
}

void TstTextes::anniversaires()
{
    QFETCH(QDate, aujourdhui);
    QFETCH(int, inf);
    QFETCH(int, sup);
    QFETCH(DateNaissance, naissance);
    QFETCH(QDate, jour);
    QFETCH(QString, suffixe);
    const FenetreRecherche f = Fenetre(aujourdhui, inf, sup);
    const ResultatsRecherche r = executer(f, {}, {personne("id-1", "Ann", "", naissance)});
    if (!jour.isValid()) {
        QCOMPARE(r.size(), 0);
        return;
    }
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.eveDate.first(), QDateTime(jour, QTime(12, 0)));
    QCOMPARE(r.eveIDpers.first(), QStringLiteral("id-1"));
    // The row ends with the separator, the name and the expected suffix.
    QVERIFY2(r.evenmt.first().endsWith(QString(nombreDe) + "Ann" + suffixe),
             qPrintable(r.evenmt.first()));
    // The date leads the row, with its year only when an age can be given.
    const QString date = QLocale().toString(
        QDate(naissance.annee ? naissance.annee : 2000, naissance.mois, naissance.jour),
        QLocale::ShortFormat);
    const bool sansAge = suffixe == QString(nombreDe) + QStringLiteral("🎂");
    // The text before the first separator is the date: only "dd/MM" when there is no age, unless
    // the person was born this year.
    QCOMPARE(r.evenmt.first().first(r.evenmt.first().indexOf(nombreDe)),
             sansAge && naissance.annee != 2026 ? date.first(5) : date);
}

// Each row gives the other date and the suffix after the surname, or "" when it is outside the
// window.
void TstTextes::autresDates_data()
{
    QTest::addColumn<AutreDate>("date");
    QTest::addColumn<QString>("suffixe"); // after the name, "" when not listed
    const QString nb(nombreDe);
    const auto ans = [&](int n) { return nb + QString::number(n) + nb + "ans"; };
    // Married on 20 December 1994, the couple reaches 32 years on 20 December 2026.
    QTest::newRow("wedding") << AutreDate{AutreDate::Mariage, {20, 12, 1994}, {}}
                             << nb + "💍" + ans(32);
    QTest::newRow("wedding, no year") << AutreDate{AutreDate::Mariage, {20, 12, 0}, {}} << nb + "💍";
    // A labelled date shows its label after the mark.
    QTest::newRow("labelled date") << AutreDate{AutreDate::Libelle, {20, 12, 2021}, "Rencontre"}
                                   << nb + "📅" + nb + "Rencontre" + ans(5);
    QTest::newRow("labelled date, one year")
        << AutreDate{AutreDate::Libelle, {20, 12, 2025}, "Chat"}
        << nb + "📅" + nb + "Chat" + nb + "1" + nb + "an";
    QTest::newRow("death") << AutreDate{AutreDate::Deces, {20, 12, 2016}, {}}
                           << nb + "🕯" + ans(10);
    QTest::newRow("placeholder year: no years")
        << AutreDate{AutreDate::Mariage, {20, 12, 1}, {}} << nb + "💍";
    // The address books' own labels in the user's language; a free one as written.
    QTest::newRow("standard label")
        << AutreDate{AutreDate::Libelle, {20, 12, 2021}, "Other", LibelleStandard::Autre}
        << nb + "📅" + nb + "Autre" + ans(5);
    QTest::newRow("standard label, no year")
        << AutreDate{AutreDate::Libelle, {20, 12, 0}, "Work", LibelleStandard::Travail}
        << nb + "📅" + nb + "Travail";
    // A free label is shown as written, even when it is the same word as a standard one.
    QTest::newRow("free label of the same word")
        << AutreDate{AutreDate::Libelle, {20, 12, 2021}, "Other", LibelleStandard::Aucun}
        << nb + "📅" + nb + "Other" + ans(5);
    // 20 January is not inside 12 December plus 30 days.
    QTest::newRow("outside the window") << AutreDate{AutreDate::Deces, {20, 1, 2016}, {}} << "";
}

void TstTextes::autresDates()
{
    // A row like the person's birthday row, its own date first, then the mark
    // and the years reached; only while the setting shows them.
    QFETCH(AutreDate, date);
    QFETCH(QString, suffixe);
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), 0, 30);
    // The birthday on 5 March falls outside the window, so the only possible row is the other
    // date's.
    Contact c = personne("id-1", "Ann", "Lee", DateNaissance{5, 3, 1970}, {"a@x"}, {"01"});
    c.autresDates = {date};
    // Company off and telephone on, so the row ends with "<a@x>" and "01".
    ReglagesContact reglages{false, true, QStringLiteral("ans"), QStringLiteral("an")};
    reglages.libellesStandard = {"Autre", "Domicile", "Travail", "École"};
    ContexteRun ctx{f, {}, reglages, QLocale(), {}};
    const EvenementContact ev = evaluerAutreDate(c, date, ctx);
    QCOMPARE(ev.dansFenetre, !suffixe.isEmpty());
    const ResultatsRecherche r = executer(f, {}, {c});
    if (suffixe.isEmpty()) {
        QCOMPARE(r.size(), 0);
        return;
    }
    const QString nb(nombreDe);
    // A year above 1 is shown; year 0 or the placeholder 1 give day and month only.
    const QString jour = date.date.annee > 1 ? QStringLiteral("20/12/%1").arg(date.date.annee)
                                             : QStringLiteral("20/12");
    QCOMPARE(ev.texte, jour + nb + "Ann" + nb + "Lee" + nb + "<a@x>" + nb + "01" + suffixe);
    QCOMPARE(ev.jour, QDate(2026, 12, 20));
    QCOMPARE(r.evenmt, QStringList{ev.texte});
    QCOMPARE(r.eveIDpers, QStringList{"id-1"});
    // The same contact through a full search with afficherAutresDates off gives no row at all.
    EntreesRecherche e = entreesParDefaut(f);
    auto carnet = std::make_shared<CarnetFaux>();
    carnet->contacts = {c};
    e.carnet = carnet;
    e.thDrapDsAdrBook = true;
    e.reglages.afficherAutresDates = false;
    ResultatsRecherche sans;
    chercherEvenements(e, sans);
    QCOMPARE(sans.size(), 0);
}

// Each row gives the other dates and the expected suffixes after the surname, birthday first.
void TstTextes::pasDAgeApresLeDeces_data()
{
    QTest::addColumn<QList<AutreDate>>("autres");
    QTest::addColumn<QStringList>("suffixes"); // of the rows, birthday first
    const QString nb(nombreDe);
    const auto ans = [&](int n) { return nb + QString::number(n) + nb + "ans"; };
    // Born on 20 December 1939 and married on 21 December 1960: 87 and 66 years in 2026.
    const AutreDate mariage{AutreDate::Mariage, {21, 12, 1960}, {}};
    QTest::newRow("alive: the age")
        << QList<AutreDate>{mariage} << QStringList{nb + "🎂" + ans(87), nb + "💍" + ans(66)};
    // The death row keeps its years; the other rows count none past it.
    QTest::newRow("died before") << QList<AutreDate>{mariage,
                                                     {AutreDate::Deces, {22, 12, 2020}, {}}}
                                 << QStringList{nb + "🎂", nb + "💍", nb + "🕯" + ans(6)};
    // With the death's year unknown, no age is counted at all.
    QTest::newRow("died, no year known") << QList<AutreDate>{{AutreDate::Deces, {22, 12, 0}, {}}}
                                         << QStringList{nb + "🎂", nb + "🕯"};
    // A death on the birthday itself still counts that birthday's 87 years; the death row, at zero
    // years, shows the candle alone.
    QTest::newRow("died on that birthday: it was reached")
        << QList<AutreDate>{{AutreDate::Deces, {20, 12, 2026}, {}}}
        << QStringList{nb + "🎂" + ans(87), nb + "🕯"};
    // The death on 1 December is before the window, so it has no row, yet the two later rows lose
    // their years.
    QTest::newRow("died this year, before both days")
        << QList<AutreDate>{mariage, {AutreDate::Deces, {1, 12, 2026}, {}}}
        << QStringList{nb + "🎂", nb + "💍"};
    // A labelled date after the death shows its label but no years.
    QTest::newRow("labelled date past the death")
        << QList<AutreDate>{{AutreDate::Libelle, {23, 12, 2000}, "Baptême"},
                            {AutreDate::Deces, {22, 12, 2020}, {}}}
        << QStringList{nb + "🎂", nb + "📅" + nb + "Baptême", nb + "🕯" + ans(6)};
}

void TstTextes::pasDAgeApresLeDeces()
{
    // No age is counted past a person's death, nor at all when its year is
    // unknown: the birthday keeps its cake, the death its candle and years.
    QFETCH(QList<AutreDate>, autres);
    QFETCH(QStringList, suffixes);
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 12), 0, 30);
    Contact c = personne("id-1", "Ann", "Lee", DateNaissance{20, 12, 1939});
    c.autresDates = autres;
    const ResultatsRecherche r = executer(f, {}, {c});
    QStringList lus;
    for (const QString& texte : r.evenmt)
        lus << texte.sliced(texte.indexOf(QString(nombreDe) + "Lee") + 4);
    QCOMPARE(lus, suffixes);
}

void TstTextes::gardesPrennentLOccurrence_data()
{
    // The first column's texts are kept on 20 November 2025; the second gives the event file's
    // lines.
    QTest::addColumn<QStringList>("gardes"); // kept on 20 November 2025
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QList<Contact>>("contacts");
    QTest::addColumn<int>("rangs");
    QTest::addColumn<QDate>("jour"); // of every kept row
    const QString gateau = QString(nombreDe) + "🎂";
    const QDate ancien(2025, 11, 20);
    const QDate occurrence(2026, 11, 20);
    const QStringList controle{"20/11 Contrôle technique"};
    // The window, 14 October 2026 to 12 January 2027, holds the occurrence on 20 November 2026.
    QTest::newRow("a year later: the line's coming occurrence")
        << controle << controle << QList<Contact>{} << 1 << occurrence;
    QTest::newRow("letter case ignored") << QStringList{"20/11 CONTRÔLE technique"} << controle
                                         << QList<Contact>{} << 1 << occurrence;
    // Both kept copies take the occurrence, and the file's line adds no third row.
    QTest::newRow("kept twice: both stand for it")
        << controle + controle << controle << QList<Contact>{} << 2 << occurrence;
    // The kept text equals the contact's birthday row, so the contact adds no row of its own.
    QTest::newRow("birthday without a year")
        << QStringList{"20/11" + QString(nombreDe) + "Ann" + gateau} << QStringList{}
        << QList<Contact>{personne("id-1", "Ann", "", DateNaissance{20, 11, 0})} << 1 << occurrence;
    // The occurrence nearest today is outside the window: the kept date stays.
    QTest::newRow("no occurrence in the window")
        << QStringList{"20/03 Vaccin"} << QStringList{"20/03 Vaccin"} << QList<Contact>{} << 1
        << QDate(2025, 11, 20);
    // The age changed the text: another event, listed beside the kept one.
    QTest::newRow("another text") << QStringList{"20/11/2000 Mariage"}
                                  << QStringList{"20/11/2000 Mariage"} << QList<Contact>{} << 2
                                  << ancien;
}

void TstTextes::gardesPrennentLOccurrence()
{
    // A kept row stands for the source event of the same text: it takes that
    // event's occurrence, so that it is listed once, kept, with its delay.
    QFETCH(QStringList, gardes);
    QFETCH(QStringList, lignes);
    QFETCH(QList<Contact>, contacts);
    QFETCH(int, rangs);
    QFETCH(QDate, jour);
    const FenetreRecherche f = Fenetre(QDate(2026, 11, 13), -30, 60);
    EvenementsImportants importants;
    for (const QString& texte : gardes)
        importants.ajouter(texte, QDateTime(QDate(2025, 11, 20), QTime(12, 0)),
                           contacts.isEmpty() ? QStringLiteral("#") : contacts.first().uid);
    const ResultatsRecherche r = executer(f, lignes, contacts, importants);
    QVERIFY2(r.size() == rangs, qPrintable(r.evenmt.join(u'|')));
    // derEltImp is the index of the last kept row.
    QCOMPARE(r.derEltImp, gardes.size() - 1);
    for (qsizetype i = 0; i < gardes.size(); ++i) {
        QCOMPARE(r.evenmt.at(i), gardes.at(i));
        QCOMPARE(r.eveDate.at(i), QDateTime(jour, QTime(12, 0)));
    }
    // The list shows it kept, with the occurrence's delay.
    ListeEvenements liste;
    liste.remplirModele(r, f.laDateThr);
    QCOMPARE(liste.cellule(0, ListeEvenements::ColMarque), ListeEvenements::marqueDe.toString());
    // The delay is counted from today to the occurrence: 13 to 20 November 2026 gives 7; the kept
    // date in the "no occurrence" row gives -358.
    QCOMPARE(liste.cellule(0, ListeEvenements::ColDelai),
             QString::number(f.aujourdhui().daysTo(jour)));
}

void TstTextes::tabulationDansUneLigne_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("encodage");
    QTest::newRow("UTF-8") << QByteArray("14/12\tTab\there\n") << "UTF-8";
    // A line over 300 characters, beyond the 200 limit, with tabs still near its start.
    QTest::newRow("UTF-8, a tab in a long line")
        << QByteArray("14/12\tTab\there " + QByteArray(300, 'x') + '\n') << "UTF-8";
    QTest::newRow("Latin-1") << QByteArray("14/12\tTab\there\n") << "ISO-8859-1";
    // The length is given because the literal holds NUL bytes: 14 characters of two bytes each,
    // with no newline.
    QTest::newRow("UTF-16LE")
        << QByteArray("1\0004\000/\0001\0002\000\t\000T\000a\000b\000\t\000h\000e\000r\000e\000",
                      28)
        << "UTF-16LE";
}

void TstTextes::tabulationDansUneLigne()
{
    // A tab shows as a space, and ends the date as a space does.
    QFETCH(QByteArray, octets);
    QFETCH(QString, encodage);
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    EntreesRecherche e = entreesParDefaut(f);
    // duFichier decodes the bytes with the encoding named by the row.
    e.tabFich = TexteEvenements::duFichier(octets, Encodage::duCharset(encodage.toLatin1()));
    e.thDrapDsFichText = true;
    ResultatsRecherche r;
    chercherEvenements(e, r);
    QCOMPARE(r.size(), 1);
    // Both tabs show as spaces, and the first one ends the date 14/12.
    QVERIFY2(r.evenmt.first().startsWith(u"14/12 Tab here"), qPrintable(r.evenmt.first()));
    QCOMPARE(r.eveDate.first(), QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
}

void TstTextes::jourBissextile_data()
{
    QTest::addColumn<int>("regle");
    QTest::addColumn<QDate>("aujourdhui");
    QTest::addColumn<QDate>("jour"); // invalid: not listed
    QTest::addColumn<QString>("suffixe");
    const QString nb(nombreDe);
    // The enum values travel as int through the data columns.
    const int f28 = int(JourBissextile::Fevrier28);
    const int m1 = int(JourBissextile::Mars1);
    // The age changes on the day the birthday is kept.
    QTest::newRow("28 February") << f28 << QDate(2027, 2, 28) << QDate(2027, 2, 28)
                                 << nb + "🎂" + nb + "47" + nb + "ans";
    // Under the 1 March rule, nothing is due on 28 February 2027.
    QTest::newRow("1 March: not yet on the 28th") << m1 << QDate(2027, 2, 28) << QDate() << "";
    QTest::newRow("1 March") << m1 << QDate(2027, 3, 1) << QDate(2027, 3, 1)
                             << nb + "🎂" + nb + "47" + nb + "ans";
    // In a leap year, 29 February is the day whatever the rule; 48 years in 2028.
    QTest::newRow("1 March rule, leap year")
        << m1 << QDate(2028, 2, 29) << QDate(2028, 2, 29) << nb + "🎂" + nb + "48" + nb + "ans";
}

void TstTextes::jourBissextile()
{
    QFETCH(int, regle);
    QFETCH(QDate, aujourdhui);
    QFETCH(QDate, jour);
    QFETCH(QString, suffixe);
    ParametresFenetre p;
    // A window of today only, so a row appears only on the day the rule picks.
    p.tolerInf = 0;
    p.tolerSup = 0;
    p.bissextile = JourBissextile(regle);
    const FenetreRecherche f = calculerFenetre(QDateTime(aujourdhui, QTime(8, 0)), p);
    Contact c = personne("id-1", "Ann", "", DateNaissance{29, 2, 1980});
    c.autresDates = {{AutreDate::Mariage, {29, 2, 2004}, {}}};
    // A text line with the year 2004 and one without a year, both on 29 February.
    const ResultatsRecherche r = executer(f, {"29/02/2004 Saut", "29/02 Sans année"}, {c});
    if (!jour.isValid()) {
        QCOMPARE(r.size(), 0);
        return;
    }
    // The birthday, the anniversary and both text lines, all on that day.
    QCOMPARE(r.size(), 4);
    for (const QDateTime& d : r.eveDate)
        QCOMPARE(d, QDateTime(jour, QTime(12, 0)));
    QVERIFY2(r.evenmt.filter(QStringLiteral("Ann") + suffixe).size() == 1,
             qPrintable(r.evenmt.join(u'|')));
    // The dated line counts years from 2004: 23 in 2027 and 24 in 2028.
    const int ans = jour.year() - 2004;
    QVERIFY(r.evenmt.contains(u"29/02/2004 Saut"_qs + nombreDe + u"🎉"_qs + nombreDe +
                              QString::number(ans) + nombreDe + u"ans"_qs));
}

void TstTextes::doublonsEtOrdre()
{
    // Kept events first, then the file's lines, then the birthdays; an equal
    // text (any case) is listed once, the first one with its identifier.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    const DateNaissance n{10, 12, 1990};
    EvenementsImportants gardes;
    // The kept "14/12 dinner" differs from the file's line only in case, so the line gives no row.
    gardes.evnmtImp = {"Kept", "14/12 dinner"};
    gardes.evDatImp = {QDateTime(QDate(2025, 1, 1), QTime(12, 0)),
                       QDateTime(QDate(2026, 12, 14), QTime(12, 0))};
    gardes.evIDpersImp = {"#", "#"};
    const ResultatsRecherche r =
        executer(f, {"14/12 Dinner", "20/12 Party"},
                 {personne("a", "F", "L", n, {"x@y"}), personne("b", "f", "l", n, {"X@Y"}),
                  personne("c", "G", "", n)},
                 gardes);
    QCOMPARE(r.derEltImp, 1);
    // Five rows: the two kept ones, "20/12 Party", then the birthdays of a and c.
    QCOMPARE(r.size(), 5);
    QCOMPARE(r.evenmt.at(0), QStringLiteral("Kept"));
    QCOMPARE(r.eveDate.at(0), QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
    QCOMPARE(r.evenmt.at(2), QStringLiteral("20/12 Party"));
    QCOMPARE(r.eveIDpers, QStringList({"#", "#", "#", "a", "c"}));
}

void TstTextes::fichiersDesCartes()
{
    // A card's rows, its other dates too, record its file; a row refused as
    // a duplicate records nothing; the event file's rows and a contact
    // without a file have none. A kept event takes the file of the first
    // card read with its identifier, else none.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    const DateNaissance n{10, 12, 1990};
    Contact a = personne("a", "Ann", "Lee", n);
    a.autresDates = {AutreDate{AutreDate::Mariage, DateNaissance{12, 12, 2000}, {}}};
    a.fichier = "/c/a.vcf";
    Contact doublon = personne("b", "ann", "lee", n);
    doublon.fichier = "/c/b.vcf";
    const Contact systeme = personne("eds:s", "Sys", "", n);
    Contact c = personne("c", "Cy", "", n);
    c.fichier = "/c/c.vcf";
    // It shares the identifier "a" but is born on 1 January, outside the window, and it is read
    // after a.
    Contact memeId = personne("a", "Autre", "", DateNaissance{1, 1, 1990});
    memeId.fichier = "/c/z.vcf";
    EvenementsImportants gardes;
    // Kept rows for a card with a file, for "#", for an identifier no card has, and twice for "a".
    for (const char* id : {"c", "#", "parti", "a", "a"})
        gardes.ajouter(QStringLiteral("Kept ") + QLatin1String(id),
                       QDateTime(QDate(2026, 12, 2), QTime(12, 0)), QLatin1String(id));
    const ResultatsRecherche r =
        executer(f, {"14/12 Dinner"}, {a, doublon, systeme, c, memeId}, gardes);
    // Five kept rows, the text line, a's birthday and wedding, then the birthdays of eds:s and c;
    // b's birthday is refused as a duplicate.
    QCOMPARE(r.eveIDpers, QStringList({"c", "#", "parti", "a", "a", "#", "a", "a", "eds:s", "c"}));
    QStringList fichiers;
    // The loop goes one past the last row, and that extra index must give an empty file.
    for (qsizetype i = 0; i <= r.size(); ++i)
        fichiers.append(r.fichiers.fichier(i));
    // The "a" kept rows take a's file, from the first card read with that identifier, not
    // memeId's.
    QCOMPARE(fichiers, QStringList({"/c/c.vcf", "", "", "/c/a.vcf", "/c/a.vcf", "", "/c/a.vcf",
                                    "/c/a.vcf", "", "/c/c.vcf", ""}));
}

void TstTextes::texteLongCoupeAvantAge()
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    // A 300-character first name: the text is cut to 200 before the age suffix is added, so the
    // suffix stays whole.
    const ResultatsRecherche r =
        executer(f, {}, {personne("a", QString(300, u'n'), "", DateNaissance{10, 12, 1990})});
    QCOMPARE(r.size(), 1);
    const QString suffixe =
        QString(nombreDe) + QStringLiteral("🎂") + nombreDe + "36" + nombreDe + "ans";
    QCOMPARE(r.evenmt.first().size(), 200 + suffixe.size());
    QVERIFY(r.evenmt.first().endsWith(suffixe));
}

void TstTextes::sansCasse_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("signe");
    QTest::newRow("ASCII case") << "Noël Party"
                                << "noël party" << 0;
    QTest::newRow("accented capitals") << "ÉTÉ À PARIS"
                                       << "été à paris" << 0;
    // Characters that fold to ASCII letters, inside and across groups of four.
    QTest::newRow("Kelvin sign") << QStringLiteral("\u212Aelvin scale") << "kelvin SCALE" << 0;
    QTest::newRow("Latin-1 capitals and the micro sign")
        << QStringLiteral("ÀÉÎÕÖØÞ µm") << QStringLiteral("àéîõöøþ \u03BCM") << 0;
    // × U+00D7 and ÷ U+00F7 are not letters and don't fold; 0xD7 is lower, hence -1.
    QTest::newRow("multiplication sign is no capital") << "×"
                                                       << "÷" << -1;
    // ſ (U+017F) matches s, making "Paſſage" equal "PASSAGE".
    QTest::newRow("long s mid-text")
        << QStringLiteral("Pa\u017F\u017Fage du col") << "PASSAGE DU COL" << 0;
    // Case is ignored beyond the BMP too: U+10400 matches U+10428.
    QTest::newRow("outside the BMP")
        << QStringLiteral("\U00010400x") << QStringLiteral("\U00010428X") << 0;
    // Differences inside groups of four ASCII characters, where folding
    // changes the order: "_" sorts after "A" but before "a".
    QTest::newRow("folded order in a group") << "wxyz_bcd"
                                             << "WXYZABCD" << -1;
    QTest::newRow("last of a group") << "Event number 12"
                                     << "EVENT NUMBER 13" << -1;
    QTest::newRow("groups equal but case") << "abcdefgH"
                                           << "ABCDEFGh" << 0;
    // When one text begins the other, the shorter sorts first.
    QTest::newRow("prefix first") << "abc"
                                  << "ABCD" << -1;
    QTest::newRow("order ignores case") << "b"
                                        << "A" << 1;
    // é U+00E9 sorts after e, since the two differ in more than case.
    QTest::newRow("different letters") << "é"
                                       << "e" << 1;
    QTest::newRow("empty") << ""
                           << "" << 0;
    // Code point order, in and beyond the prefix: a character above the
    // surrogates against one beyond 16 bits, two-, three- and four-byte ones.
    QTest::newRow("above the surrogates") << QString(QChar(0xFFFD)) << "🎂" << -1;
    QTest::newRow("two against three bytes") << "ω"
                                             << "ḁ" << -1;
    QTest::newRow("two bytes across the 16th") << "aaaaaaaaaaaaaaaé"
                                               << "AAAAAAAAAAAAAAAz" << 1;
    QTest::newRow("same lead byte across the 16th") << "aaaaaaaaaaaaaaaé"
                                                    << "AAAAAAAAAAAAAAAè" << 1;
    QTest::newRow("four bytes across the 16th")
        << "aaaaaaaaaaaaaa🎂b" << QString("aaaaaaaaaaaaaa") + QChar(0xFFFD) << 1;
    QTest::newRow("long shared beginning") << "14/2 Saint Valentin à Paris"
                                           << "14/2 SAINT VALENTIN À LYON" << 1;
}

void TstTextes::sansCasse()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, signe);
    // Only the sign counts: it is reduced to -1, 0 or 1, and the reversed call must give the
    // opposite.
    const int c = comparerSansCasse(a, b);
    QCOMPARE((c > 0) - (c < 0), signe);
    const int inverse = comparerSansCasse(b, a);
    QCOMPARE((inverse > 0) - (inverse < 0), -signe);
    if (signe == 0) // equal texts must meet in the index
        QCOMPARE(IndexTextes::hacher(a), IndexTextes::hacher(b));
    // Prefixes order as the texts do whenever they differ.
    quint32 ca = 0, cb = 0;
    const PrefixeTexte pa = prefixeSansCasse(a, ca);
    const PrefixeTexte pb = prefixeSansCasse(b, cb);
    if (pa != pb)
        QCOMPARE(pa < pb, c < 0);
    else
        QVERIFY(c == 0 || a.size() > 4 || b.size() > 4); // four code points fit in 16 bytes
    // 16 bytes after 16 bytes: the first that differ order the texts.
    PrefixeTexte ta = pa, tb = pb;
    // It takes further chunks until they differ or both cursors reach four times their text's
    // length.
    while (ta == tb && (ca != quint32(a.size()) << 2 || cb != quint32(b.size()) << 2)) {
        ta = prefixeSansCasse(a, ca);
        tb = prefixeSansCasse(b, cb);
    }
    QCOMPARE((ta > tb) - (ta < tb), signe);
}

void TstTextes::indexTextes()
{
    QStringList textes;
    // The index refers to texts by their position in textes, which the loop fills as it goes.
    IndexTextes index(textes);
    for (int i = 0; i < 5000; ++i) {
        textes.append(QStringLiteral("Événement %1").arg(i));
        // Each of the 5000 texts is new, so each must be added.
        QVERIFY(index.ajouterSiAbsent(textes.last(), textes.size() - 1));
    }
    // Lookup ignores case: "éVÉNEMENT 4999" finds "Événement 4999".
    QVERIFY(index.contient(QStringLiteral("éVÉNEMENT 4999")));
    // A text equal but for case is refused and not added.
    QVERIFY(!index.ajouterSiAbsent(QStringLiteral("ÉVÉNEMENT 17"), textes.size()));
    QVERIFY(!index.contient(QStringLiteral("Événement 5000")));
    // A trailing space makes a different text.
    QVERIFY(!index.contient(QStringLiteral("Événement 1 ")));
}

QTEST_GUILESS_MAIN(TstTextes)
#include "tst_textes.moc"
