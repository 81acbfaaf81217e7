// The desktop's contacts application, started as the reveal starts it, with a
// fake one first on PATH that records how it was started.
#include "common/bureau/appli_contacts.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace
{

const QString Appli = QString::fromLatin1(Bureau::ProgrammeContacts);

// Notes its session and where its input and outputs lead, records its arguments, writes to both
// outputs, then stays until its record is removed (at most a minute): a caller that waited for it
// would be stopped by the runner.
QByteArray fausseAppli()
{
    return QByteArray("fds=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                      "read -r _ _ _ _ _ session _ </proc/$$/stat\n"
                      "printf '%s\\n%s\\n' $session \"$fds\" >\"$0.etat.part\"\n"
                      "mv -f \"$0.etat.part\" \"$0.etat\"\n") +
           TestSupport::FauxProgrammes::EnregistrerArgv +
           "echo bruit; echo bruit >&2\n"
           "n=0\n"
           "while [ -e \"$0.argv\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done\n";
}

} // namespace

class TstAppliContacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contactDuSysteme_data();
    void contactDuSysteme();
    void sansApplication();
};

void TstAppliContacts::contactDuSysteme_data()
{
    QTest::addColumn<QStringList>("valeurs"); // address, name
    QTest::addColumn<QStringList>("lancee");  // the application's arguments; none: not started
    const QString anne = QStringLiteral("anne@x.fr");
    QTest::newRow("address and name")
        << QStringList{anne, "Anne Dupont"} << QStringList{"-e", anne};
    QTest::newRow("address alone") << QStringList{anne, ""} << QStringList{"-e", anne};
    QTest::newRow("name, no address")
        << QStringList{"", "Anne Dupont"} << QStringList{"-s", "Anne Dupont"};
    QTest::newRow("neither") << QStringList{"", ""} << QStringList{};
    const QString guillemets = QStringLiteral("\"a b\" 'c'\\@x.fr");
    QTest::newRow("spaces and quotes")
        << QStringList{guillemets, ""} << QStringList{"-e", guillemets};
    const QString piege = QStringLiteral("$(touch PIEGE) `touch PIEGE`; touch PIEGE ${HOME} *");
    QTest::newRow("substitutions") << QStringList{"", piege} << QStringList{"-s", piege};
    QTest::newRow("line break") << QStringList{"", "Anne\nDupont"}
                                << QStringList{"-s", "Anne\nDupont"};
    QTest::newRow("address like an option: the name")
        << QStringList{"-s@x.fr", "Anne"} << QStringList{"-s", "Anne"};
    QTest::newRow("options only") << QStringList{"--help", "-e"} << QStringList{};
}

// The application is started on its own, looking for the address, else the
// name, each one argument; its output is not read.
void TstAppliContacts::contactDuSysteme()
{
    QFETCH(QStringList, valeurs);
    QFETCH(QStringList, lancee);
    TestSupport::FauxProgrammes faux;
    faux.ecrire(Appli, fausseAppli());
    TestSupport::TempHome maison;
    const auto retour = qScopeGuard([ici = QDir::currentPath()] { QDir::setCurrent(ici); });
    QDir::setCurrent(maison.home());
    const QStringList arguments = Bureau::argumentsContacts(valeurs.at(0), valeurs.at(1));
    QCOMPARE(arguments, lancee);
    QCOMPARE(Bureau::lancerContacts(arguments), !lancee.isEmpty());

    if (lancee.isEmpty()) {
        QTest::qWait(100);
        QVERIFY(!faux.argv(Appli));
        return;
    }
    QTRY_VERIFY(faux.argv(Appli));
    QCOMPARE(*faux.argv(Appli), lancee);
    // A session of its own: it outlives this program and its terminal.
    QFile etat(faux.dossier() + u'/' + Appli + QStringLiteral(".etat"));
    QTRY_VERIFY(etat.exists());
    QVERIFY(etat.open(QIODevice::ReadOnly));
    const QByteArray session = etat.readLine().trimmed();
    QVERIFY2(session.toLong() > 0 && session.toLong() != long(::getsid(0)), session.constData());
    QCOMPARE(etat.readAll(), QByteArray("/dev/null\n/dev/null\n/dev/null\n"));
    QVERIFY(!QFile::exists(maison.home() + QStringLiteral("/PIEGE")));
}

// Without the application, nothing is shown.
void TstAppliContacts::sansApplication()
{
    TestSupport::FauxProgrammes seuls;
    seuls.seuls({});
    QVERIFY(!Bureau::lancerContacts({QStringLiteral("-e"), QStringLiteral("anne@x.fr")}));
}

QTEST_GUILESS_MAIN(TstAppliContacts)
#include "tst_appli_contacts.moc"
