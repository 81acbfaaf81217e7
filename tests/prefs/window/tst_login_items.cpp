// The login-item script, run for real in a private home: the autostart entry
// it writes, finds and removes, and the program's path quoted in it.
#include "prefs/window/login_items.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QTest>

class TstLoginItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creerInterrogerEffacer_data();
    void creerInterrogerEffacer();
    void entreeCacheeOuAbsente();
    void cheminRelatifRefuse();
    void seulementPrevenir();

private:
    // Runs the real script at CheminScript with the given program path and action, and returns the
    // text the script answers.
    static QString Lancer(const QString& programme, QStringView action)
    {
        return LoginItems::LancerScript(LoginItems::CheminScript(), programme, action);
    }
};

void TstLoginItems::creerInterrogerEffacer_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<bool>("configParDefaut"); // XDG_CONFIG_HOME unset: ~/.config

    // Each row gives the program path and the exact Exec line expected in the entry.
    QTest::newRow("chemin simple") << u"/usr/bin/quorisel"_qs << u"Exec=\"/usr/bin/quorisel\""_qs << false;
    QTest::newRow("espaces, sous ~/.config")
        << u"/opt/Mes Programmes/quorisel"_qs << u"Exec=\"/opt/Mes Programmes/quorisel\""_qs << true;
    // The expected Exec line puts two backslashes before each of the quote, dollar and backquote,
    // writes each backslash as four, and doubles the percent sign; semicolon, ampersand and single
    // quote stay as they are.
    QTest::newRow("caractères réservés et %")
        << u"/opt/a\"b$c`d\\e%f;g&h'i/quorisel"_qs
        << u"Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f;g&h'i/quorisel\""_qs << false;
    QTest::newRow("accents") << u"/home/hélène/bin/quorisel"_qs << u"Exec=\"/home/hélène/bin/quorisel\""_qs << false;
}

void TstLoginItems::creerInterrogerEffacer()
{
    QFETCH(QString, programme);
    QFETCH(QString, exec);
    QFETCH(bool, configParDefaut);

    // The private home keeps the entry out of the real autostart folder.
    TestSupport::TempHome home;
    std::optional<TestSupport::ScopedEnv> sansConfig;
    // With XDG_CONFIG_HOME set empty for this row, the entry is expected under ~/.config; the
    // variable comes back when the optional is destroyed at the end of the test.
    if (configParDefaut) sansConfig.emplace("XDG_CONFIG_HOME", QByteArray());
    const QString entree = (configParDefaut ? home.home() + u"/.config"_qs : home.configHome()) +
                           u"/autostart/fr.sarnik.Quorisel.desktop"_qs;

    // "-1" is the script's answer for no entry; any other answer counts as present.
    QCOMPARE(Lancer(programme, LoginItems::Interroger), u"-1"_qs);
    Lancer(programme, LoginItems::Creer);
    QFile fichier(entree);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    QVERIFY(lignes.contains(u"[Desktop Entry]"_qs));
    QVERIFY(lignes.contains(u"Type=Application"_qs));
    QVERIFY2(lignes.contains(exec), qPrintable(lignes.join(u'\n')));
    QCOMPARE_NE(Lancer(programme, LoginItems::Interroger), u"-1"_qs);

    Lancer(programme, LoginItems::Effacer);
    // Removing deletes the entry file itself.
    QVERIFY(!QFile::exists(entree));
    QCOMPARE(Lancer(programme, LoginItems::Interroger), u"-1"_qs);
}

// The login mode that only notifies: the same entry, with --notify after the path.
void TstLoginItems::seulementPrevenir()
{
    TestSupport::TempHome home;
    const QString entree = home.configHome() + u"/autostart/fr.sarnik.Quorisel.desktop"_qs;
    // Creating answers "Ok" on success.
    QCOMPARE(Lancer(u"/opt/a b/quorisel"_qs, LoginItems::CreerRappel), u"Ok"_qs);
    QFile fichier(entree);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    QVERIFY2(lignes.contains(u"Exec=\"/opt/a b/quorisel\" --notify"_qs), qPrintable(lignes.join(u'\n')));
    // A present entry answers "1" to the query.
    QCOMPARE(Lancer(u"/opt/a b/quorisel"_qs, LoginItems::Interroger), u"1"_qs);
}

// An entry the desktop hides counts as absent; removing an absent entry is fine.
void TstLoginItems::entreeCacheeOuAbsente()
{
    TestSupport::TempHome home;
    // The entry is written by hand, with Hidden=true, where the script looks for it.
    home.ecrire(u".config/autostart/fr.sarnik.Quorisel.desktop"_qs,
                "[Desktop Entry]\nType=Application\nExec=quorisel\nHidden=true\n");
    QCOMPARE(Lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), u"-1"_qs);
    Lancer(u"/usr/bin/quorisel"_qs, LoginItems::Effacer);
    // The second removal finds nothing to remove and must still leave the query at absent.
    Lancer(u"/usr/bin/quorisel"_qs, LoginItems::Effacer);
    QCOMPARE(Lancer(u"/usr/bin/quorisel"_qs, LoginItems::Interroger), u"-1"_qs);
}

// No entry for a path that is not absolute or holds a line break.
void TstLoginItems::cheminRelatifRefuse()
{
    TestSupport::TempHome home;
    // A relative path, an empty one and one with a line break: creation must leave no entry that
    // the query finds.
    for (const QString& programme : {u"quorisel"_qs, QString(), u"/usr/bin/quo\nrisel"_qs}) {
        Lancer(programme, LoginItems::Creer);
        QCOMPARE(Lancer(programme, LoginItems::Interroger), u"-1"_qs);
    }
}

QTEST_GUILESS_MAIN(TstLoginItems)
#include "tst_login_items.moc"
