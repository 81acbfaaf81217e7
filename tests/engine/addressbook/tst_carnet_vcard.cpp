// The address book over a list of locations: files, folders, defaults, failures.
#include "engine/addressbook/carnet_vcard.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace
{

const QString Fixtures = QStringLiteral(QUORISEL_FIXTURES);

QStringList Uids(const CarnetAdresses& carnet, int maximum = -1)
{
    QStringList uids;
    carnet.Parcourir([&](const Contact& c) {
        uids.append(c.uid);
        return maximum < 0 || uids.size() < maximum;
    });
    return uids;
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
};

void TstCarnetVCard::dossierEnOrdreDesChemins()
{
    // One card per file, one sub-folder per address book; .vcf and .vcard in
    // any letter case; other files ignored.
    const CarnetVCard carnet({Fixtures + QStringLiteral("/sync")});
    QCOMPARE(Uids(carnet), (QStringList{"perso-a", "perso-b", "perso-e", "travail-c", "travail-f",
                                        "travail-d"}));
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
}

void TstCarnetVCard::emplacementsParDefaut()
{
    TestSupport::TempHome maison;
    QCOMPARE(CarnetVCard::EmplacementsParDefaut(), QStringList{});
    QCOMPARE(Uids(CarnetVCard(CarnetVCard::EmplacementsParDefaut())), QStringList{});

    maison.ecrire(QStringLiteral(".contacts/carnet/x.vcf"), Carte("x"));
    QCOMPARE(CarnetVCard::EmplacementsParDefaut(),
             QStringList{maison.home() + QStringLiteral("/.contacts")});

    maison.ecrire(QStringLiteral(".local/share/contacts/y.vcf"), Carte("y"));
    QCOMPARE(CarnetVCard::EmplacementsParDefaut(),
             (QStringList{maison.home() + QStringLiteral("/.local/share/contacts"),
                          maison.home() + QStringLiteral("/.contacts")}));
    QCOMPARE(Uids(CarnetVCard(CarnetVCard::EmplacementsParDefaut())), (QStringList{"y", "x"}));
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
    QCOMPARE(CarnetVCard::Fichiers({d}), QStringList{d + QStringLiteral("/a.vcf")});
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

QTEST_GUILESS_MAIN(TstCarnetVCard)
#include "tst_carnet_vcard.moc"
