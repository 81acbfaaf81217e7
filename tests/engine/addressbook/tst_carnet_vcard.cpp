// The address book over a list of locations: files, folders, defaults, failures.
#include "engine/addressbook/carnet_vcard.h"
#include "engine/addressbook/lecteur_vcard.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>

namespace
{

const QString Fixtures = QStringLiteral(QUORISEL_FIXTURES);

QStringList Uids(const CarnetAdresses& carnet, int maximum = -1)
{
    QStringList uids;
    carnet.parcourirContacts([&](const Contact& c) {
        uids.append(c.uid);
        return maximum < 0 || uids.size() < maximum;
    });
    return uids;
}

// "uid file" for each contact, in order.
QStringList uidsEtFichiers(const CarnetAdresses& carnet)
{
    QStringList lus;
    carnet.parcourirContacts([&](const Contact& c) {
        lus.append(c.uid + u' ' + c.fichier);
        return true;
    });
    return lus;
}

QByteArray Carte(const QByteArray& uid)
{
    return "BEGIN:VCARD\nVERSION:3.0\nUID:" + uid + "\nN:N;" + uid + "\nBDAY:19700101\nEND:VCARD\n";
}

} // namespace

class TstCarnetVCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dossierEnOrdreDesChemins();
    void emplacementsMelanges();
    void emplacementsParDefaut();
    void emplacementIllisible();
    void fichiersSpeciaux();
    void arretDuVisiteur();
    void dossierLuEnBlocs();
    void fichiersDesFixtures();
    void fichiersAuxNomsBizarres_data();
    void fichiersAuxNomsBizarres();
    void finsDeFichierDansUnDossierLie();
};

void TstCarnetVCard::dossierEnOrdreDesChemins()
{
    // One card per file, one sub-folder per address book; .vcf and .vcard in
    // any letter case; other files ignored.
    const CarnetVCard carnet({Fixtures + QStringLiteral("/sync")});
    QCOMPARE(Uids(carnet),
             (QStringList{"perso-a", "perso-b", "perso-e", "travail-c", "travail-f", "travail-d"}));
    QCOMPARE(Uids(carnet), Uids(carnet)); // read again at each call, same order
}

void TstCarnetVCard::emplacementsMelanges()
{
    TestSupport::TempHome maison;
    const QString f1 = maison.ecrire(QStringLiteral("un.vcf"), Carte("un"));
    const QString f2 = maison.ecrire(QStringLiteral("autre nom.txt"), Carte("deux"));
    maison.ecrire(QStringLiteral("dossier/z.vcf"), Carte("z"));
    maison.ecrire(QStringLiteral("dossier/a/b.vcf"), Carte("ab"));
    maison.ecrire(QStringLiteral("dossier/.cache/c.vcf"), Carte("cache"));
    QVERIFY(QFile::link(f1, maison.home() + QStringLiteral("/dossier/lien.vcf")));
    QVERIFY(QFile::link(maison.home() + QStringLiteral("/absent.vcf"),
                        maison.home() + QStringLiteral("/dossier/mort.vcf")));
    QVERIFY(QFile::link(maison.home() + QStringLiteral("/dossier"),
                        maison.home() + QStringLiteral("/dossier/boucle")));

    // A file named by the user is read whatever its extension; a missing
    // location gives nothing; a file met twice is read once.
    const CarnetVCard carnet({maison.home() + QStringLiteral("/dossier"),
                              maison.home() + QStringLiteral("/absent"), f2, f1, f1});
    // A link and its target are two files: the scan merges equal rows anyway.
    QCOMPARE(Uids(carnet), (QStringList{"cache", "ab", "un", "z", "deux", "un"}));
    const QString d = maison.home() + QStringLiteral("/dossier");
    QCOMPARE(uidsEtFichiers(carnet),
             (QStringList{"cache " + d + "/.cache/c.vcf", "ab " + d + "/a/b.vcf",
                          "un " + d + "/lien.vcf", "z " + d + "/z.vcf", "deux " + f2, "un " + f1}));
}

void TstCarnetVCard::emplacementsParDefaut()
{
    TestSupport::TempHome maison;
    QCOMPARE(CarnetVCard::emplacementsParDefaut(), QStringList{});
    QCOMPARE(Uids(CarnetVCard(CarnetVCard::emplacementsParDefaut())), QStringList{});

    maison.ecrire(QStringLiteral(".contacts/carnet/x.vcf"), Carte("x"));
    QCOMPARE(CarnetVCard::emplacementsParDefaut(),
             QStringList{maison.home() + QStringLiteral("/.contacts")});

    maison.ecrire(QStringLiteral(".local/share/contacts/y.vcf"), Carte("y"));
    QCOMPARE(CarnetVCard::emplacementsParDefaut(),
             (QStringList{maison.home() + QStringLiteral("/.local/share/contacts"),
                          maison.home() + QStringLiteral("/.contacts")}));
    QCOMPARE(Uids(CarnetVCard(CarnetVCard::emplacementsParDefaut())), (QStringList{"y", "x"}));
    QCOMPARE(uidsEtFichiers(CarnetVCard(CarnetVCard::emplacementsParDefaut())),
             (QStringList{"y " + maison.home() + "/.local/share/contacts/y.vcf",
                          "x " + maison.home() + "/.contacts/carnet/x.vcf"}));
}

void TstCarnetVCard::emplacementIllisible()
{
    TestSupport::TempHome maison;
    const QString lisible = maison.ecrire(QStringLiteral("d/a.vcf"), Carte("a"));
    const QString illisible = maison.ecrire(QStringLiteral("d/b.vcf"), Carte("b"));
    QFile::setPermissions(illisible, QFileDevice::Permissions{});
    QFile probe(illisible);
    if (probe.open(QIODevice::ReadOnly)) QSKIP("permissions are not enforced for this user");
    const CarnetVCard carnet({maison.home() + QStringLiteral("/d"), illisible, lisible});
    QCOMPARE(Uids(carnet), QStringList{"a"});
}

void TstCarnetVCard::fichiersSpeciaux()
{
    // A FIFO without a writer would block the scan for ever, a device would
    // never end: only regular files are read, links resolved.
    TestSupport::TempHome maison;
    const QString d = maison.home() + QStringLiteral("/d");
    maison.ecrire(QStringLiteral("d/a.vcf"), Carte("a"));
    const QString fifo = maison.home() + QStringLiteral("/tube.vcf");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, d + QStringLiteral("/tube.vcf")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), d + QStringLiteral("/zero.vcf")));
    QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), d + QStringLiteral("/alea.vcard")));
    QCOMPARE(CarnetVCard::listerFichiers({d}), QStringList{d + QStringLiteral("/a.vcf")});
    // Named as locations of their own.
    const CarnetVCard carnet({fifo, QStringLiteral("/dev/zero"), d});
    QCOMPARE(Uids(carnet), QStringList{"a"});
}

void TstCarnetVCard::arretDuVisiteur()
{
    const CarnetVCard carnet(
        {Fixtures + QStringLiteral("/sync"), Fixtures + QStringLiteral("/web_30.vcf")});
    QCOMPARE(Uids(carnet, 2), (QStringList{"perso-a", "perso-b"}));
    QCOMPARE(Uids(carnet).size(), 9);
}

// A folder of many files is read on several threads: the contacts still come
// in path order, each with its file, and the visitor's stop still holds.
void TstCarnetVCard::dossierLuEnBlocs()
{
    TestSupport::FixedThreads fils(3);
    TestSupport::TempHome maison;
    QStringList attendus;
    for (int i = 0; i < 150; ++i) {
        const QByteArray uid = "u" + QByteArray::number(i);
        // Every seventh file holds two cards, every eleventh none.
        const QByteArray cartes = i % 11 == 0  ? QByteArray("rien\n")
                                  : i % 7 == 0 ? Carte(uid + "a") + Carte(uid + "b")
                                               : Carte(uid);
        const QString chemin =
            maison.ecrire(QStringLiteral("cartes/c%1.vcf").arg(i, 3, 10, QLatin1Char('0')), cartes);
        if (i % 11 == 0) continue;
        for (const QByteArray& u :
             i % 7 == 0 ? QList<QByteArray>{uid + "a", uid + "b"} : QList<QByteArray>{uid})
            attendus << QString::fromLatin1(u) + u' ' + chemin;
    }
    const CarnetVCard carnet({maison.home() + QStringLiteral("/cartes")});
    QCOMPARE(uidsEtFichiers(carnet), attendus);
    QStringList premiers;
    for (const QString& a : attendus.first(37))
        premiers << a.section(u' ', 0, 0);
    QCOMPARE(Uids(carnet, 37), premiers);
}

// Every card records the file it was read from, the one the reveal opens.
void TstCarnetVCard::fichiersDesFixtures()
{
    QStringList attendus;
    for (const QString& fichier : CarnetVCard::listerFichiers({Fixtures})) {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (const Contact& c : VCard::lireCartes(f.readAll()))
            attendus.append(c.uid + u' ' + fichier);
    }
    QCOMPARE(attendus.size(), 23);
    QCOMPARE(uidsEtFichiers(CarnetVCard({Fixtures})), attendus);
}

void TstCarnetVCard::fichiersAuxNomsBizarres_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("ligneUid");
    QTest::addColumn<QString>("identifiant");
    QTest::newRow("spaces") << "mes contacts/a b.vcf" << QByteArray("UID:id 1") << "id 1";
    QTest::newRow("leading dash") << "-n/-e.vcf" << QByteArray("UID:-e") << "-e";
    QTest::newRow("quotes and substitutions")
        << "it's \"q\" $(touch PIEGE).vcf" << QByteArray("UID:$(touch PIEGE)") << "$(touch PIEGE)";
    QTest::newRow("line break in the name") << "ligne\nsuite.vcf" << QByteArray("UID:*") << "*";
    QTest::newRow("backslashes") << "b\\s.vcf" << QByteArray("UID:a\\\\n\\,b") << "a\\n,b";
    QTest::newRow("equal sign") << "v=1.vcf" << QByteArray("UID:x=y") << "x=y";
    QTest::newRow("non-ASCII") << "été/é.vcf" << QByteArray("UID:clé-é") << "clé-é";
    QTest::newRow("UID with parameters, folded")
        << "p.vcf" << QByteArray("item2.UID;X-Q=\"a:b\":lo\r\n ng") << "long";
}

// The card after a decoy, in a file of any name, under a location named
// relative to the current folder: its file is recorded as an absolute path.
void TstCarnetVCard::fichiersAuxNomsBizarres()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, ligneUid);
    QFETCH(QString, identifiant);
    TestSupport::TempHome maison;
    const auto retour = qScopeGuard([ici = QDir::currentPath()] { QDir::setCurrent(ici); });
    maison.ecrire(QStringLiteral("carnet/0.vcf"), Carte("leurre"));
    const QString chemin = maison.ecrire(QStringLiteral("carnet/") + fichier,
                                         Carte("autre") + "BEGIN:VCARD\r\n" + ligneUid +
                                             "\r\nN:Bon;P\r\nEND:VCARD\r\n");
    QDir::setCurrent(maison.home());
    QStringList lus = uidsEtFichiers(CarnetVCard({QStringLiteral("carnet")}));
    lus.sort(); // "-n" comes before "0"
    QStringList attendus{"leurre " + maison.home() + "/carnet/0.vcf", "autre " + chemin,
                         identifiant + u' ' + chemin};
    attendus.sort();
    QCOMPARE(lus, attendus);
}

// A synced folder reached through a link; a phone's "END:VCARD." and a last
// card cut by the end of the file: each card knows its file, through the link.
void TstCarnetVCard::finsDeFichierDansUnDossierLie()
{
    TestSupport::TempHome maison;
    maison.ecrire(QStringLiteral("synchro/c.vcf"),
                  Carte("abc") + QByteArray(Carte("point")).replace("END:VCARD", "END:VCARD.") +
                      "BEGIN:VCARD\nUID:coupe\nN:C;D\n");
    const QString lien = maison.home() + QStringLiteral("/contacts");
    QVERIFY(QFile::link(maison.home() + QStringLiteral("/synchro"), lien));
    const QString f = lien + QStringLiteral("/c.vcf");
    QCOMPARE(uidsEtFichiers(CarnetVCard({lien})),
             (QStringList{"abc " + f, "point " + f, "coupe " + f}));
}

QTEST_GUILESS_MAIN(TstCarnetVCard)
#include "tst_carnet_vcard.moc"
