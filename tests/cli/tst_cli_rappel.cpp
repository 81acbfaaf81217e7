// quorisel-list --notify against a stand-in notification service on a
// private bus: what is due, the lead, a milestone announced earlier, nothing
// due, no service.
#include "prefs/settings/annonces_du_jour.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/notifications/serveur_notifications.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Outcome of one run; statut is the exit code, or -1 when the process did not exit normally, so a
// crash never matches the 0 or 3 that the tests expect.
struct Issue {
    int statut = -1;
    QString sortie;
    QString erreurs;
};

// The events around 10 February 2027, and a birthday tomorrow.
const QByteArray evenementsDe = "09/02 Hier\n10/02 Galette\n12/02 Apres-demain\n"
                                "15/02 Dans cinq\n16/02 Dans six\n";
// Anne's birthday, 11 February, is the day after the fixed day 2027-02-10, so the expected row is
// "Demain" with 37 ans (2027 − 1990).
const QByteArray Carte = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dupont;Anne;;;\r\nEMAIL:a@x.fr\r\n"
                         "BDAY:1990-02-11\r\nUID:uid-a\r\nEND:VCARD\r\n";

} // namespace

class TstCliRappel : public QObject
{
    Q_OBJECT
    TestSupport::TempHome m_home;
    // Owned by the test: created in init and deleted in cleanup, so each test has its own server;
    // sansService deletes it early and sets it to null.
    ServeurEnFond* m_serveur = nullptr;

    // Runs quorisel-list while the event loop serves the bus.
    Issue lancer(const QStringList& arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every LC_ variable and LANGUAGE is removed and LANG set to French, so the French words
        // the tests expect come out whatever the machine's locale; TZ is fixed so that day
        // differences do not depend on the host.
        for (const QString& nom : env.keys())
            if (nom.startsWith(u"LC_") || nom == u"LANGUAGE") env.remove(nom);
        env.insert(u"LANG"_qs, u"fr_FR.UTF-8"_qs);
        env.insert(u"TZ"_qs, u"Europe/Paris"_qs);
        p.setProcessEnvironment(env);
        // QSignalSpy::wait runs the event loop while it waits; a blocking waitForFinished would
        // keep the in-process server from answering the child's bus calls.
        QSignalSpy fini(&p, &QProcess::finished);
        p.start(QCoreApplication::applicationDirPath() + u"/quorisel-list"_qs,
                QStringList{u"--notify"_qs} + arguments);
        // qFatal stops the whole test binary, so a child that hangs cannot block the suite beyond
        // 30 seconds.
        if (!fini.wait(30000)) qFatal("quorisel-list did not finish");
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // Pins today to 2027-02-10 and reads only the fixture files in the temporary home; with
    // --no-prefs no settings are read. rienAEcheance relies on the date being at index 1.
    QStringList sources() const
    {
        return {u"--today"_qs,
                u"2027-02-10"_qs,
                u"--no-prefs"_qs,
                u"--events"_qs,
                m_home.home() + u"/Documents/dates.txt"_qs,
                u"--contacts"_qs,
                m_home.home() + u"/Carnet"_qs};
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void echeances_data();
    void echeances();
    void avanceDesReglages();
    void jalonEnAvance_data();
    void jalonEnAvance();
    void joursDesReglages();
    void uneFoisParJour();
    void rienAEcheance();
    void sansService();
};

// Fixtures are written once for all tests; the milestone contacts sit in their own folder, so the
// milestone tests see only those two.
void TstCliRappel::initTestCase()
{
    m_home.ecrire(u"Documents/dates.txt"_qs, evenementsDe);
    m_home.ecrire(u"Carnet/a.vcf"_qs, Carte);
    // In 14 days: a fiftieth birthday, and an ordinary one.
    m_home.ecrire(u"Jalons/a.vcf"_qs, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Jalon;Cinquante;;;\r\n"
                                      "BDAY:1977-02-24\r\nUID:uid-j\r\nEND:VCARD\r\n");
    // Same day and month as the milestone, so the two differ only by age: 2027 − 1977 = 50 against
    // 2027 − 1980 = 47.
    m_home.ecrire(u"Jalons/b.vcf"_qs, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ordinaire;Lea;;;\r\n"
                                      "BDAY:1980-02-24\r\nUID:uid-o\r\nEND:VCARD\r\n");
}

void TstCliRappel::init()
{
    // Each test starts a day with nothing announced yet.
    QFile::remove(QStringLiteral("%1/%2/%3")
                      .arg(m_home.dataHome(), Fncts::NomDossierPref, NomFichierAnnonces));
    // A fresh server per test lets appels() start empty, so every count below is absolute within
    // one test; if enregistre fails the test stops here.
    m_serveur = new ServeurEnFond;
    QVERIFY(m_serveur->enregistre());
}

void TstCliRappel::cleanup()
{
    delete m_serveur;
}

// Against 2027-02-10: the default lead of 1 keeps today and tomorrow. With 5 the window runs from
// 10 to 15 February, leaving out 09/02 (past) and 16/02 (six days). With 0 only today remains, and
// the summary takes the singular form with a colon.
void TstCliRappel::echeances_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("resume");
    QTest::addColumn<QStringList>("corps");
    const QString anne = u"11/02/1990 Anne Dupont <a@x.fr> 🎂 37 ans"_qs;
    QTest::newRow("avance 1 par défaut")
        << QStringList() << u"2 événements, dont 10/02 Galette"_qs
        << QStringList{u"Aujourd'hui : 10/02 Galette"_qs, u"Demain : "_qs + anne};
    QTest::newRow("--ahead 5") << QStringList{u"--ahead"_qs, u"5"_qs}
                               << u"4 événements, dont 10/02 Galette"_qs
                               << QStringList{u"Aujourd'hui : 10/02 Galette"_qs,
                                              u"Demain : "_qs + anne,
                                              u"Dans 2 jours : 12/02 Apres-demain"_qs,
                                              u"Dans 5 jours : 15/02 Dans cinq"_qs};
    QTest::newRow("--ahead 0") << QStringList{u"--ahead"_qs, u"0"_qs}
                               << u"1 événement : 10/02 Galette"_qs
                               << QStringList{u"Aujourd'hui : 10/02 Galette"_qs};
}

void TstCliRappel::echeances()
{
    QFETCH(QStringList, options);
    QFETCH(QString, resume);
    QFETCH(QStringList, corps);
    const Issue r = lancer(sources() + options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    // With --notify nothing is printed: the whole result goes into the single notification.
    QCOMPARE(r.sortie, QString());
    QCOMPARE(m_serveur->appels().size(), 1);
    const AppelNotify a = m_serveur->appels().first();
    QCOMPARE(a.application, u"Quorisel"_qs);
    QCOMPARE(a.icone, u"fr.sarnik.Quorisel"_qs);
    QCOMPARE(a.indications.value(u"desktop-entry"_qs).toString(), u"fr.sarnik.Quorisel"_qs);
    QCOMPARE(a.resume, resume);
    QCOMPARE(a.corps.split(u'\n'), corps);
    // It ends at once: nobody would be there to take an action.
    QCOMPARE(a.actions, QStringList());
}

// The lead of the settings when --ahead is not given.
void TstCliRappel::avanceDesReglages()
{
    // Without --no-prefs the tool reads this settings file. Rappel Avance 2 gives today and 12/02,
    // and since the contact search is off, Anne's birthday on 11/02 is absent.
    m_home.ecrire(
        QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
        "Chercher Ds FichierTexte :@: True\nFichier Texte :@: :Documents:dates.txt\n"
        "Chercher Ds AddressBook :@: False\nTolerance Sup :@: 1\nRappel Avance :@: 2\n");
    const Issue r = lancer({u"--today"_qs, u"2027-02-10"_qs});
    QCOMPARE(r.statut, 0);
    QCOMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(
        m_serveur->appels().first().corps.split(u'\n'),
        (QStringList{u"Aujourd'hui : 10/02 Galette"_qs, u"Dans 2 jours : 12/02 Apres-demain"_qs}));
}

// The default run drops the ordinary 24/02 birthday but still shows the milestone (50, marked ★)
// 14 days ahead. --ahead 14 brings in both. --ahead 13 shows neither, so an explicit --ahead also
// bounds the milestone.
void TstCliRappel::jalonEnAvance_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("corps"); // empty: no notification
    const QString jalon = u"Dans 14 jours : 24/02/1977 Cinquante Jalon 🎂 50 ans ★"_qs;
    QTest::newRow("the milestones' lead, 14 days") << QStringList() << QStringList{jalon};
    QTest::newRow("within --ahead 14")
        << QStringList{u"--ahead"_qs, u"14"_qs}
        << QStringList{jalon, u"Dans 14 jours : 24/02/1980 Lea Ordinaire 🎂 47 ans"_qs};
    QTest::newRow("no further than --ahead 13")
        << QStringList{u"--ahead"_qs, u"13"_qs} << QStringList();
}

// A milestone is announced within the milestones' lead (14 days by default),
// an ordinary birthday of the same day only within the ordinary lead.
void TstCliRappel::jalonEnAvance()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, corps);
    const Issue r = lancer(QStringList{u"--today"_qs, u"2027-02-10"_qs, u"--no-prefs"_qs,
                                       u"--contacts"_qs, m_home.home() + u"/Jalons"_qs} +
                           options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    // An empty expectation means no call is wanted; the short wait lets a late bus call arrive
    // before the list is checked as empty.
    if (corps.isEmpty()) {
        QTest::qWait(50);
        QVERIFY(m_serveur->appels().isEmpty());
        return;
    }
    QCOMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(m_serveur->appels().first().corps.split(u'\n'), corps);
}

// The Preferences' leads: those days only, not the days between.
void TstCliRappel::joursDesReglages()
{
    // Rappel Jours picks exact leads, 5 and 0. 12/02, two days ahead, lies within Rappel Avance 6
    // but is not one of those days, so it is left out.
    m_home.ecrire(
        QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
        "Chercher Ds FichierTexte :@: True\nFichier Texte :@: :Documents:dates.txt\n"
        "Chercher Ds AddressBook :@: False\nRappel Avance :@: 6\nRappel Jours :@: 5, 0\n");
    const Issue r = lancer({u"--today"_qs, u"2027-02-10"_qs});
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(
        m_serveur->appels().first().corps.split(u'\n'),
        (QStringList{u"Aujourd'hui : 10/02 Galette"_qs, u"Dans 5 jours : 15/02 Dans cinq"_qs}));
    // --ahead is one window again: every day up to it.
    const Issue fenetre = lancer({u"--today"_qs, u"2027-02-11"_qs, u"--ahead"_qs, u"1"_qs});
    QCOMPARE(fenetre.statut, 0);
    QCOMPARE(m_serveur->appels().size(), 2);
    QCOMPARE(m_serveur->appels().last().corps, u"Demain : 12/02 Apres-demain"_qs);
}

// A row announced today is not announced again today, by any launch; the
// next day it is, and the memory keeps that day only.
void TstCliRappel::uneFoisParJour()
{
    m_home.ecrire(
        QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
        "Chercher Ds FichierTexte :@: True\nFichier Texte :@: :Documents:dates.txt\n"
        "Chercher Ds AddressBook :@: False\nRappel Jours :@: 2, 0\n");
    // Leads 2 and 0 give today and 12/02; the later launches of this test run against what this
    // run recorded.
    QCOMPARE(lancer({u"--today"_qs, u"2027-02-10"_qs}).statut, 0);
    QCOMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(
        m_serveur->appels().first().corps.split(u'\n'),
        (QStringList{u"Aujourd'hui : 10/02 Galette"_qs, u"Dans 2 jours : 12/02 Apres-demain"_qs}));
    // Again the same day, with a wider window: only what was not announced.
    const Issue encore = lancer({u"--today"_qs, u"2027-02-10"_qs, u"--ahead"_qs, u"5"_qs});
    QCOMPARE(encore.erreurs, QString());
    QCOMPARE(m_serveur->appels().size(), 2);
    QCOMPARE(m_serveur->appels().last().corps.split(u'\n'),
             (QStringList{u"Dans 5 jours : 15/02 Dans cinq"_qs}));
    // A third launch the same day finds every row within 5 days already announced, so no call is
    // made, yet the exit code is still 0.
    QCOMPARE(lancer({u"--today"_qs, u"2027-02-10"_qs, u"--ahead"_qs, u"5"_qs}).statut, 0);
    QTest::qWait(50);
    QCOMPARE(m_serveur->appels().size(), 2);
    // --no-prefs neither reads nor writes the memory.
    QCOMPARE(lancer(sources()).statut, 0);
    // The count rises because --no-prefs ignores what was recorded and announces all due rows
    // again.
    QCOMPARE(m_serveur->appels().size(), 3);
    // The next day: Apres-demain is due again (tomorrow is not a lead, the
    // day is); yesterday's rows are gone from the file.
    QCOMPARE(lancer({u"--today"_qs, u"2027-02-12"_qs}).statut, 0);
    QCOMPARE(m_serveur->appels().size(), 4);
    QCOMPARE(m_serveur->appels().last().corps.split(u'\n'),
             (QStringList{u"Aujourd'hui : 12/02 Apres-demain"_qs}));
    QFile memoire(QStringLiteral("%1/%2/%3")
                      .arg(m_home.dataHome(), Fncts::NomDossierPref, NomFichierAnnonces));
    QVERIFY(memoire.open(QIODevice::ReadOnly));
    // trimmed drops the final newline, so split yields no empty last element and the size counts
    // only real lines.
    const QList<QByteArray> lignes = memoire.readAll().trimmed().split('\n');
    QCOMPARE(lignes.size(), 1);
    QVERIFY2(lignes.first().startsWith("2027-02-12\t"), lignes.first().constData());
}

void TstCliRappel::rienAEcheance()
{
    QStringList options = sources();
    // On 10 March nothing in the fixtures falls within the default lead of 1, so the run succeeds
    // with no output and no call.
    options[1] = u"2027-03-10"_qs; // the day of the search
    const Issue r = lancer(options);
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie, QString());
    QCOMPARE(r.erreurs, QString());
    QTest::qWait(50);
    QVERIFY(m_serveur->appels().isEmpty());
}

void TstCliRappel::sansService()
{
    // With the server gone there is no notification service on the bus; the tool must fail with
    // exit code 3 and a message on stderr. The null makes cleanup's delete do nothing.
    delete m_serveur;
    m_serveur = nullptr;
    const Issue r = lancer(sources());
    QCOMPARE(r.statut, 3);
    QCOMPARE(r.sortie, QString());
    QVERIFY2(r.erreurs.startsWith(
                 u"quorisel-list: aucun service de notifications sur le bus de session : "_qs),
             qPrintable(r.erreurs));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which the spy's event loop and applicationDirPath
// in lancer both need.
QTEST_GUILESS_MAIN(TstCliRappel)
#include "tst_cli_rappel.moc"
