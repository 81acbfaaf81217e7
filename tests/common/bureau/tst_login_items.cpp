// The login item, for real in a private home: the autostart entry the
// program writes, finds and removes, and its path quoted in it.
#include "common/bureau/login_items.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TstLoginItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creerInterrogerEffacer_data();
    void creerInterrogerEffacer();
    void entreeCacheeOuAbsente();
    void entreeLueCommeLeBureau_data();
    void entreeLueCommeLeBureau();
    void entreeQuiNEstPasUnFichier_data();
    void entreeQuiNEstPasUnFichier();
    void cheminRelatifRefuse();
    void seulementPrevenir();

private:
    static QString lancer(const QString& programme, QStringView action)
    {
        return LoginItems::executer(programme, action);
    }
};

void TstLoginItems::creerInterrogerEffacer_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("configParDefaut"); // XDG_CONFIG_HOME unset: ~/.config

    QTest::newRow("chemin simple")
        << u"/usr/bin/quorisel"_qs << u"Exec=\"/usr/bin/quorisel\""_qs << false;
    QTest::newRow("espaces, sous ~/.config") << u"/opt/Mes Programmes/quorisel"_qs
                                             << u"Exec=\"/opt/Mes Programmes/quorisel\""_qs << true;
    QTest::newRow("caractères réservés et %")
        << u"/opt/a\"b$c`d\\e%f;g&h'i/quorisel"_qs
        << u"Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f;g&h'i/quorisel\""_qs << false;
    QTest::newRow("accents") << u"/home/hélène/bin/quorisel"_qs
                             << u"Exec=\"/home/hélène/bin/quorisel\""_qs << false;
}

void TstLoginItems::creerInterrogerEffacer()
{
    QFETCH(QString, programme);
    QFETCH(QString, exec);
    QFETCH(bool, configParDefaut);

    TestSupport::TempHome home;
    std::optional<TestSupport::ScopedEnv> sansConfig;
    if (configParDefaut) sansConfig.emplace("XDG_CONFIG_HOME", QByteArray());
    const QString entree = (configParDefaut ? home.home() + u"/.config"_qs : home.configHome()) +
                           u"/autostart/fr.sarnik.Quorisel.desktop"_qs;

    QCOMPARE(lancer(programme, LoginItems::Interroger), u"-1"_qs);
    lancer(programme, LoginItems::creer);
    QFile fichier(entree);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    QVERIFY(lignes.contains(u"[Desktop Entry]"_qs));
    QVERIFY(lignes.contains(u"Type=Application"_qs));
    QVERIFY2(lignes.contains(exec), qPrintable(lignes.join(u'\n')));
    QCOMPARE_NE(lancer(programme, LoginItems::Interroger), u"-1"_qs);

    lancer(programme, LoginItems::Effacer);
    QVERIFY(!QFile::exists(entree));
    QCOMPARE(lancer(programme, LoginItems::Interroger), u"-1"_qs);
}

// The login mode that only notifies: the same entry, with --notify after the path.
void TstLoginItems::seulementPrevenir()
{
    TestSupport::TempHome home;
    const QString entree = home.configHome() + u"/autostart/fr.sarnik.Quorisel.desktop"_qs;
    QCOMPARE(lancer(u"/opt/a b/quorisel"_qs, LoginItems::CreerRappel), u"Ok"_qs);
    QFile fichier(entree);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    QVERIFY2(lignes.contains(u"Exec=\"/opt/a b/quorisel\" --notify"_qs),
             qPrintable(lignes.join(u'\n')));
    QCOMPARE(lancer(u"/opt/a b/quorisel"_qs, LoginItems::Interroger), u"1"_qs);
}

// An entry the desktop hides counts as absent; removing an absent entry is fine.
void TstLoginItems::entreeCacheeOuAbsente()
{
    TestSupport::TempHome home;
    home.ecrire(u".config/autostart/fr.sarnik.Quorisel.desktop"_qs,
                "[Desktop Entry]\nType=Application\nExec=quorisel\nHidden=true\n");
    QCOMPARE(lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), u"-1"_qs);
    lancer(u"/usr/bin/quorisel"_qs, LoginItems::Effacer);
    lancer(u"/usr/bin/quorisel"_qs, LoginItems::Effacer);
    QCOMPARE(lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), u"-1"_qs);
}

// The entry as the desktop reads it: its [Desktop Entry] group, spaces around
// "=", and GNOME's own switch.
void TstLoginItems::entreeLueCommeLeBureau_data()
{
    QTest::addColumn<QByteArray>("cles");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("Hidden with spaces") << QByteArray("Hidden = true \n") << u"-1"_qs;
    QTest::newRow("GNOME switch off")
        << QByteArray("X-GNOME-Autostart-enabled=false\n") << u"-1"_qs;
    QTest::newRow("GNOME switch off, spaces, CR LF")
        << QByteArray("X-GNOME-Autostart-enabled\t= false\r\n") << u"-1"_qs;
    QTest::newRow("GNOME switch on") << QByteArray("X-GNOME-Autostart-enabled=true\n") << u"1"_qs;
    QTest::newRow("Hidden=false") << QByteArray("Hidden=false\n") << u"1"_qs;
    QTest::newRow("commented out") << QByteArray("#Hidden=true\n") << u"1"_qs;
    QTest::newRow("in another group") << QByteArray("[Desktop Action x]\nHidden=true\n") << u"1"_qs;
}

void TstLoginItems::entreeLueCommeLeBureau()
{
    QFETCH(QByteArray, cles);
    QFETCH(QString, reponse);
    TestSupport::TempHome home;
    home.ecrire(u".config/autostart/fr.sarnik.Quorisel.desktop"_qs,
                "[Desktop Entry]\nType=Application\nExec=quorisel\n" + cles);
    QCOMPARE(lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), reponse);
}

// A folder, a link to one or a dangling link where the entry goes: nothing
// could be written there, and the answer says so.
void TstLoginItems::entreeQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("folder") << u"folder"_qs;
    QTest::newRow("link to a folder") << u"link"_qs;
    QTest::newRow("dangling link") << u"dangling"_qs;
}

void TstLoginItems::entreeQuiNEstPasUnFichier()
{
    QFETCH(QString, genre);
    TestSupport::TempHome home;
    const QString dossier = home.configHome() + u"/autostart"_qs;
    const QString entree = dossier + u"/fr.sarnik.Quorisel.desktop"_qs;
    const QString autre = home.home() + u"/ailleurs"_qs;
    QVERIFY(QDir().mkpath(genre == u"folder" ? entree : dossier));
    if (genre == u"link") QVERIFY(QDir().mkpath(autre));
    if (genre != u"folder") QVERIFY(QFile::link(autre, entree));
    const QString reponse = lancer(u"/usr/bin/quorisel"_qs, LoginItems::creer);
    QCOMPARE(reponse, u"cannot write "_qs + entree);
    QCOMPARE(lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), u"-1"_qs);
    const QString interieur = genre == u"folder" ? entree : autre;
    QCOMPARE(QDir(interieur).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// No entry for a path that is not absolute or holds a control character (a
// line break would start a line of the entry's own, a tab is no character
// of a desktop entry's value).
void TstLoginItems::cheminRelatifRefuse()
{
    TestSupport::TempHome home;
    for (const QString& programme : {u"quorisel"_qs, QString(), u"/usr/bin/quo\nrisel"_qs,
                                     u"/tmp/x\nExec=touch PWNED\n/quorisel"_qs,
                                     u"/opt/a\tb/quorisel"_qs, u"/opt/a\rb/quorisel"_qs}) {
        QVERIFY(lancer(programme, LoginItems::creer) != u"Ok");
        QCOMPARE(lancer(programme, LoginItems::Interroger), u"-1"_qs);
    }
}

QTEST_GUILESS_MAIN(TstLoginItems)
#include "tst_login_items.moc"
