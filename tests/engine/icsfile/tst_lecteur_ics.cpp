// The calendar file reader: which events it gives, their day and kind, and
// what it makes of a file that is no calendar.
#include "engine/icsfile/lecteur_ics.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace
{

// Wraps the given event text in a calendar with its version and product lines. Every line ends in
// CR LF.
QByteArray Calendrier(const QByteArray& evenements)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + evenements +
           "END:VCALENDAR\r\n";
}

// The UID comes from a hash of the event's lines, so events with different lines get their own
// UIDs within one calendar.
QByteArray evenement(const QByteArray& lignes)
{
    return "BEGIN:VEVENT\r\nUID:u" + QByteArray::number(qHash(lignes)) + "\r\n" + lignes +
           "END:VEVENT\r\n";
}

// What the test expects of an event: "summary|yyyy-MM-dd|yearly|real year|hh:mm".
QString Decrire(const EvenementIcs& e)
{
    // The time field stays empty when debut is invalid, as for every all-day event in the rows
    // below.
    return QStringList{e.resume, e.jour.toString(Qt::ISODate), e.annuel ? u"yearly"_qs : u"once"_qs,
                       e.anneeReelle ? u"year"_qs : u"no year"_qs,
                       e.debut.isValid() ? e.debut.time().toString(u"HH:mm") : QString()}
        .join(u'|');
}

} // namespace

class TstLecteurIcs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void evenements_data();
    void evenements();
    void heureUtc();
    void pasUnCalendrier_data();
    void pasUnCalendrier();
    void fichiers();
};

// Each row is a calendar text and the events the reader must give, in the form Decrire writes.
void TstLecteurIcs::evenements_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("yearly birthday with its year")
        << Calendrier(evenement(
               "DTSTART;VALUE=DATE:19800315\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Paul Martin\r\n"))
        << QStringList{"Paul Martin|1980-03-15|yearly|year|"};
    // A start in 1604 is read as a year left out, and the date keeps 1604 as written.
    QTest::newRow("yearly, placeholder year")
        << Calendrier(evenement(
               "DTSTART;VALUE=DATE:16040315\r\nRRULE:FREQ=YEARLY;INTERVAL=1\r\nSUMMARY:Zoé\r\n"))
        << QStringList{"Zoé|1604-03-15|yearly|no year|"};
    // The parameter marking the year as left out clears anneeReelle, while the day still keeps
    // 2000.
    QTest::newRow("yearly, year marked as left out")
        << Calendrier(evenement("DTSTART;VALUE=DATE;X-APPLE-OMIT-YEAR=2000:20000704\r\n"
                                "RRULE:FREQ=YEARLY\r\nSUMMARY:Léa\r\n"))
        << QStringList{"Léa|2000-07-04|yearly|no year|"};
    // A yearly rule with an interval of 2 does not recur each year, so the event reads as a single
    // one.
    QTest::newRow("every other year: not yearly")
        << Calendrier(evenement(
               "DTSTART;VALUE=DATE:20260101\r\nRRULE:FREQ=YEARLY;INTERVAL=2\r\nSUMMARY:Bis\r\n"))
        << QStringList{"Bis|2026-01-01|once|year|"};
    // A weekly rule gives only its first day, as a single event.
    QTest::newRow("weekly: its first day only")
        << Calendrier(
               evenement("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Sport\r\n"))
        << QStringList{"Sport|2027-01-05|once|year|"};
    QTest::newRow("single all-day")
        << Calendrier(evenement("DTSTART;VALUE=DATE:20270110\r\nSUMMARY:Salon\r\n"))
        << QStringList{"Salon|2027-01-10|once|year|"};
    // A floating time, with no zone and no Z, keeps its 09:30 as written.
    QTest::newRow("timed, floating")
        << Calendrier(evenement("DTSTART:20270110T093000\r\nSUMMARY:Réunion\r\n"))
        << QStringList{"Réunion|2027-01-10|once|year|09:30"};
    // The escaped comma reads as a comma. The CR LF line break followed by a space joins the next
    // line, and one leading space is dropped, which leaves the single space of "puis cinéma".
    QTest::newRow("escaped and folded summary")
        << Calendrier(
               evenement("DTSTART;VALUE=DATE:20270110\r\nSUMMARY:Dîner\\, puis\r\n  cinéma\r\n"))
        << QStringList{"Dîner, puis cinéma|2027-01-10|once|year|"};
    // A cancelled event, one without a summary, one without a start, and a changed occurrence
    // carrying a RECURRENCE-ID are all dropped. Only the last event remains.
    QTest::newRow("left out: cancelled, no summary, no start, a changed occurrence")
        << Calendrier(
               evenement("DTSTART;VALUE=DATE:20270110\r\nSUMMARY:Annulé\r\nSTATUS:CANCELLED\r\n") +
               evenement("DTSTART;VALUE=DATE:20270110\r\n") + evenement("SUMMARY:Sans date\r\n") +
               evenement("DTSTART;VALUE=DATE:20270111\r\nRECURRENCE-ID;VALUE=DATE:20270110\r\n"
                         "SUMMARY:Déplacé\r\n") +
               evenement("DTSTART;VALUE=DATE:20270112\r\nSUMMARY:Gardé\r\n"))
        << QStringList{"Gardé|2027-01-12|once|year|"};
    // The to-do component is skipped. The events come out in file order, not sorted by day.
    QTest::newRow("in file order, other components aside")
        << Calendrier("BEGIN:VTODO\r\nUID:t\r\nDTSTART;VALUE=DATE:20270101\r\nSUMMARY:Tâche\r\nEND:"
                      "VTODO\r\n" +
                      evenement("DTSTART;VALUE=DATE:20270102\r\nSUMMARY:B\r\n") +
                      evenement("DTSTART;VALUE=DATE:20270101\r\nSUMMARY:A\r\n"))
        << QStringList{"B|2027-01-02|once|year|", "A|2027-01-01|once|year|"};
    // A calendar with no events still reads with the status Lu and an empty list.
    QTest::newRow("an empty calendar") << Calendrier({}) << QStringList{};
    // The impossible 31 February is dropped without stopping the read, so the next event still
    // comes out.
    QTest::newRow("an impossible day is left out")
        << Calendrier(evenement("DTSTART;VALUE=DATE:20270231\r\nSUMMARY:Faux\r\n") +
                      evenement("DTSTART;VALUE=DATE:20270228\r\nSUMMARY:Vrai\r\n"))
        << QStringList{"Vrai|2027-02-28|once|year|"};
}

// Every row must read as a calendar before its events are compared.
void TstLecteurIcs::evenements()
{
    QFETCH(QByteArray, texte);
    QFETCH(QStringList, attendus);
    const LectureIcs lecture = LireTexteIcs(texte);
    QCOMPARE(int(lecture.statut), int(LectureIcs::Statut::Lu));
    QStringList obtenus;
    for (const EvenementIcs& e : lecture.evenements)
        obtenus.append(Decrire(e));
    QCOMPARE(obtenus, attendus);
}

// The expected values go through toLocalTime, so the test holds in whatever local zone it runs in.
// The day compared is the local day of that moment.
void TstLecteurIcs::heureUtc()
{
    // A start in UTC, or in a named zone, is the local time of that moment.
    const LectureIcs lecture = LireTexteIcs(
        Calendrier(evenement("DTSTART:20270110T233000Z\r\nSUMMARY:UTC\r\n") +
                   evenement("DTSTART;TZID=Asia/Tokyo:20270110T083000\r\nSUMMARY:Tokyo\r\n")));
    QCOMPARE(lecture.evenements.size(), 2);
    const QDateTime utc =
        QDateTime(QDate(2027, 1, 10), QTime(23, 30), QTimeZone::utc()).toLocalTime();
    QCOMPARE(lecture.evenements[0].debut, utc);
    QCOMPARE(lecture.evenements[0].jour, utc.date());
    const QDateTime tokyo =
        QDateTime(QDate(2027, 1, 10), QTime(8, 30), QTimeZone("Asia/Tokyo")).toLocalTime();
    QCOMPARE(lecture.evenements[1].debut, tokyo);
    QCOMPARE(lecture.evenements[1].jour, tokyo.date());
}

// Each row must be rejected as not a calendar and give no events.
void TstLecteurIcs::pasUnCalendrier_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a text file of dates") << QByteArray("15/03/1980 Paul\n");
    QTest::newRow("a vCard") << QByteArray(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Paul\r\nEND:VCARD\r\n");
    // The length of 35 is given so the bytes after the NUL stay in the array. A plain char pointer
    // would stop at the NUL.
    QTest::newRow("bytes with a NUL")
        << QByteArray("BEGIN:VCALENDAR\r\n\0\1\2END:VCALENDAR\r\n", 35);
    // An event alone, outside any VCALENDAR, does not make a calendar.
    QTest::newRow("an event without calendar")
        << QByteArray("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270110\r\nSUMMARY:X\r\nEND:VEVENT\r\n");
}

void TstLecteurIcs::pasUnCalendrier()
{
    QFETCH(QByteArray, texte);
    const LectureIcs lecture = LireTexteIcs(texte);
    QCOMPARE(int(lecture.statut), int(LectureIcs::Statut::PasUnCalendrier));
    QVERIFY(lecture.evenements.isEmpty());
}

// The extension test ignores letter case and looks at the file name only, since the file does not
// exist yet.
void TstLecteurIcs::fichiers()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(u"anniversaires.ICS"_qs);
    QVERIFY(EstFichierIcs(chemin));
    QVERIFY(!EstFichierIcs(dossier.filePath(u"ics.txt"_qs)));
    // Reading the path before the file exists gives Illisible, not PasUnCalendrier.
    QCOMPARE(int(LireFichierIcs(chemin).statut), int(LectureIcs::Statut::Illisible));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is written and closed before the second read, so the read sees the whole calendar.
    f.write(Calendrier(
        evenement("DTSTART;VALUE=DATE:19800315\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Paul\r\n")));
    f.close();
    const LectureIcs lecture = LireFichierIcs(chemin);
    QCOMPARE(int(lecture.statut), int(LectureIcs::Statut::Lu));
    QCOMPARE(lecture.evenements.size(), 1);
    // A directory's path also reads as Illisible.
    QCOMPARE(int(LireFichierIcs(dossier.path()).statut), int(LectureIcs::Statut::Illisible));
}

QTEST_GUILESS_MAIN(TstLecteurIcs)
#include "tst_lecteur_ics.moc"
