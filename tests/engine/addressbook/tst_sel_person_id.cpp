// The reveal script, run as the program runs it, with a fake xdg-open first in
// PATH that records the file it was asked to open, and a fake contacts
// application that records how it was started.
#include "engine/addressbook/carnet_vcard.h"
#include "engine/addressbook/lecteur_vcard.h"
#include "engine/addressbook/reveler_contact.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace
{

// The fixture directory the reader's tests use. cartesDesFixtures searches every vCard file in it.
const QString Fixtures = QStringLiteral(QUORISEL_FIXTURES);
// Name given to the fake contacts application on the fake PATH. The system-contact cases check
// whether a program of this name was started.
const QString Appli = QStringLiteral("gnome-contacts");

// Notes whether it runs in a session of its own and where its input and
// outputs lead, records its arguments, writes to both outputs, then stays
// until its record is removed (at most a minute): a script that waited for
// it would be stopped by the runner.
QByteArray FausseAppli()
{
    // The sixth field of /proc/PID/stat is the session ID, and it equals the PID only for a
    // session leader, as setsid makes one. The wait loop runs at most 600 × 0.1 s, which is 60 s.
    return QByteArray("fds=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                      "read -r _ _ _ _ _ session _ </proc/$$/stat\n"
                      "[ \"$session\" = $$ ] && seule=own || seule=shared\n"
                      "printf '%s session\\n%s\\n' $seule \"$fds\" >\"$0.etat\"\n") +
           TestSupport::FauxProgrammes::EnregistrerArgv +
           "echo bruit; echo bruit >&2\n"
           "n=0\n"
           "while [ -e \"$0.argv\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done\n";
}

QByteArray Carte(const QByteArray& ligneUid, const QByteArray& nom)
{
    // An empty ligneUid leaves a blank line, which the reader skips as a line without a colon, so
    // the card gets a derived identifier.
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + ligneUid + "\r\nN:" + nom +
           ";P\r\nBDAY:19700101\r\nEND:VCARD\r\n";
}

} // namespace

class TstSelPersonID : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cartesDesFixtures();
    void nomsEtIdentifiantsBizarres_data();
    void nomsEtIdentifiantsBizarres();
    void introuvable();
    void finsDeFichierDansUnDossierLie();
    void echecDuGestionnaire();
    void mauvaisArguments();
    void emplacementsParDefaut();
    void contactDuSysteme_data();
    void contactDuSysteme();
    void systemeSansLanceur_data();
    void systemeSansLanceur();

private:
    QString Ouvert() const;

    std::unique_ptr<TestSupport::FauxProgrammes> m_faux;
    // Each ScopedEnv sets a variable for the length of one test. OUVERT names the file the fake
    // xdg-open writes to, and STATUT its exit code.
    std::unique_ptr<TestSupport::ScopedEnv> m_ouvert, m_statut;
};

void TstSelPersonID::init()
{
    m_faux = std::make_unique<TestSupport::FauxProgrammes>();
    // The fake writes its first argument, with no newline, to the file named by
    // QUORISEL_TEST_OUVERT, then exits with QUORISEL_TEST_STATUT, or 0 when that is unset.
    m_faux->ecrire(QStringLiteral("xdg-open"), "printf '%s' \"$1\" > \"$QUORISEL_TEST_OUVERT\"\n"
                                               "exit \"${QUORISEL_TEST_STATUT:-0}\"\n");
    m_faux->ecrire(Appli, FausseAppli());
    m_ouvert = std::make_unique<TestSupport::ScopedEnv>(
        "QUORISEL_TEST_OUVERT", (m_faux->dossier() + QStringLiteral("/ouvert")).toLocal8Bit());
    m_statut = std::make_unique<TestSupport::ScopedEnv>("QUORISEL_TEST_STATUT", "0");
}

void TstSelPersonID::cleanup()
{
    // Released in the reverse of the order init created them.
    m_statut.reset();
    m_ouvert.reset();
    m_faux.reset();
}

QString TstSelPersonID::Ouvert() const
{
    // The fake writes with printf '%s' and no newline, so the contents compare equal to a path. A
    // missing file means xdg-open was never run.
    QFile f(m_faux->dossier() + QStringLiteral("/ouvert"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<not opened>");
    return QString::fromLocal8Bit(f.readAll());
}

void TstSelPersonID::cartesDesFixtures()
{
    // Every card the reader lists, with its UID or its derived identifier, is
    // found by the script in its own file.
    const QStringList emplacements{Fixtures};
    int cartes = 0;
    // Each file is read again here, and each card's identifier searched in the same locations. The
    // script must answer True and open exactly that file.
    for (const QString& fichier : CarnetVCard::Fichiers(emplacements)) {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (const Contact& c : VCard::LireCartes(f.readAll())) {
            // Removed before each search so that Ouvert reflects this search only.
            QFile::remove(m_faux->dossier() + QStringLiteral("/ouvert"));
            QCOMPARE(RevelerContact::SelPersonID({c.uid}, emplacements), QStringLiteral("True"));
            QCOMPARE(Ouvert(), fichier);
            ++cartes;
        }
    }
    // Total cards across all fixtures; adding a card to any fixture changes this count.
    QCOMPARE(cartes, 23);
}

void TstSelPersonID::nomsEtIdentifiantsBizarres_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("ligneUid");
    QTest::addColumn<QString>("identifiant");
    // File names and identifiers with spaces, leading dashes, shell syntax, newlines and
    // backslashes must reach xdg-open intact and never be run as commands.
    QTest::newRow("spaces") << "mes contacts/a b.vcf" << QByteArray("UID:id 1") << "id 1";
    QTest::newRow("leading dash") << "-n/-e.vcf" << QByteArray("UID:-e") << "-e";
    QTest::newRow("quotes and substitutions")
        << "it's \"q\" $(touch PIEGE).vcf" << QByteArray("UID:$(touch PIEGE)") << "$(touch PIEGE)";
    QTest::newRow("line break in the name") << "ligne\nsuite.vcf" << QByteArray("UID:*") << "*";
    // The escapes decode to a, a literal backslash, n, a comma and b: the doubled backslash is one
    // backslash, not a line break.
    QTest::newRow("backslashes") << "b\\s.vcf" << QByteArray("UID:a\\\\n\\,b") << "a\\n,b";
    QTest::newRow("equal sign") << "v=1.vcf" << QByteArray("UID:x=y") << "x=y";
    QTest::newRow("non-ASCII") << "été/é.vcf" << QByteArray("UID:clé-é") << "clé-é";
    QTest::newRow("UID with parameters, folded")
        << "p.vcf" << QByteArray("item2.UID;X-Q=\"a:b\":lo\r\n ng") << "long";
}

void TstSelPersonID::nomsEtIdentifiantsBizarres()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, ligneUid);
    QFETCH(QString, identifiant);
    TestSupport::TempHome maison;
    const QString carnet = maison.home() + QStringLiteral("/carnet");
    // A decoy before the card, with another identifier.
    maison.ecrire(QStringLiteral("carnet/0.vcf"), Carte("UID:leurre", "Leurre"));
    const QString chemin = maison.ecrire(QStringLiteral("carnet/") + fichier,
                                         Carte("UID:autre", "Autre") + Carte(ligneUid, "Bon"));
    // Confirms the reader derives the same identifier from the card, so the script is searched
    // with what the program would pass.
    QCOMPARE(VCard::LireCartes(Carte(ligneUid, "Bon"))[0].uid, identifiant);

    // With the working directory at the home, any substitution that ran would create PIEGE there.
    // The last checks look for it.
    QDir::setCurrent(maison.home());
    QCOMPARE(RevelerContact::SelPersonID({identifiant}, {carnet}), QStringLiteral("True"));
    QCOMPARE(Ouvert(), chemin);
    QVERIFY(!QFile::exists(maison.home() + QStringLiteral("/PIEGE")));
    QVERIFY(!QFile::exists(carnet + QStringLiteral("/PIEGE")));
}

void TstSelPersonID::introuvable()
{
    TestSupport::TempHome maison;
    const QString f = maison.ecrire(QStringLiteral("c.vcf"), Carte("UID:abc", "A"));
    // Matching is exact and case-sensitive: a prefix and an upper-case variant both fail. A
    // missing location and an empty list give False without running xdg-open.
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("ab")}, {f}), QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("ABC")}, {f}), QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc")}, {maison.home() + "/absent"}),
             QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc")}, {}), QStringLiteral("False"));
    QCOMPARE(Ouvert(), QStringLiteral("<not opened>"));
    // A single file is read whatever its name.
    const QString h = maison.ecrire(QStringLiteral("export.txt"), Carte("UID:abc", "A"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc")}, {h}), QStringLiteral("True"));
    QCOMPARE(Ouvert(), h);
}

void TstSelPersonID::finsDeFichierDansUnDossierLie()
{
    // A synced folder reached through a link; a phone's "END:VCARD." and a
    // last card cut by the end of the file: found as the reader lists them.
    TestSupport::TempHome maison;
    const QByteArray octets = Carte("UID:abc", "A") + Carte("", "Sans").replace("END:VCARD", "END:VCARD.") +
                              "BEGIN:VCARD\nUID:coupe\nN:C;D\n";
    maison.ecrire(QStringLiteral("synchro/c.vcf"), octets);
    const QString lien = maison.home() + QStringLiteral("/contacts");
    // The script must follow the link and report the path through it, not the link's target.
    QVERIFY(QFile::link(maison.home() + QStringLiteral("/synchro"), lien));
    const QList<Contact> cartes = VCard::LireCartes(octets);
    QCOMPARE(cartes.size(), 3);
    for (const Contact& c : cartes) {
        QFile::remove(m_faux->dossier() + QStringLiteral("/ouvert"));
        QCOMPARE(RevelerContact::SelPersonID({c.uid}, {lien}), QStringLiteral("True"));
        QCOMPARE(Ouvert(), lien + QStringLiteral("/c.vcf"));
    }
}

void TstSelPersonID::echecDuGestionnaire()
{
    TestSupport::TempHome maison;
    const QString f = maison.ecrire(QStringLiteral("c.vcf"), Carte("UID:abc", "A"));
    TestSupport::ScopedEnv statut("QUORISEL_TEST_STATUT", "4");
    // xdg-open exiting with 4 turns the answer to False, even though the file was found and passed
    // to it.
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc")}, {f}), QStringLiteral("False"));
    QCOMPARE(Ouvert(), f);
}

void TstSelPersonID::mauvaisArguments()
{
    TestSupport::TempHome maison;
    const QString f = maison.ecrire(QStringLiteral("c.vcf"), Carte("UID:abc", "A"));
    // An empty list, an empty identifier and a duplicated identifier all give False. With the
    // third argument naming a missing path, the answer is an empty string.
    QCOMPARE(RevelerContact::SelPersonID({}, {f}), QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QString()}, {f}), QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc"), QStringLiteral("abc")}, {f}),
             QStringLiteral("False"));
    QCOMPARE(RevelerContact::SelPersonID({QStringLiteral("abc")}, {f}, maison.home() + "/absent"),
             QString());
    QCOMPARE(Ouvert(), QStringLiteral("<not opened>"));
}

void TstSelPersonID::emplacementsParDefaut()
{
    // Run on its own, without the locations from the program.
    TestSupport::TempHome maison;
    const QString f = maison.ecrire(QStringLiteral(".contacts/a/c.vcf"), Carte("UID:abc", "A"));
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without the locations variable the script uses its default locations, which here reach
    // .contacts/a under the temporary home.
    env.remove(QString::fromLatin1(RevelerContact::VariableEmplacements));
    script.setProcessEnvironment(env);
    script.start(RevelerContact::CheminScript(), {QStringLiteral("abc")});
    QVERIFY(script.waitForFinished());
    QCOMPARE(script.readAllStandardOutput(), QByteArray("True\n"));
    QCOMPARE(Ouvert(), f);
}

void TstSelPersonID::contactDuSysteme_data()
{
    QTest::addColumn<QStringList>("valeurs"); // after the identifier: address, name
    QTest::addColumn<QStringList>("lancee");  // the application's arguments; none: not started
    const QString anne = QStringLiteral("anne@x.fr");
    QTest::newRow("address and name")
        << QStringList{anne, "Anne Dupont"} << QStringList{"-e", anne};
    QTest::newRow("address alone") << QStringList{anne} << QStringList{"-e", anne};
    QTest::newRow("name, no address")
        << QStringList{"", "Anne Dupont"} << QStringList{"-s", "Anne Dupont"};
    QTest::newRow("neither") << QStringList{"", ""} << QStringList{};
    QTest::newRow("identifier alone") << QStringList{} << QStringList{};
    QTest::newRow("one argument too many") << QStringList{anne, "Anne", "x"} << QStringList{};
    const QString guillemets = QStringLiteral("\"a b\" 'c'\\@x.fr");
    QTest::newRow("spaces and quotes") << QStringList{guillemets} << QStringList{"-e", guillemets};
    const QString piege = QStringLiteral("$(touch PIEGE) `touch PIEGE`; touch PIEGE ${HOME} *");
    QTest::newRow("substitutions") << QStringList{"", piege} << QStringList{"-s", piege};
    QTest::newRow("line break") << QStringList{"", "Anne\nDupont"}
                                << QStringList{"-s", "Anne\nDupont"};
    // An address starting with a dash is not passed as an option; the name is searched instead.
    QTest::newRow("address like an option: the name")
        << QStringList{"-s@x.fr", "Anne"} << QStringList{"-s", "Anne"};
    // When both values look like options, nothing is started.
    QTest::newRow("options only") << QStringList{"--help", "-e"} << QStringList{};
}

// An "eds:" identifier starts the contacts application on its own, looking
// for the address, else the name, each one argument; its output is not read.
void TstSelPersonID::contactDuSysteme()
{
    QFETCH(QStringList, valeurs);
    QFETCH(QStringList, lancee);
    TestSupport::TempHome maison;
    // Puts the working directory back at scope exit, even when a QCOMPARE returns early.
    const auto retour = qScopeGuard([ici = QDir::currentPath()] { QDir::setCurrent(ici); });
    QDir::setCurrent(maison.home());
    const QString reponse =
        RevelerContact::SelPersonID(QStringList{"eds:livre/uid 1"} + valeurs, {});

    QCOMPARE(reponse, lancee.isEmpty() ? QStringLiteral("False") : QStringLiteral("True"));
    // The eds: path never goes through xdg-open.
    QCOMPARE(Ouvert(), QStringLiteral("<not opened>"));
    if (lancee.isEmpty()) {
        QVERIFY(!m_faux->argv(Appli));
        return;
    }
    // Polls, because the application runs apart and may record its arguments after SelPersonID has
    // returned.
    QTRY_VERIFY(m_faux->argv(Appli));
    QCOMPARE(*m_faux->argv(Appli), lancee);
    QFile etat(m_faux->dossier() + u'/' + Appli + QStringLiteral(".etat"));
    QVERIFY(etat.open(QIODevice::ReadOnly));
    // The fake must report its own session, as setsid gives, and all three standard streams on
    // /dev/null.
    QCOMPARE(etat.readAll(), QByteArray("own session\n/dev/null\n/dev/null\n/dev/null\n"));
    QVERIFY(!QFile::exists(maison.home() + QStringLiteral("/PIEGE")));
}

void TstSelPersonID::systemeSansLanceur_data()
{
    QTest::addColumn<QStringList>("installes"); // the programs found on PATH
    QTest::newRow("no contacts application") << QStringList{"setsid"};
    QTest::newRow("no setsid") << QStringList{Appli};
}

// Without the application, or without the means to start it apart, nothing
// is shown.
void TstSelPersonID::systemeSansLanceur()
{
    QFETCH(QStringList, installes);
    TestSupport::FauxProgrammes seuls;
    if (installes.contains(Appli)) seuls.ecrire(Appli, FausseAppli());
    // filter keeps "setsid" only when the row lists it. The application, when listed, was written
    // as a fake just above.
    seuls.seuls(installes.filter(QStringLiteral("setsid")));
    QCOMPARE(RevelerContact::SelPersonID({"eds:livre/uid", "anne@x.fr", "Anne"}, {}),
             QStringLiteral("False"));
    // The fake never recorded arguments, so the application was not started.
    QVERIFY(!seuls.argv(Appli));
}

QTEST_GUILESS_MAIN(TstSelPersonID)
#include "tst_sel_person_id.moc"
