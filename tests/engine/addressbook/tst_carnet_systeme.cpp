// The system address book against the real service, on a private bus with a
// temporary home (tests/support/sur_bus_prive): contacts made through the
// service's own API read as the same cards read from vCard files.
#include "tests/support/eds/service_eds.h"

#include "engine/addressbook/carnet_systeme.h"
#include "engine/addressbook/carnet_vcard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace
{

// The modules folder is set by the build and passed to every reading unless a test overrides it.
const QString Modules = QStringLiteral(QUORISEL_MODULES_EDS);

using TestEds::Carte;

// With a year, an empty e-mail before the real one, company and telephone;
// year-less; without birthday; a 2.1 card with its own encoding of the name.
const std::vector<std::string> Amis = {
    Carte("lucie", "N:Martin;Lucie;;;\r\nFN:Lucie Martin\r\nBDAY:1990-12-20\r\n"
                   "EMAIL;TYPE=HOME:\r\nEMAIL;TYPE=WORK:lucie@example.org\r\n"
                   "TEL;TYPE=CELL:+33 6 12 34 56 78\r\nORG:Atelier Martin;Ventes\r\n"
                   "X-EVOLUTION-ANNIVERSARY:2015-06-20\r\nitem1.X-ABDATE:2019-03-04\r\n"
                   "item1.X-ABLabel:Rencontre\r\n"),
    Carte("noel", "N:Lenoir;No\xC3\xABl;;;\r\nFN:No\xC3\xABl Lenoir\r\nBDAY:--1225\r\n"),
    Carte("sans-date", "N:Petit;Paul;;;\r\nFN:Paul Petit\r\nEMAIL:paul@example.org\r\n"),
};
// The boss's card uses basic dates without dashes and a year-less DEATHDATE, beside the intern's
// plain birthday.
const std::vector<std::string> Travail = {
    Carte("chef",
          "N:Durand;Claire;;;\r\nFN:Claire Durand\r\nBDAY:19751231\r\nANNIVERSARY:20000101\r\n"
          "DEATHDATE:--0704\r\n"
          "ORG:Durand SA\r\nTEL:01 23 45 67 89\r\n"),
    Carte("stagiaire", "N:Roux;Hugo;;;\r\nFN:Hugo Roux\r\nBDAY:2004-01-02\r\n"),
};

// Everything one reading yields: the contacts in the order they came, and the warnings in the
// order they were given.
struct Lecture {
    QList<Contact> contacts;
    QStringList avertissements;
};

// `arret` is given the number of contacts read so far.
Lecture lire(CarnetSysteme::Connexion connexion, const QString& modules = Modules,
             const std::function<bool(qsizetype)>& arret = {}, int maximum = -1)
{
    // The stop callback reads `l.contacts` while the visitor fills it, so it sees the count at the
    // moment it is asked.
    Lecture l;
    const CarnetSysteme carnet(
        connexion, [&] { return arret && arret(l.contacts.size()); },
        [&](const QString& m) { l.avertissements.append(m); }, modules);
    carnet.parcourirContacts([&](const Contact& c) {
        l.contacts.append(c);
        // The visitor stops the reading once `maximum` contacts are in. A negative `maximum` means
        // no limit.
        return maximum < 0 || l.contacts.size() < maximum;
    });
    return l;
}

QStringList Uids(const QList<Contact>& contacts)
{
    QStringList uids;
    for (const Contact& c : contacts)
        uids.append(c.uid);
    return uids;
}

// Everything but the identifier, for comparing with the vCard files' contacts.
QString Contenu(const Contact& c)
{
    // The birthday is written as jour/mois/annee, so a year-less date and a dated one differ.
    QStringList champs{c.prenom,
                       c.nom,
                       c.societe,
                       c.emails.join(u','),
                       c.telephones.join(u','),
                       QStringLiteral("%1/%2/%3")
                           .arg(c.naissance.jour)
                           .arg(c.naissance.mois)
                           .arg(c.naissance.annee)};
    // Each other date adds its kind as a number, its date and its label.
    for (const AutreDate& a : c.autresDates)
        champs << QStringLiteral("%1:%2/%3/%4:%5")
                      .arg(int(a.genre))
                      .arg(a.date.jour)
                      .arg(a.date.mois)
                      .arg(a.date.annee)
                      .arg(a.libelle);
    return champs.join(u'|');
}

// The service's processes started for this test.
QStringList processusDuService()
{
    // The service's processes are filtered by HOME, the temporary home of the private bus.
    QStringList noms;
    for (const std::string& nom : TestEds::processusDuService(qgetenv("HOME").toStdString()))
        noms.append(QString::fromStdString(nom));
    return noms;
}

// Unsets an environment variable for the lifetime of the object and puts the saved value back when
// it goes out of scope.
class Environnement
{
public:
    explicit Environnement(const char* nom) : m_nom(nom), m_valeur(qgetenv(nom)) { qunsetenv(nom); }
    ~Environnement() { qputenv(m_nom, m_valeur); }

private:
    // This is kept as a bare pointer, so the name must outlive the object. The tests pass string
    // literals.
    const char* m_nom;
    QByteArray m_valeur;
};

} // namespace

class TstCarnetSysteme : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty until `creerCarnets` has run, which is how it knows it has already been done.
    QString m_amis;    // UID of the address book "Amis"
    QString m_travail; // and of "Travail"

    // Writes the cards one after another into a single file under the temporary folder and returns
    // its path. A file that cannot be written ends the run.
    QString ecrire(const QString& nom, const std::vector<std::string>& cartes)
    {
        QFile f(m_dir.filePath(nom));
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(f.fileName()));
        for (const std::string& carte : cartes)
            f.write(carte.data(), qint64(carte.size()));
        return f.fileName();
    }

    // The two address books, made once the tests of a service not yet running are done.
    void creerCarnets()
    {
        if (!m_amis.isEmpty()) return;
        m_amis = QString::fromStdString(TestEds::creerCarnet("Amis", Amis));
        m_travail = QString::fromStdString(TestEds::creerCarnet("Travail", Travail));
        // The same cards go into vCard files, giving the reference each service reading is
        // compared against.
        ecrire(QStringLiteral("amis/amis.vcf"), Amis);
        ecrire(QStringLiteral("travail/travail.vcf"), Travail);
    }

    // The service's contact UIDs start with this, for example "eds:" + the Amis book's UID +
    // "/lucie".
    QString prefixe(const QString& source) const { return "eds:" + source + '/'; }

    // The fixed day and window, the absence of preferences and `--company` keep the output
    // independent of the clock and of the user's settings.
    QByteArray lister(const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral(QUORISEL_LIST),
                QStringList{"--no-prefs", "--today", "2026-12-13", "--past", "188", "--ahead",
                            "189", "--company"} +
                    arguments);
        // This allows up to 60 seconds. A run that hangs or exits non-zero ends the whole test
        // with its error output.
        if (!p.waitForFinished(60000)) qFatal("quorisel-list did not finish");
        if (p.exitCode() != 0) qFatal("quorisel-list: %s", p.readAllStandardError().constData());
        return p.readAllStandardOutput();
    }

private Q_SLOTS:
    void initTestCase();
    void siActifSansServiceNeDemarreRien();
    void sansBusNiModule();
    void memesContactsQueLesFichiers();
    void memesLignesQueLesFichiers_data();
    void memesLignesQueLesFichiers();
    void siActifLitLeServiceQuiTourne();
    void sourceEnEchecAvertit();
    void arret();
};

// Empty folders for the two vCard copies. Their parent also serves as a data folder and a modules
// folder without anything in them.
void TstCarnetSysteme::initTestCase()
{
    // Never the user's own address book.
    if (!TestEds::surBusPrive()) QFAIL("run through tests/support/sur_bus_prive");
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("amis"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("travail"))));
}

void TstCarnetSysteme::siActifSansServiceNeDemarreRien()
{
    // This runs before any book is made, so no service is running yet. SiActif must read nothing,
    // warn of nothing and start no process.
    const Lecture l = lire(CarnetSysteme::Connexion::SiActif);
    QVERIFY(l.contacts.isEmpty());
    QVERIFY(l.avertissements.isEmpty());
    QCOMPARE(processusDuService(), QStringList());
}

// Each case takes away one thing the reading needs. SiActif must stay silent every time, while
// Toujours gives exactly one explanatory warning.
void TstCarnetSysteme::sansBusNiModule()
{
    using C = CarnetSysteme::Connexion;
    {
        // Without these two variables there is no session bus to reach.
        const Environnement bus("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR");
        QCOMPARE(lire(C::SiActif).avertissements, QStringList());
        QCOMPARE(lire(C::Toujours).avertissements,
                 QStringList("the system address book cannot be read: no session bus"));
    }
    // An empty modules folder stands for Quorisel's support not being installed.
    QCOMPARE(lire(C::SiActif, QString()).avertissements, QStringList());
    QCOMPARE(lire(C::Toujours, QString()).avertissements,
             QStringList("the system address book cannot be read: Quorisel's support for it is "
                         "not installed (package quorisel-eds)"));
    {
        // No activation file of the service in the data folders: a plain word.
        const Environnement donnees("XDG_DATA_DIRS"), maison("XDG_DATA_HOME");
        // The temporary folder holds only the two vCard folders, so no activation file of the
        // service can be found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
        QCOMPARE(lire(C::Toujours).avertissements,
                 QStringList("the system address book cannot be read: the desktop's address-book "
                             "service is not installed (package evolution-data-server)"));
    }
    // A modules folder that exists but holds no module. Only the start of the message is fixed.
    const QStringList sansModule = lire(C::Toujours, m_dir.path()).avertissements;
    QCOMPARE(sansModule.size(), 1);
    QVERIFY2(sansModule[0].startsWith(
                 "the system address book cannot be read: its module cannot be loaded: "),
             qPrintable(sansModule[0]));
    // None of these failures may have started the service.
    QCOMPARE(processusDuService(), QStringList());
}

void TstCarnetSysteme::memesContactsQueLesFichiers()
{
    creerCarnets();
    const Lecture l = lire(CarnetSysteme::Connexion::Toujours);
    QCOMPARE(l.avertissements, QStringList());

    // The built-in book (empty) first, then by name; within a book, by UID.
    QList<Contact> attendus;
    // For each book, the reference is its vCard folder, with the UIDs given the service's prefix
    // and sorted by UID.
    for (const auto& [source, fichier] : {std::pair{m_amis, QStringLiteral("amis")},
                                          std::pair{m_travail, QStringLiteral("travail")}}) {
        QList<Contact> carnet;
        CarnetVCard({m_dir.filePath(fichier)}).parcourirContacts([&](const Contact& c) {
            carnet.append(c);
            carnet.last().uid = prefixe(source) + c.uid;
            return true;
        });
        std::sort(carnet.begin(), carnet.end(),
                  [](const Contact& a, const Contact& b) { return a.uid < b.uid; });
        attendus += carnet;
    }
    QList<Contact> lus = l.contacts;
    // False sorts before true, so Amis contacts come first, then each book by UID.
    const auto rang = [&](const Contact& c) {
        return std::pair{!c.uid.startsWith(prefixe(m_amis)), c.uid};
    };
    std::stable_sort(lus.begin(), lus.end(),
                     [&](const Contact& a, const Contact& b) { return rang(a) < rang(b); });
    // Book by book, in the order of their names.
    QVERIFY(
        std::is_sorted(l.contacts.cbegin(), l.contacts.cend(), [&](const auto& a, const auto& b) {
            // The raw reading is checked only for whole books in order. The order within a book is
            // not checked here.
            return rang(a).first < rang(b).first;
        }));
    // The UIDs are compared first, so a missing or extra contact shows as such before any field
    // comparison.
    QCOMPARE(Uids(lus), Uids(attendus));
    for (qsizetype i = 0; i < lus.size(); ++i)
        QCOMPARE(Contenu(lus[i]), Contenu(attendus[i]));

    // The year-less "--1225" must give a valid birthday with no known year.
    const auto noel = std::find_if(lus.cbegin(), lus.cend(),
                                   [](const Contact& c) { return c.uid.endsWith(u"/noel"); });
    QVERIFY(noel->naissance.valide());
    QVERIFY(!noel->naissance.anneeConnue());
    // The other dates come through the service as from the files.
    const auto lucie = std::find_if(lus.cbegin(), lus.cend(),
                                    [](const Contact& c) { return c.uid.endsWith(u"/lucie"); });
    // Lucie's card carries two such lines, an X-EVOLUTION-ANNIVERSARY and an X-ABDATE with its
    // label.
    QCOMPARE(lucie->autresDates.size(), 2);
}

void TstCarnetSysteme::memesLignesQueLesFichiers_data()
{
    QTest::addColumn<QString>("format");
    // Both output formats are compared, since each renders the identifiers.
    QTest::newRow("rows") << "rows";
    QTest::newRow("table") << "table";
}

void TstCarnetSysteme::memesLignesQueLesFichiers()
{
    QFETCH(QString, format);
    creerCarnets();
    // The rows' identifiers are the service's: its book's UID, then the card's.
    const QByteArray systeme = lister({"--format", format, "--contacts", "system"})
                                   .replace(prefixe(m_amis).toUtf8(), "")
                                   .replace(prefixe(m_travail).toUtf8(), "");
    const QByteArray fichiers = lister({"--format", format, "--contacts", m_dir.filePath("amis"),
                                        "--contacts", m_dir.filePath("travail")});
    QCOMPARE(systeme, fichiers);
    // These guard against both runs being empty and check that the UTF-8 name survives.
    QVERIFY(systeme.contains("Lucie"));
    QVERIFY(systeme.contains("No\xC3\xABl"));
}

void TstCarnetSysteme::siActifLitLeServiceQuiTourne()
{
    creerCarnets();
    // By now the books exist and the service runs, so SiActif reads all five contacts without a
    // warning.
    const Lecture l = lire(CarnetSysteme::Connexion::SiActif);
    QCOMPARE(l.contacts.size(), qsizetype(Amis.size() + Travail.size()));
    QVERIFY(l.avertissements.isEmpty());
}

void TstCarnetSysteme::sourceEnEchecAvertit()
{
    creerCarnets();
    // Between "Amis" and "Travail" in the order of reading.
    const std::string casse = TestEds::creerCarnet("Cass\xC3\xA9", {}, "absent-de-quorisel");
    const Lecture l = lire(CarnetSysteme::Connexion::Toujours);
    // The broken book is removed before the checks, so a failing check cannot leave it behind for
    // the tests that follow.
    TestEds::supprimerCarnet(casse);

    // A book that fails to open gives one warning naming it, and the other books are still read
    // whole.
    QCOMPARE(l.avertissements.size(), 1);
    QVERIFY2(l.avertissements[0].startsWith(
                 QStringLiteral("the address book \"Cassé\" could not be opened: ")),
             qPrintable(l.avertissements[0]));
    QCOMPARE(l.contacts.size(), qsizetype(Amis.size() + Travail.size()));
}

void TstCarnetSysteme::arret()
{
    creerCarnets();
    using C = CarnetSysteme::Connexion;
    // Asked before each book and after each batch: the first book's one
    // batch is read whole, no more.
    QVERIFY(lire(C::Toujours, Modules, [](qsizetype) { return true; }).contacts.isEmpty());
    // The stop is refused before the first book and granted after its first batch, which holds all
    // three of Amis's contacts.
    const Lecture apresUnLot = lire(C::Toujours, Modules, [](qsizetype lus) { return lus > 0; });
    QCOMPARE(apresUnLot.contacts.size(), qsizetype(Amis.size()));
    for (const Contact& c : apresUnLot.contacts)
        QVERIFY(c.uid.startsWith(prefixe(m_amis)));
    // The visitor stops the reading at once.
    QCOMPARE(lire(C::Toujours, Modules, {}, 1).contacts.size(), 1);
}

QTEST_GUILESS_MAIN(TstCarnetSysteme)
#include "tst_carnet_systeme.moc"
