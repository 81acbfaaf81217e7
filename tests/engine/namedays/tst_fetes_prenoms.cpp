// The name-day tables in the system's format and the lookup of a first name.
#include "engine/namedays/fetes_prenoms.h"
#include "engine/namedays/table_fetes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A small table in the format of the installed ones: comments, preprocessor
// lines, the French table's phrases, the Hungarian table's lists, the month
// names some tables use.
const QString Table = QStringLiteral(R"(/*
 * Fêtes à souhaiter
 * 02/02	Bonne fête aux Commentaire !
 */
#ifndef _test_
#define _test_
#include <fr_FR/calendar.jferies>

LANG=UTF-8

01/07	Galette des rois
01/31	Bonne fête aux Jean !
02/04	Aujourd'hui, c'est la St(e) Jeanne.
03/08	N'oubliez pas les Jean !
03/17	C'est la St Patrick !
02/18	Bonne fête aux Bernadette et aux Nadine !
01/12	Bonne fête aux Ailred (Aelred, Eilred) !
04/07	Bonne fête aux Jean-Baptiste !
04/25	Aujourd'hui, c'est la St(e) Marc.
05/18	N'oubliez pas les Éric !
06/03	Aujourd'hui, c'est la St(e) Kévin.
04/01	Votre fichier calendar est corrompu.
01/02	Ábel, Gergely
01/04	Titusz,	Leona
Dec 26	Étienne /* a comment after the names */
	Bonne fête aux Suite ! (a continuation line: no date)
13/01	Bonne fête aux Impossible !
#endif
)");

using Jours = QList<JourFete>;

} // namespace

// Registered so QTest can keep a Jours value, a list of JourFete, in a data column.
Q_DECLARE_METATYPE(JourFete)

class TstFetesPrenoms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void jours_data();
    void jours();
    void prenomFete_data();
    void prenomFete();
    void tables_data();
    void tables();
    void lireFichier();
    void tablesInstallees_data();
    void tablesInstallees();
};

// Each row gives a name and the days that Table must yield for it, in the order jours() returns
// them.
void TstFetesPrenoms::jours_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<Jours>("attendus");
    // Jean comes from two different phrases, "Bonne fête aux" on 01/31 and "N'oubliez pas les" on
    // 03/08, so both forms are read.
    QTest::newRow("a name on two days") << "Jean" << Jours{{1, 31}, {3, 8}};
    QTest::newRow("case-blind") << "JEAN" << Jours{{1, 31}, {3, 8}};
    QTest::newRow("accent-blind, written without") << "Eric" << Jours{{5, 18}};
    QTest::newRow("accent-blind, written otherwise") << "kèvin" << Jours{{6, 3}};
    // Jeanne is only on the 02/04 line; the Jean lines do not match it, and the Jeanne line is not
    // a match for Jean.
    QTest::newRow("whole names only: Jeanne is not Jean") << "Jeanne" << Jours{{2, 4}};
    QTest::newRow("whole names only: a prefix is no name") << "Jea" << Jours{};
    // Jean-Marc is not in the table, so each part is looked up: Jean gives 01/31 and 03/08, then
    // Marc gives 04/25, in the name's order.
    QTest::newRow("compound: each part") << "Jean-Marc" << Jours{{1, 31}, {3, 8}, {4, 25}};
    // Jean-Baptiste has its own 04/07 line, which comes before the days of its part Jean even
    // though 04/07 is the later date.
    QTest::newRow("compound: its own day first")
        << "Jean-Baptiste" << Jours{{4, 7}, {1, 31}, {3, 8}};
    // A space separates given names just as a hyphen separates parts: Marc gives 04/25, then Éric
    // gives 05/18.
    QTest::newRow("two given names") << "Marc Éric" << Jours{{4, 25}, {5, 18}};
    QTest::newRow("the other phrase") << "Patrick" << Jours{{3, 17}};
    QTest::newRow("two names of one line") << "Nadine" << Jours{{2, 18}};
    // The names in brackets on the 01/12 line count as well as Ailred.
    QTest::newRow("a name in brackets") << "Aelred" << Jours{{1, 12}};
    QTest::newRow("Hungarian list, first") << "Ábel" << Jours{{1, 2}};
    QTest::newRow("Hungarian list, second") << "gergely" << Jours{{1, 2}};
    // On the 01/04 line a tab follows the comma, and Leona is still read as a whole name.
    QTest::newRow("Hungarian list, after a tab") << "Leona" << Jours{{1, 4}};
    // The "Dec 26" date uses a month name; the comment after Étienne is not part of any name.
    QTest::newRow("a month's name") << "Etienne" << Jours{{12, 26}};
    // The 01/07 line fits none of the phrases and is no list of names, so its words give no day.
    QTest::newRow("not a name: a sentence") << "Galette" << Jours{};
    QTest::newRow("not a name: a joke") << "Votre" << Jours{};
    // The 02/02 line is inside the opening block comment, so it is never read.
    QTest::newRow("in a comment") << "Commentaire" << Jours{};
    // The line that starts with a tab has no date, so no day is given to its name.
    QTest::newRow("a continuation line") << "Suite" << Jours{};
    // Month 13 cannot be a date, so the line is dropped rather than given some day.
    QTest::newRow("an impossible month") << "Impossible" << Jours{};
    QTest::newRow("empty") << "" << Jours{};
}

void TstFetesPrenoms::jours()
{
    QFETCH(QString, prenom);
    QFETCH(Jours, attendus);
    // The whole table is parsed again from the text for each row.
    const FetesPrenoms table = FetesPrenoms::depuisTexte(Table);
    QCOMPARE(table.jours(prenom), attendus);
}

void TstFetesPrenoms::prenomFete_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    // With a surname present, the first name is returned whole, including its hyphen, and in the
    // next row its space.
    QTest::newRow("given name") << "Jean-Marc"
                                << "Dupont"
                                << "Jean-Marc";
    QTest::newRow("two given names") << "Anne Sophie"
                                     << "Roux"
                                     << "Anne Sophie";
    // A card with only FN: the reader gives its formatted name as first name.
    QTest::newRow("formatted name: its first word") << "Jean Dupont"
                                                    << ""
                                                    << "Jean";
    // With no surname, the text is trimmed and its first word kept, so " Zoé " gives "Zoé".
    QTest::newRow("formatted name of one word") << " Zoé "
                                                << ""
                                                << "Zoé";
    // An empty first name gives an empty result even when there is a surname.
    QTest::newRow("no first name") << ""
                                   << "Dupont"
                                   << "";
}

void TstFetesPrenoms::prenomFete()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    Contact c;
    c.prenom = prenom;
    c.nom = nom;
    QCOMPARE(PrenomFete(c), attendu);
}

void TstFetesPrenoms::tables_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("attendue");
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale be(QLocale::French, QLocale::Belgium);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    // With no code the locale decides: both French locales give the French table, while English,
    // Dutch and even Hungarian give none.
    QTest::newRow("not chosen, French locale") << "" << fr << int(TableFetes::Francaise);
    QTest::newRow("not chosen, Belgian French") << "" << be << int(TableFetes::Francaise);
    QTest::newRow("not chosen, English locale") << "" << en << int(TableFetes::Aucune);
    QTest::newRow("not chosen, Dutch locale") << "" << nl << int(TableFetes::Aucune);
    QTest::newRow("not chosen, Hungarian locale") << "" << hu << int(TableFetes::Aucune);
    // The word "none" wins over a French locale.
    QTest::newRow("none chosen in a French locale") << "none" << fr << int(TableFetes::Aucune);
    QTest::newRow("Hungarian chosen") << "hu" << en << int(TableFetes::Hongroise);
    // The code is trimmed and read without regard to case, and it wins over the locale.
    QTest::newRow("French chosen, letter case") << " FR " << nl << int(TableFetes::Francaise);
    // A word that is not known gives no table, not the locale's table.
    QTest::newRow("an unknown word") << "de" << fr << int(TableFetes::Aucune);
}

void TstFetesPrenoms::tables()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(int, attendue);
    const TableFetes t = TableFetesChoisie(code, locale);
    QCOMPARE(int(t), attendue);
    // The word written back chooses the same table wherever it is read.
    QCOMPARE(int(TableFetesChoisie(CodeTableFetes(t), QLocale(QLocale::French))), attendue);
}

void TstFetesPrenoms::lireFichier()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // The hu_HU folder is made so that the file can be written later; until then the path names a
    // file that does not exist.
    QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("hu_HU")));
    const QString chemin = CheminTableFetes(TableFetes::Hongroise, dossier.path());
    // The Hungarian table's path is the folder given, then hu_HU/calendar.nevnapok.
    QCOMPARE(chemin, dossier.path() + QStringLiteral("/hu_HU/calendar.nevnapok"));
    // With no file at the path, lire returns an empty optional.
    QVERIFY(!FetesPrenoms::lire(chemin));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Table.toUtf8());
    f.close();
    const std::optional<FetesPrenoms> table = FetesPrenoms::lire(chemin);
    QVERIFY(table);
    // Titusz comes from the 01/04 line of Table, a comma-separated list.
    QCOMPARE(table->jours(u"Titusz"), (Jours{{1, 4}}));
    QVERIFY(!FetesPrenoms::lire(dossier.path())); // a folder is no table
}

// The installed tables (the `calendar` package, which the build installs):
// their real format gives the days the fixture stands for.
void TstFetesPrenoms::tablesInstallees_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<Jours>("contient");
    QTest::newRow("French") << int(TableFetes::Francaise) << "Jean" << Jours{{1, 31}, {12, 27}};
    QTest::newRow("French, compound")
        << int(TableFetes::Francaise) << "Jean-Baptiste" << Jours{{6, 24}, {1, 31}};
    QTest::newRow("Hungarian") << int(TableFetes::Hongroise) << "Gergely" << Jours{{1, 2}};
}

void TstFetesPrenoms::tablesInstallees()
{
    QFETCH(int, table);
    QFETCH(QString, prenom);
    QFETCH(Jours, contient);
    // Given only a table, the path is the one where the installed package puts that table.
    const QString chemin = CheminTableFetes(TableFetes(table));
    const std::optional<FetesPrenoms> fetes = FetesPrenoms::lire(chemin);
    QVERIFY2(fetes, qPrintable(chemin + QStringLiteral(": not installed (package calendar)")));
    // More than 300 names shows that a full real table was read, not just a few lines of it.
    QVERIFY(fetes->nombrePrenoms() > 300);
    const Jours jours = fetes->jours(prenom);
    // The real tables may list a name on more days, so only the expected days are required to be
    // present.
    for (const JourFete& j : contient)
        QVERIFY2(jours.contains(j), qPrintable(QStringLiteral("%1/%2").arg(j.mois).arg(j.jour)));
}

QTEST_GUILESS_MAIN(TstFetesPrenoms)
#include "tst_fetes_prenoms.moc"
