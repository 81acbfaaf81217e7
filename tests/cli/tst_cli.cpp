// quorisel-list as a user runs it: the built program, its output and status.
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

struct Issue {
    int statut = -1;
    QString sortie;
    QString erreurs;
};

} // namespace

class TstCli : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString fichier(const QString& nom, const QByteArray& contenu)
    {
        const QString chemin = m_dir.filePath(nom);
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(chemin));
        f.write(contenu);
        return chemin;
    }

    Issue lancer(const QStringList& arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Paris"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LANGUAGE"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list"),
                arguments);
        if (!p.waitForFinished(30000)) qFatal("quorisel-list did not finish");
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private Q_SLOTS:
    void aide();
    void exempleDuFormatDeLigne();
    void formatsExport();
    void formatTableau();
    void depuisLeDernierLancement();
    void ordreDesDates();
    void lignesDuFichier();
    void fichierIllisible();
    void mauvaisesOptions_data();
    void mauvaisesOptions();
};

void TstCli::aide()
{
    const Issue r = lancer({"--help"});
    QCOMPARE(r.statut, 0);
    QVERIFY(r.sortie.startsWith(u"Usage: quorisel-list [options]"));
    for (const char* option :
         {"--today", "--past", "--since", "--ahead", "--events", "--order", "--format"})
        QVERIFY2(r.sortie.contains(QLatin1String(option)), option);
}

void TstCli::exempleDuFormatDeLigne()
{
    const QString f = fichier(
        "exemple.txt",
        "14/2 Valentine\n14/02/2020 Wedding\n25/12/00 Christmas\n24/05/70 Launch\n30/00 Pay day\n"
        "31/00 Rent\n29/02/2023 X\n30/02/2024 Y\n30-06-07:Backup\n1/13/2020 X\n32/01 X\n"
        "12/3/123 X\na/b X\n starts with a space\n14/2Text\n");
    const Issue r = lancer({"--today", "2026-12-12", "--past", "180", "--ahead", "180", "--events",
                            f, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.erreurs, QString());
    const QString nb(QChar(0x00A0));
    auto age = [&](int n) {
        return nb + QStringLiteral("🎉") + nb + QString::number(n) + nb + QStringLiteral("ans");
    };
    const QString err = QStringLiteral("### !!! DateErr !!! ### ");
    const QStringList attendu = {
        "12/12/2026 : Événements du 15/06/2026 au 10/06/2027.",
        "\t-165\t30-06-07:Backup" + age(19) + "\t2026-06-30 12:00:00\t#\t7\t",
        "\t-11\t1/13/2020 X\t2026-12-01 12:00:00\t#\t8\t",
        "\t0\t" + err + "32/01 X\t2026-12-12 12:00:00\t#\t9\t",
        "\t0\t" + err + "12/3/123 X\t2026-12-12 12:00:00\t#\t10\t",
        "\t0\t" + err + "a/b X\t2026-12-12 12:00:00\t#\t11\t",
        "\t0\t" + err + " starts with a space\t2026-12-12 12:00:00\t#\t12\t",
        "\t0\t" + err + "14/2Text\t2026-12-12 12:00:00\t#\t13\t",
        "\t13\t25/12/00 Christmas" + age(26) + "\t2026-12-25 12:00:00\t#\t2\t",
        "\t18\t30/00 Pay day\t2026-12-30 12:00:00\t#\t3\t",
        "\t19\t31/00 Rent\t2026-12-31 12:00:00\t#\t4\t",
        "\t64\t14/2 Valentine\t2027-02-14 12:00:00\t#\t0\t",
        "\t64\t14/02/2020 Wedding" + age(7) + "\t2027-02-14 12:00:00\t#\t1\t",
        "\t78\t29/02/2023 X" + age(4) + "\t2027-02-28 12:00:00\t#\t5\t",
        "\t78\t30/02/2024 Y" + age(3) + "\t2027-02-28 12:00:00\t#\t6\t",
    };
    QCOMPARE(r.sortie, attendu.join(u'\n') + u'\n');
}

void TstCli::formatsExport()
{
    const QString f = fichier("export.txt", "14/2/2020 Valentine\n");
    const QStringList base = {"--today", "2027-02-10", "--events", f, "--format"};
    const Issue csv = lancer(base + QStringList{"csv"});
    QCOMPARE(csv.statut, 0);
    QCOMPARE(csv.sortie,
             QStringLiteral("10/02/2027 : Événements du 03/02/2027 au 17/02/2027.\n"
                            "4;14/2/2020 Valentine;🎉;7;ans;2027-02-14 12:00:00;#;0;\n"));
    const Issue tsv = lancer(base + QStringList{"tsv"});
    QCOMPARE(tsv.sortie.section(u'\n', 1, 1),
             QStringLiteral("4\t14/2/2020 Valentine\t🎉\t7\tans\t2027-02-14 12:00:00\t#\t0\t"));
}

void TstCli::formatTableau()
{
    const QString f = fichier("tableau.txt", "14/2 Valentine\n");
    const Issue r = lancer({"--today", "2027-02-10", "--events", f});
    QCOMPARE(r.statut, 0);
    const QStringList lignes = r.sortie.split(u'\n');
    QCOMPARE(lignes.at(0), QStringLiteral("10/02/2027 : Événements du 03/02/2027 au 17/02/2027."));
    QVERIFY(lignes.at(1).contains(u"Délai"));
    QCOMPARE(lignes.at(2).simplified(), QStringLiteral("4 14/2 Valentine"));
}

void TstCli::depuisLeDernierLancement()
{
    const QString f = fichier("depuis.txt", "8/2 before\n9/2 after\n");
    const Issue r = lancer({"--today", "2027-02-10", "--since", "2027-02-08", "--ahead", "0",
                            "--events", f, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie, QStringLiteral("10/02/2027 : Événements du 09/02/2027 au 10/02/2027.\n"
                                      "\t-1\t9/2 after\t2027-02-09 12:00:00\t#\t0\t\n"));
}

void TstCli::ordreDesDates()
{
    const QString f = fichier("mdy.txt", "2/14 Valentine\n");
    const Issue r =
        lancer({"--today", "2027-02-10", "--order", "mdy", "--events", f, "--format", "rows"});
    QCOMPARE(r.sortie.section(u'\n', 1, 1),
             QStringLiteral("\t4\t2/14 Valentine\t2027-02-14 12:00:00\t#\t0\t"));
}

void TstCli::lignesDuFichier()
{
    // Byte-order mark, CRLF, separator lines and empty lines.
    const QString f = fichier("lignes.txt", "\xEF\xBB\xBF"
                                            "10/2 one\r\n\r\n##########\n########## note\n"
                                            "#####\n   \n10/2 two");
    const Issue r = lancer({"--today", "2027-02-10", "--past", "0", "--ahead", "0", "--events", f,
                            "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QStringList textes;
    for (const QString& l : r.sortie.split(u'\n', Qt::SkipEmptyParts).mid(1))
        textes.append(l.section(u'\t', 2, 2));
    QCOMPARE(textes, QStringList({"10/2 one", "### !!! DateErr !!! ### #####",
                                  "### !!! DateErr !!! ###    ", "10/2 two"}));
}

void TstCli::fichierIllisible()
{
    const QString absent = m_dir.filePath("absent.txt");
    const Issue r = lancer({"--events", absent, "--format", "rows"});
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    QVERIFY(r.erreurs.contains(absent));
    const Issue dossier = lancer({"--events", m_dir.path()});
    QCOMPARE(dossier.statut, 2);
    QCOMPARE(dossier.sortie, QString());
    QVERIFY(dossier.erreurs.contains(m_dir.path()));
}

void TstCli::mauvaisesOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("past too large") << QStringList{"--past", "189"};
    QTest::newRow("past negative") << QStringList{"--past", "-1"};
    QTest::newRow("ahead too large") << QStringList{"--ahead", "190"};
    QTest::newRow("ahead not a number") << QStringList{"--ahead", "7d"};
    QTest::newRow("today not a date") << QStringList{"--today", "2026-13-01"};
    QTest::newRow("since not a date") << QStringList{"--since", "yesterday"};
    QTest::newRow("past and since") << QStringList{"--past", "3", "--since", "2026-01-01"};
    QTest::newRow("unknown order") << QStringList{"--order", "dd/mm"};
    QTest::newRow("unknown format") << QStringList{"--format", "json"};
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("missing value") << QStringList{"--events"};
    QTest::newRow("stray argument") << QStringList{"file.txt"};
}

void TstCli::mauvaisesOptions()
{
    QFETCH(QStringList, arguments);
    const Issue r = lancer(arguments);
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    QVERIFY(r.erreurs.contains(u"Usage: quorisel-list"));
}

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
