// The daily reminder's systemd user units: written as systemd reads them,
// enabled and removed through systemctl, which the tests answer (the
// developer's own session is never touched).
#include "common/bureau/minuteur_quotidien.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace M = MinuteurQuotidien;

namespace
{

// Records the calls to systemctl and answers them.
struct FauxSystemctl {
    // Installs a hook through M::setSystemctl, so every systemctl call made by the code under test
    // goes to the lambda below instead of a real systemctl. The lambda holds this, so the object
    // must stay alive, and in place, while the code under test runs.
    FauxSystemctl()
    {
        // Each call is recorded as its arguments joined by spaces. A "show" call gets etatService
        // as its output and any other call gets reponse. The status is 1 when the first argument
        // equals echoue, else statut. For example, with echoue "enable", the call "enable
        // fr.sarnik.Quorisel-notify.timer" returns 1 and gets reponse as its output.
        M::setSystemctl([this](const QStringList& a, QString& sortie) {
            appels.append(a.join(u' '));
            sortie = a.value(0) == u"show" ? etatService : reponse;
            return a.value(0) == echoue ? 1 : statut;
        });
    }
    // Hands an empty function back, so the lambda, which holds this, is no longer called once the
    // object is gone.
    ~FauxSystemctl() { M::setSystemctl({}); }
    QStringList appels;
    QString reponse;
    // The answer to "show --property=LoadState": "loaded" lets activation go on, while another
    // value such as "bad-setting" makes it fail.
    QString etatService = u"loaded"_qs; // how systemd read the service
    int statut = 0;
    // Only a call whose first argument equals this exact word fails; the other calls return
    // statut.
    QString echoue; // the command that fails
};

// Gives an empty string when the file cannot be opened, so a unit that was never written reads as
// empty rather than failing the test here.
QString lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TstMinuteurQuotidien : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unitesLuesParSystemd_data();
    void unitesLuesParSystemd();
    void activerPuisRetirer();
    void echecDeSystemctl();
    void cheminAvecCaractereDeControle_data();
    void cheminAvecCaractereDeControle();
    void serviceRefuseParSystemd();
    void gestionnaire_data();
    void gestionnaire();
    void plusTard_data();
    void plusTard();
};

// One plain folder and one holding a space, a percent sign, a dollar sign and an accent, each of
// which the unit file must carry so that systemd reads it back as the same path.
void TstMinuteurQuotidien::unitesLuesParSystemd_data()
{
    QTest::addColumn<QString>("dossierProgramme");
    QTest::addColumn<QTime>("heure");
    QTest::newRow("simple") << u"bin"_qs << QTime(9, 0);
    QTest::newRow("espace, % et $") << u"mes programmes 100% $HOME é"_qs << QTime(23, 59);
}

// Writes both the daily units and the put-off units into the unites folder, then has the real
// systemd-analyze verify all four. The test is skipped where systemd-analyze is not installed.
void TstMinuteurQuotidien::unitesLuesParSystemd()
{
    QFETCH(QString, dossierProgramme);
    QFETCH(QTime, heure);
    const QString analyse = QStandardPaths::findExecutable(u"systemd-analyze"_qs);
    if (analyse.isEmpty()) QSKIP("systemd-analyze is not installed");
    QTemporaryDir dossier;
    // systemd checks that the program exists and can run.
    const QString programme = dossier.filePath(dossierProgramme + u"/quorisel"_qs);
    QVERIFY(QDir().mkpath(QFileInfo(programme).path()));
    // A link to true gives a runnable program under any folder name, which satisfies systemd's
    // check that the program exists and can run.
    QVERIFY(QFile::link(QStandardPaths::findExecutable(u"true"_qs), programme));
    FauxSystemctl systemctl;
    QString erreur;
    QVERIFY2(M::activer(heure, programme, erreur, dossier.filePath(u"unites"_qs)),
             qPrintable(erreur));
    const QString minuteur = dossier.filePath(u"unites/fr.sarnik.Quorisel-notify.timer"_qs);
    const QString service = dossier.filePath(u"unites/fr.sarnik.Quorisel-notify.service"_qs);
    // The daily time becomes a calendar spec with zero seconds: 23:59 gives "OnCalendar=*-*-*
    // 23:59:00".
    QVERIFY(lire(minuteur).contains(u"\nOnCalendar=*-*-* "_qs + heure.toString(u"HH:mm") +
                                    u":00\n"_qs));
    QVERIFY(lire(minuteur).contains(u"\nPersistent=true\n"_qs));
    // A fixed date far enough ahead to stay in the future, written into its own later timer and
    // service.
    QVERIFY2(M::ActiverPlusTard(QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5)), programme, erreur,
                                dossier.filePath(u"unites"_qs)),
             qPrintable(erreur));
    const QString minuteurPlusTard = dossier.filePath(u"unites/fr.sarnik.Quorisel-later.timer"_qs);
    const QString servicePlusTard = dossier.filePath(u"unites/fr.sarnik.Quorisel-later.service"_qs);

    // A runtime folder of its own: the user mode of systemd-analyze wants one.
    QTemporaryDir execution;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_qs, execution.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // --man=no stops verify from looking up the manual pages named in the units, so only the units
    // themselves are checked.
    p.start(analyse, {u"--user"_qs, u"verify"_qs, u"--man=no"_qs, minuteur, service,
                      minuteurPlusTard, servicePlusTard});
    QVERIFY(p.waitForFinished(30000));
    const QString sortie = QString::fromLocal8Bit(p.readAll());
    // A warning leaves the status at 0: nothing may be said at all.
    QVERIFY2(p.exitCode() == 0 && sortie.isEmpty(), qPrintable(sortie));
}

// Checks the call order that activation needs: reload, then check that the service loaded, then
// enable, then restart the timer. Removal disables and stops the timer before reloading, and it
// deletes every unit file.
void TstMinuteurQuotidien::activerPuisRetirer()
{
    QTemporaryDir dossier;
    FauxSystemctl systemctl;
    QString erreur;
    // Before any unit is written, no time is found.
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
    QVERIFY(M::activer(QTime(7, 45), u"/usr/bin/quorisel"_qs, erreur, dossier.path()));
    QCOMPARE(M::heureDuMinuteur(dossier.path()).value_or(QTime()), QTime(7, 45));
    QCOMPARE(lire(dossier.filePath(u"fr.sarnik.Quorisel-notify.service"_qs)),
             u"[Unit]\nDescription=Quorisel: notification of birthdays and events\n\n"
             "[Service]\nType=exec\nExecStart=\"/usr/bin/quorisel\" --notify\n"_qs);
    QCOMPARE(systemctl.appels,
             (QStringList{u"daemon-reload"_qs,
                          u"show --property=LoadState --value fr.sarnik.Quorisel-notify.service"_qs,
                          u"enable fr.sarnik.Quorisel-notify.timer"_qs,
                          u"restart fr.sarnik.Quorisel-notify.timer"_qs}));
    systemctl.appels.clear();
    QVERIFY(M::retirer(erreur, dossier.path()));
    QCOMPARE(systemctl.appels, (QStringList{u"disable --now fr.sarnik.Quorisel-notify.timer"_qs,
                                            u"daemon-reload"_qs}));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList());
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
    // Nothing to remove: systemctl is left alone.
    systemctl.appels.clear();
    // A second removal finds no unit, so it makes no systemctl call at all and still succeeds.
    QVERIFY(M::retirer(erreur, dossier.path()));
    QCOMPARE(systemctl.appels, QStringList());
}

void TstMinuteurQuotidien::echecDeSystemctl()
{
    QTemporaryDir dossier;
    FauxSystemctl systemctl;
    // Only enable fails. The error names the full command with --user, followed by systemctl's
    // output, and the units already written are removed again.
    systemctl.echoue = u"enable"_qs;
    systemctl.reponse = u"Failed to connect to bus"_qs;
    QString erreur;
    QVERIFY(!M::activer(QTime(7, 45), u"/usr/bin/quorisel"_qs, erreur, dossier.path()));
    QCOMPARE(
        erreur,
        u"systemctl --user enable fr.sarnik.Quorisel-notify.timer: Failed to connect to bus"_qs);
    QVERIFY(!M::heureDuMinuteur(dossier.path())); // nothing left that would look set
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList());
    // A path systemd would refuse: said before anything is written.
    systemctl.appels.clear();
    // A quote in the path is refused before any systemctl call.
    QVERIFY(!M::activer(QTime(7, 45), u"/opt/l'appli/quorisel"_qs, erreur, dossier.path()));
    QVERIFY2(erreur.contains(u"quote or a backslash"_qs), qPrintable(erreur));
    QCOMPARE(systemctl.appels, QStringList());
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
    // A folder that cannot be made.
    QFile bouchon(dossier.filePath(u"fichier"_qs));
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    erreur.clear();
    // The units folder would sit under a regular file, so it cannot be made, and the error starts
    // with that file's path.
    QVERIFY(
        !M::activer(QTime(7, 45), u"/usr/bin/quorisel"_qs, erreur, bouchon.fileName() + u"/u"_qs));
    QVERIFY2(erreur.startsWith(bouchon.fileName()), qPrintable(erreur));
}

// A line end in the program's folder would write a line of its own into the
// unit (another ExecStart=); systemd refuses a tab there. Said before
// anything is written or asked of systemd.
void TstMinuteurQuotidien::cheminAvecCaractereDeControle_data()
{
    // Five paths, each with one control character (line feed, tab, carriage return, escape and
    // DEL), all refused with the same reason.
    QTest::addColumn<QString>("programme");
    QTest::newRow("fin de ligne") << u"/tmp/x\nExecStart=touch PWNED\n/quorisel"_qs;
    QTest::newRow("tabulation") << u"/opt/mes\tprogrammes/quorisel"_qs;
    QTest::newRow("retour chariot") << u"/opt/a\rb/quorisel"_qs;
    QTest::newRow("échappement") << u"/opt/a\x1b[0m/quorisel"_qs;
    QTest::newRow("DEL") << u"/opt/a\x7f/quorisel"_qs;
}

// Each refusal happens before anything is written or any systemctl call is made, so both the call
// list and the folder stay empty.
void TstMinuteurQuotidien::cheminAvecCaractereDeControle()
{
    QFETCH(QString, programme);
    QTemporaryDir dossier;
    FauxSystemctl systemctl;
    QString erreur;
    QVERIFY(!M::activer(QTime(7, 45), programme, erreur, dossier.path()));
    QVERIFY2(erreur.contains(u"control character"_qs), qPrintable(erreur));
    QCOMPARE(systemctl.appels, QStringList());
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList());
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
}

// A service systemd could not read: a failure, and no unit left that would
// show the reminder as set.
void TstMinuteurQuotidien::serviceRefuseParSystemd()
{
    // A LoadState other than "loaded" stops activation before enable, and the error ends with the
    // service's name and the state systemd reported.
    QTemporaryDir dossier;
    FauxSystemctl systemctl;
    systemctl.etatService = u"bad-setting"_qs;
    QString erreur;
    QVERIFY(!M::activer(QTime(7, 45), u"/usr/bin/quorisel"_qs, erreur, dossier.path()));
    QVERIFY2(erreur.endsWith(u"fr.sarnik.Quorisel-notify.service: bad-setting"_qs),
             qPrintable(erreur));
    QVERIFY(!systemctl.appels.contains(u"enable fr.sarnik.Quorisel-notify.timer"_qs));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList());
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
}

// The output of is-system-running and its exit status. "degraded" with status 1 still counts as
// running, while "offline", a bus error, or an empty output with status -1 do not.
void TstMinuteurQuotidien::gestionnaire_data()
{
    QTest::addColumn<QString>("etat");
    QTest::addColumn<int>("statut");
    QTest::addColumn<bool>("actif");
    QTest::newRow("running") << u"running"_qs << 0 << true;
    QTest::newRow("degraded") << u"degraded"_qs << 1 << true;
    QTest::newRow("offline") << u"offline"_qs << 1 << false;
    QTest::newRow("sans bus") << u"Failed to connect to bus: No medium found"_qs << 1 << false;
    QTest::newRow("sans systemctl") << QString() << -1 << false;
}

// gestionnaireActif must make exactly one call, is-system-running, and its answer must follow the
// table.
void TstMinuteurQuotidien::gestionnaire()
{
    QFETCH(QString, etat);
    QFETCH(int, statut);
    QFETCH(bool, actif);
    FauxSystemctl systemctl;
    systemctl.reponse = etat;
    systemctl.statut = statut;
    QCOMPARE(M::gestionnaireActif(), actif);
    QCOMPARE(systemctl.appels, QStringList{u"is-system-running"_qs});
}

// The timer of a notification put off: once at the given local time, its
// own service, started (not enabled: nothing stays after it ran); a
// refusal leaves the reason.
void TstMinuteurQuotidien::plusTard_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("echoue");      // the systemctl command that fails
    QTest::addColumn<QString>("etatService"); // how systemd read the service
    QTest::addColumn<QString>("erreur");      // "" : set
    // An empty expected error means the timer is set. Each failing row gives the exact reason
    // text, naming the failed systemctl command or the path that was refused.
    QTest::newRow("posé") << u"/usr/bin/quorisel"_qs << QString() << u"loaded"_qs << QString();
    QTest::newRow("systemctl échoue")
        << u"/usr/bin/quorisel"_qs << u"restart"_qs << u"loaded"_qs
        << u"systemctl --user restart fr.sarnik.Quorisel-later.timer: Failed to connect to bus"_qs;
    QTest::newRow("service refusé")
        << u"/usr/bin/quorisel"_qs << QString() << u"bad-setting"_qs
        << u"systemctl --user show --property=LoadState --value fr.sarnik.Quorisel-later.service: bad-setting"_qs;
    QTest::newRow("fin de ligne dans le chemin")
        << u"/tmp/x\nExecStart=touch PWNED\n/quorisel"_qs << QString() << u"loaded"_qs
        << u"/tmp/x\nExecStart=touch PWNED\n/quorisel: a line break, a tab or another control character in the path: systemd could not run it"_qs;
}

// A put-off timer fires once, at 2027-02-10 10:05:30, with one-second accuracy. It is not kept
// after it has run, and it starts the same --notify service as the daily reminder does.
void TstMinuteurQuotidien::plusTard()
{
    QFETCH(QString, programme);
    QFETCH(QString, echoue);
    QFETCH(QString, etatService);
    QFETCH(QString, erreur);
    QTemporaryDir dossier;
    FauxSystemctl systemctl;
    systemctl.echoue = echoue;
    systemctl.etatService = etatService;
    systemctl.reponse = u"Failed to connect to bus"_qs;
    QString raison;
    const bool pose = M::ActiverPlusTard(QDateTime(QDate(2027, 2, 10), QTime(10, 5, 30)), programme,
                                         raison, dossier.path());
    QCOMPARE(pose, erreur.isEmpty());
    QCOMPARE(raison, erreur);
    // A refused timer leaves no unit to check.
    if (!pose) return;
    QCOMPARE(
        lire(dossier.filePath(u"fr.sarnik.Quorisel-later.timer"_qs)),
        u"[Unit]\nDescription=Quorisel: a reminder put off\n\n"
        "[Timer]\nOnCalendar=2027-02-10 10:05:30\nAccuracySec=1s\nRemainAfterElapse=false\n"_qs);
    QCOMPARE(lire(dossier.filePath(u"fr.sarnik.Quorisel-later.service"_qs)),
             u"[Unit]\nDescription=Quorisel: notification of birthdays and events\n\n"
             "[Service]\nType=exec\nExecStart=\"/usr/bin/quorisel\" --notify\n"_qs);
    // The timer is restarted but never enabled, so nothing stays enabled after it has run.
    QCOMPARE(systemctl.appels,
             (QStringList{u"daemon-reload"_qs,
                          u"show --property=LoadState --value fr.sarnik.Quorisel-later.service"_qs,
                          u"restart fr.sarnik.Quorisel-later.timer"_qs}));
    // The daily reminder is another timer: untouched.
    QVERIFY(!M::heureDuMinuteur(dossier.path()));
}

QTEST_GUILESS_MAIN(TstMinuteurQuotidien)
#include "tst_minuteur_quotidien.moc"
