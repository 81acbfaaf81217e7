// The rows of a calendar file's events, and a birthday listed once when a
// contact and the calendar both give it.
#include "engine/search/sources_ics.h"
#include "outils_moteur.h"

#include <QTest>

using namespace OutilsMoteur;

// Registering the type lets EvenementIcs be a QTest data column.
Q_DECLARE_METATYPE(EvenementIcs)

namespace
{

// A yearly event without a time; anneeReelle says whether the stored year is a real one.
EvenementIcs Annuel(const QString& resume, QDate jour, bool anneeReelle = true)
{
    return {resume, jour, true, anneeReelle, {}};
}

// A one-off event; a valid time makes it timed, otherwise its date-time is left invalid.
EvenementIcs Unique(const QString& resume, QDate jour, QTime heure = {})
{
    return {resume, jour, false, true, heure.isValid() ? QDateTime(jour, heure) : QDateTime()};
}

// It shadows OutilsMoteur::executer for this file: the text-file source is turned off so only the
// calendar and the contacts give rows.
ResultatsRecherche executer(const FenetreRecherche& f, const QList<EvenementIcs>& ics,
                            const QList<Contact>& contacts = {})
{
    return OutilsMoteur::executer(f, {}, contacts, {}, [&](EntreesRecherche& e) {
        e.thDrapDsFichText = false;
        e.ics = ics;
    });
}

} // namespace

class TstSourcesIcs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void lignes_data();
    void lignes();
    void doublons_data();
    void doublons();
};

// Each row gives the event, its expected row text (empty when not listed) and the day it is dated.
void TstSourcesIcs::lignes_data()
{
    QTest::addColumn<EvenementIcs>("ev");
    QTest::addColumn<QString>("texte"); // "" when not listed
    QTest::addColumn<QDate>("jour");
    const QString nb(nombreDe);
    // The window: 1 to 31 March 2027.
    QTest::newRow("yearly with its year: the age")
        << Annuel("Paul", QDate(1980, 3, 15))
        << "15/03/1980 Paul" + nb + "🎉" + nb + "47" + nb + "ans" << QDate(2027, 3, 15);
    QTest::newRow("yearly, one year")
        << Annuel("Chat", QDate(2026, 3, 2)) << "02/03/2026 Chat" + nb + "🎉" + nb + "1" + nb + "an"
        << QDate(2027, 3, 2);
    // Without a real year only day and month are shown, and no age.
    QTest::newRow("yearly without a year")
        << Annuel("Zoé", QDate(1604, 3, 20), false) << "20/03 Zoé" << QDate(2027, 3, 20);
    // 1700 would give 327 years, above 150, so the year counts as a placeholder: day and month
    // only.
    QTest::newRow("yearly, an age past 150 is a placeholder")
        << Annuel("Ancien", QDate(1700, 3, 20)) << "20/03 Ancien" << QDate(2027, 3, 20);
    // In its first year the event keeps its full date but shows no age mark.
    QTest::newRow("yearly, first occurrence this year: no age")
        << Annuel("Nouveau", QDate(2027, 3, 5)) << "05/03/2027 Nouveau" << QDate(2027, 3, 5);
    // An event first due in 2028 has no occurrence in March 2027.
    QTest::newRow("yearly, not yet begun") << Annuel("Futur", QDate(2028, 3, 5)) << "" << QDate();
    QTest::newRow("yearly outside the window")
        << Annuel("Paul", QDate(1980, 5, 15)) << "" << QDate();
    QTest::newRow("single in the window")
        << Unique("Salon", QDate(2027, 3, 10)) << "10/03/2027 Salon" << QDate(2027, 3, 10);
    QTest::newRow("timed in the window") << Unique("Réunion", QDate(2027, 3, 10), QTime(9, 30))
                                         << "10/03/2027 09:30 Réunion" << QDate(2027, 3, 10);
    // A one-off event a year before the window is not listed.
    QTest::newRow("single of another year") << Unique("Salon", QDate(2026, 3, 10)) << "" << QDate();
}

void TstSourcesIcs::lignes()
{
    QFETCH(EvenementIcs, ev);
    QFETCH(QString, texte);
    QFETCH(QDate, jour);
    const FenetreRecherche f = Fenetre(QDate(2027, 3, 1), 0, 30);
    const ResultatsRecherche r = executer(f, {ev});
    if (texte.isEmpty()) {
        QCOMPARE(r.size(), 0);
        return;
    }
    QCOMPARE(r.evenmt, QStringList{texte});
    // Every listed row is dated at noon of its occurrence and carries the identifier "#", as a
    // text file's line does.
    QCOMPARE(r.eveDate, QList<QDateTime>{QDateTime(jour, QTime(12, 0))});
    QCOMPARE(r.eveIDpers, QStringList{"#"});
}

void TstSourcesIcs::doublons_data()
{
    QTest::addColumn<QString>("resume");
    QTest::addColumn<QDate>("jour");
    // Whether the calendar's row is listed besides the contact's birthday.
    QTest::addColumn<bool>("liste"); // the calendar's row besides the contact's
    QTest::newRow("the person's name") << "Paul Martin" << QDate(1980, 3, 15) << false;
    QTest::newRow("in a sentence, other case and accents")
        << "Anniversaire de PAUL MARTÍN" << QDate(1980, 3, 15) << false;
    // A 1604 date is passed with no real year, through the jour.year() > 1604 test below.
    QTest::newRow("without the year") << "Paul Martin's birthday" << QDate(1604, 3, 15) << false;
    // A different day, a longer surname or the first name alone do not match the contact's
    // birthday, so both rows stay.
    QTest::newRow("another day") << "Paul Martin" << QDate(1980, 3, 16) << true;
    QTest::newRow("another person") << "Paul Martinez" << QDate(1980, 3, 15) << true;
    QTest::newRow("the first name only") << "Paul" << QDate(1980, 3, 15) << true;
}

void TstSourcesIcs::doublons()
{
    QFETCH(QString, resume);
    QFETCH(QDate, jour);
    QFETCH(bool, liste);
    const FenetreRecherche f = Fenetre(QDate(2027, 3, 1), 0, 30);
    const Contact c = personne("id-1", "Paul", "Martin", DateNaissance{15, 3, 1980});
    const ResultatsRecherche r = executer(f, {Annuel(resume, jour, jour.year() > 1604)}, {c});
    QCOMPARE(r.size(), liste ? 2 : 1);
    // The contact's birthday row always comes first, ahead of the calendar's row.
    QCOMPARE(r.eveIDpers.first(), QStringLiteral("id-1"));
    // The same event twice in calendars is listed once, as a text file's line.
    const ResultatsRecherche deux = executer(f, {Annuel(resume, jour), Annuel(resume, jour)});
    QCOMPARE(deux.size(), 1);
}

QTEST_GUILESS_MAIN(TstSourcesIcs)
#include "tst_sources_ics.moc"
