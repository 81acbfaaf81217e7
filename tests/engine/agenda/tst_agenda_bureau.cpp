// Quorisel's calendar against the real calendar service, on a private bus
// with a temporary home (tests/support/sur_bus_prive): events read back
// through the service's own library, changed by UID only where they changed.
#include "tests/support/eds/calendrier_eds.h"
#include "tests/support/eds/service_eds.h"

#include "engine/agenda/agenda_bureau.h"
#include "l10n/localisation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Module location handed to every Synchroniser and retirer call that is expected to succeed; the
// failure rows of sansBusNiServiceNiModule swap in an empty path or an empty directory instead.
const QString Modules = QStringLiteral(QUORISEL_MODULES_AGENDA);
// UID of the calendar source that the TestEds helpers read, add to and look up, converted once to
// std::string for their interface.
const std::string Source = AgendaBureau::UidSource.toString().toStdString();

// One all-day event as the test wants it written. jour is yyyyMMdd; resume and description hold
// iCalendar-escaped text (\\, and \\n) exactly as it goes into the file.
struct evenement {
    QString uid; // without the suffix
    QString jour;
    QString resume;
    QString description;
};

// The calendar text the export writes for `evenements`, stamped `stamp`.
QByteArray Ics(const QList<evenement>& evenements, const QString& stamp = u"20261213T090000Z"_qs)
{
    // Builds the file with CRLF line ends. Each UID gets AgendaBureau::SuffixeUid, and DTEND is
    // the day after DTSTART because the end is exclusive: jour 20261220 gives DTEND 20261221, and
    // addDays carries across a year, so 20261231 gives 20270101.
    QString t = u"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sarnik//Quorisel test//FR\r\n"_qs;
    for (const evenement& e : evenements) {
        const QDate jour = QDate::fromString(e.jour, u"yyyyMMdd");
        t += u"BEGIN:VEVENT\r\nUID:"_qs + e.uid + AgendaBureau::SuffixeUid.toString() +
             u"\r\nDTSTAMP:"_qs + stamp + u"\r\nDTSTART;VALUE=DATE:"_qs + e.jour +
             u"\r\nDTEND;VALUE=DATE:"_qs + jour.addDays(1).toString(u"yyyyMMdd") +
             u"\r\nSUMMARY:"_qs + e.resume + u"\r\n"_qs;
        // An empty description writes no DESCRIPTION line, so the service reads it back as empty
        // and Attendus expects nothing after " | ".
        if (!e.description.isEmpty()) t += u"DESCRIPTION:"_qs + e.description + u"\r\n"_qs;
        t += u"TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"_qs;
    }
    return (t + u"END:VCALENDAR\r\n"_qs).toUtf8();
}

// The three events test an escaped newline in a description, an escaped comma in a summary, and
// non-ASCII text with emoji; only the first has a description.
const QList<evenement> Trois = {
    {u"a1"_qs, u"20261220"_qs, u"Lucie Martin 🎂 (37 ans)"_qs,
     u"Atelier Martin\\n01 23 45 67 89"_qs},
    {u"b2"_qs, u"20270214"_qs, u"Fête\\, Saint-Valentin"_qs, {}},
    {u"c3"_qs, u"20271212"_qs, u"Noël Lenoir 🎂"_qs, {}},
};

// The events of Quorisel's calendar as the service gives them back.
QStringList Lus()
{
    // Each event becomes "uid start-end summary | description", the same shape Attendus builds, so
    // QCOMPARE can match the two lists line by line.
    QStringList lus;
    for (const TestEds::EvenementLu& e : TestEds::evenementsDe(Source))
        lus << QString::fromStdString(e.uid + " " + e.debut + "-" + e.fin + " " + e.resume + " | " +
                                      e.description);
    return lus;
}

QStringList Attendus(const QList<evenement>& evenements)
{
    QStringList attendus;
    for (const evenement& e : evenements) {
        const QDate jour = QDate::fromString(e.jour, u"yyyyMMdd");
        // Undoes the escaping the service also undoes on reading: "Fête\\, Saint-Valentin" is
        // expected back as "Fête, Saint-Valentin", and "\\n" as a real newline.
        QString resume = e.resume, description = e.description;
        resume.replace(u"\\,"_qs, u","_qs);
        description.replace(u"\\n"_qs, u"\n"_qs);
        attendus << e.uid + AgendaBureau::SuffixeUid.toString() + u' ' + e.jour + u'-' +
                        jour.addDays(1).toString(u"yyyyMMdd") + u' ' + resume + u" | "_qs +
                        description;
    }
    // Sorting makes the expectation independent of the order in which the events were given.
    attendus.sort();
    return attendus;
}

QStringList processusDuService()
{
    QStringList noms;
    // Processes of the service tied to the current HOME; an empty list shows that the failing
    // calls started nothing.
    for (const std::string& nom : TestEds::processusDuService(qgetenv("HOME").toStdString()))
        noms.append(QString::fromStdString(nom));
    return noms;
}

// Saves an environment variable, unsets it for the scope and writes the saved value back on
// destruction, so a test can hide a variable and restore it selectively through valeur().
class Environnement
{
public:
    explicit Environnement(const char* nom) : m_nom(nom), m_valeur(qgetenv(nom)) { qunsetenv(nom); }
    ~Environnement() { qputenv(m_nom, m_valeur); }
    QByteArray valeur() const { return m_valeur; }

private:
    const char* m_nom;
    QByteArray m_valeur;
};

using Bilan = AgendaBureau::Bilan;

} // namespace

namespace AgendaBureau
{
// Found by argument-dependent lookup because Bilan lives in AgendaBureau, so a failing QCOMPARE
// prints the counts; Bilan{1, 0, 3} shows as "+1 ~0 -3".
char* toString(const Bilan& b)
{
    return QTest::toString(
        QStringLiteral("+%1 ~%2 -%3").arg(b.ajoutes).arg(b.modifies).arg(b.retires));
}
} // namespace AgendaBureau

// m_dir stays empty: it serves both as a data directory holding no service files and as a module
// path with nothing loadable in it.
class TstAgendaBureau : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase();
    void sansBusNiServiceNiModule_data();
    void sansBusNiServiceNiModule();
    void evenementsRelusParLeService();
    void dixFoisSansDoublonNiChangement();
    void changementsParUid_data();
    void changementsParUid();
    void evenementDAutruiGarde();
    void retrait();
};

void TstAgendaBureau::initTestCase()
{
    // Never the user's own calendar.
    if (!TestEds::surBusPrive()) QFAIL("run through tests/support/sur_bus_prive");
}

void TstAgendaBureau::sansBusNiServiceNiModule_data()
{
    QTest::addColumn<QString>("manque");
    QTest::addColumn<QString>("raison");
    // Each row names what is missing and the text the reason must begin with. The
    // unreadable-module row gives a fixed prefix because the load error follows it.
    QTest::newRow("bus") << "bus" << Localisation::Txt_AgendaSansBus();
    QTest::newRow("service") << "service" << Localisation::Txt_AgendaServiceAbsent();
    QTest::newRow("module installé") << "paquet" << Localisation::Txt_AgendaModuleAbsent();
    QTest::newRow("module illisible") << "module"
                                      << "its module cannot be loaded: ";
}

// Told with the reason, and nothing of the service started.
void TstAgendaBureau::sansBusNiServiceNiModule()
{
    QFETCH(QString, manque);
    QFETCH(QString, raison);
    // All four variables are unset for the whole test and restored at its end; the steps below put
    // back only those the row leaves in place.
    const Environnement bus("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR"),
        donnees("XDG_DATA_DIRS"), maison("XDG_DATA_HOME");
    if (manque != u"bus") {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.valeur());
    }
    if (manque == u"service") {
        // Both XDG data directories point at the empty temporary directory, so the service's files
        // cannot be found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    } else {
        qputenv("XDG_DATA_DIRS", donnees.valeur());
        qputenv("XDG_DATA_HOME", maison.valeur());
    }
    // "paquet" passes no module path at all, "module" passes a directory with nothing to load, and
    // every other row passes the real modules.
    const QString modules = manque == u"paquet"   ? QString()
                            : manque == u"module" ? m_dir.path()
                                                  : Modules;
    // Bringing up to date and removal must both fail, each with the row's reason.
    for (const AgendaBureau::Issue& issue :
         {AgendaBureau::Synchroniser(Ics(Trois), modules), AgendaBureau::retirer(modules)}) {
        QVERIFY(!issue.reussi);
        QVERIFY2(issue.raison.startsWith(raison), qPrintable(issue.raison));
    }
    QCOMPARE(processusDuService(), QStringList());
}

void TstAgendaBureau::evenementsRelusParLeService()
{
    // Removing first makes the source absent, so all three events count as added.
    QVERIFY(AgendaBureau::retirer(Modules).reussi);
    const AgendaBureau::Issue issue = AgendaBureau::Synchroniser(Ics(Trois), Modules);
    QVERIFY2(issue.reussi, qPrintable(issue.raison));
    QCOMPARE(issue.bilan, (Bilan{3, 0, 0}));
    // The source is created under the display name the test checks.
    QCOMPARE(TestEds::NomSource(Source), std::optional<std::string>("Quorisel"));
    QCOMPARE(Lus(), Attendus(Trois));
}

// Every search writes a new time stamp: nothing changes for it.
void TstAgendaBureau::dixFoisSansDoublonNiChangement()
{
    QVERIFY(AgendaBureau::Synchroniser(Ics(Trois), Modules).reussi);
    for (int i = 0; i < 10; ++i) {
        // Every round writes a different DTSTAMP, from 20261213T090000Z at i = 0 to
        // 20261222T090009Z at i = 9. Only the stamp changes, so the bilan must stay {0, 0, 0},
        // which shows that the stamp is not compared.
        const QString stamp =
            QStringLiteral("202612%1T0900%2Z").arg(13 + i).arg(i, 2, 10, QChar(u'0'));
        const AgendaBureau::Issue issue = AgendaBureau::Synchroniser(Ics(Trois, stamp), Modules);
        QVERIFY2(issue.reussi, qPrintable(issue.raison));
        QCOMPARE(issue.bilan, (Bilan{0, 0, 0}));
    }
    QCOMPARE(Lus(), Attendus(Trois));
}

void TstAgendaBureau::changementsParUid_data()
{
    QTest::addColumn<QList<evenement>>("voulus");
    QTest::addColumn<Bilan>("bilan");
    // Each row starts from Trois and changes one field of one event, drops one event or adds one.
    // "tout" replaces all three with e5, so one is added and three removed; "aucun" removes all
    // three.
    QList<evenement> age = Trois;
    age[0].resume = u"Lucie Martin 🎂 (38 ans)"_qs;
    QList<evenement> jour = Trois;
    jour[1].jour = u"20270215"_qs;
    QList<evenement> description = Trois;
    description[2].description = u"Lenoir SA"_qs;
    QTest::newRow("résumé") << age << Bilan{0, 1, 0};
    QTest::newRow("jour") << jour << Bilan{0, 1, 0};
    QTest::newRow("description") << description << Bilan{0, 1, 0};
    QTest::newRow("retiré") << Trois.mid(1) << Bilan{0, 0, 1};
    QTest::newRow("ajouté") << Trois + QList<evenement>{{u"d4"_qs, u"20270101"_qs, u"An"_qs, {}}}
                            << Bilan{1, 0, 0};
    QTest::newRow("tout") << QList<evenement>{{u"e5"_qs, u"20270301"_qs, u"Autre"_qs, {}}}
                          << Bilan{1, 0, 3};
    QTest::newRow("aucun") << QList<evenement>{} << Bilan{0, 0, 3};
}

void TstAgendaBureau::changementsParUid()
{
    QFETCH(QList<evenement>, voulus);
    QFETCH(Bilan, bilan);
    // Bringing the calendar to Trois first makes the bilan count only the step from Trois to the
    // row's events, whatever earlier rows left.
    QVERIFY(AgendaBureau::Synchroniser(Ics(Trois), Modules).reussi);
    const AgendaBureau::Issue issue = AgendaBureau::Synchroniser(Ics(voulus), Modules);
    QVERIFY2(issue.reussi, qPrintable(issue.raison));
    QCOMPARE(issue.bilan, bilan);
    QCOMPARE(Lus(), Attendus(voulus));
}

// An event another program put in Quorisel's calendar stays.
void TstAgendaBureau::evenementDAutruiGarde()
{
    QVERIFY(AgendaBureau::Synchroniser(Ics(Trois), Modules).reussi);
    // This UID lacks SuffixeUid and the event has no DTEND, so it reads back with an empty end
    // date. The empty export removes only the three suffixed events.
    TestEds::AjouterEvenement(Source,
                              "BEGIN:VEVENT\r\nUID:note-a-moi\r\nDTSTAMP:20261213T090000Z\r\n"
                              "DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Cadeaux\r\nEND:VEVENT\r\n");
    const AgendaBureau::Issue issue = AgendaBureau::Synchroniser(Ics({}), Modules);
    QCOMPARE(issue.bilan, (Bilan{0, 0, 3}));
    QCOMPARE(Lus(), QStringList(u"note-a-moi 20261224- Cadeaux | "_qs));
}

void TstAgendaBureau::retrait()
{
    QVERIFY(AgendaBureau::Synchroniser(Ics(Trois), Modules).reussi);
    QVERIFY(TestEds::NomSource(Source));
    // The second round removes a source that is already gone, and it must still succeed.
    for (int fois = 0; fois < 2; ++fois) {
        const AgendaBureau::Issue issue = AgendaBureau::retirer(Modules);
        QVERIFY2(issue.reussi, qPrintable(issue.raison));
        QCOMPARE(TestEds::NomSource(Source), std::nullopt);
    }
    // Made again at the next bringing up to date, with the events wanted.
    QVERIFY(AgendaBureau::Synchroniser(Ics(Trois.mid(2)), Modules).reussi);
    QCOMPARE(TestEds::NomSource(Source), std::optional<std::string>("Quorisel"));
    QCOMPARE(Lus(), Attendus(Trois.mid(2)));
}

QTEST_GUILESS_MAIN(TstAgendaBureau)
#include "tst_agenda_bureau.moc"
