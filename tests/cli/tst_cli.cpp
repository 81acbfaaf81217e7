// quorisel-list as a user runs it: the built program, its output and status.
#include "common/encodings/table_encodages.h"
#include "common/fncts_text.h"
#include "common/identite.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace
{

// Result of one run of the program: statut is the exit code, or -1 when the process did not exit
// normally (a crash or a kill), so a crash never passes for status 0. sortie and erreurs hold
// stdout and stderr, both decoded as UTF-8.
struct Issue {
    int statut = -1;
    QString sortie;
    QString erreurs;
};

// The parts of an event text, joined by no-break spaces.
QString nombreDe(const QStringList& parties)
{
    // Empty parts still add their separator, so {"", "🎂", "37", "ans"} gives a text that starts
    // with a no-break space. Tests use this to build a suffix that is glued straight onto a row's
    // text.
    return parties.join(QChar(0x00A0));
}

QString ageAtteint(QStringView symbole, int n)
{
    // The leading empty part makes the result start with U+00A0. For example, ageAtteint(u"🎂", 37)
    // gives NBSP 🎂 NBSP 37 NBSP ans, ready to append to the names of a row.
    return nombreDe({QString(), symbole.toString(), QString::number(n), QStringLiteral("ans")});
}

// The listed rows as "mark|delay|text", from the rows format.
QStringList lignesDe(const Issue& r)
{
    // Only meaningful for --format rows output: the first line is the window label and is dropped
    // by mid(1), and every other line is split on tabs.
    QStringList lignes;
    // Cells 0 to 2 are kept and their tabs become '|'. For example, "\t-11\t1/13/2020
    // X\t2026-12-01 ..." becomes "|-11|1/13/2020 X". An empty mark therefore shows as a leading
    // '|', and a kept row starts with "✓|".
    for (const QString& l : r.sortie.split(u'\n', Qt::SkipEmptyParts).mid(1))
        lignes.append(l.section(u'\t', 0, 2).replace(u'\t', u'|'));
    return lignes;
}

// The third cell of each listed row.
QStringList textesDe(const Issue& r)
{
    QStringList textes;
    // Same split as lignesDe, but only the visible text is kept, so comparisons ignore the mark
    // and the delay.
    for (const QString& l : r.sortie.split(u'\n', Qt::SkipEmptyParts).mid(1))
        textes.append(l.section(u'\t', 2, 2));
    return textes;
}

QByteArray Carte(const QByteArray& uid, const QByteArray& nom, const QByteArray& lignes)
{
    // lignes is inserted as is between N and UID, so each property in it must already end in CRLF.
    // nom fills the structured N value, so "Dupont;Anne" becomes "N:Dupont;Anne;;;" and is listed
    // as "Anne Dupont".
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + nom + ";;;\r\n" + lignes + "UID:" + uid +
           "\r\nEND:VCARD\r\n";
}

// Every file under `dossier` with its bytes and modification time.
QMap<QString, QPair<QByteArray, QDateTime>> instantane(const QString& dossier)
{
    // Keyed by full path, so comparing two snapshots with == catches any file that was added,
    // removed, rewritten or touched. A QMap also makes the comparison independent of listing
    // order.
    QMap<QString, QPair<QByteArray, QDateTime>> fichiers;
    // Hidden entries are included so that dot-folders such as .local/share, where the settings
    // live, are covered. Sub-folders are walked as well.
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        // A folder cannot be opened as a file, so it is recorded with empty bytes. Its
        // modification time still counts, which catches a file created and then deleted inside it.
        const QByteArray octets = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        fichiers.insert(chemin, {octets, QFileInfo(chemin).lastModified()});
    }
    return fichiers;
}

} // namespace

// Each test slot starts the built quorisel-list next to this test executable and checks its exit
// status, stdout and stderr. The runs share this object's temporary folder for fixtures. lancer
// copies the test process's environment at every start, so a run sees whatever environment the
// process holds at that moment.
class TstCli : public QObject
{
    Q_OBJECT
    // No test depends on the settings or contacts of the machine's user.
    TestSupport::TempHome m_home;
    // Removed with the test object. fichier writes every fixture here, so tests that reuse a name
    // overwrite each other's file.
    QTemporaryDir m_dir;
    // Filled lazily by fichierDesReglagesIllisible, so each language's --no-prefs run happens once
    // however many rows share that language.
    QHash<QString, QString> m_sansReglages; // language → output of --no-prefs

    // Returns the absolute path of a file written under m_dir. Parent folders are created first,
    // so a name like "sub/deep/b.VCF" works.
    QString fichier(const QString& nom, const QByteArray& contenu)
    {
        const QString chemin = m_dir.filePath(nom);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        // WriteOnly truncates an existing file of that name. A failure stops the whole test
        // program instead of letting later checks read a stale file.
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(chemin));
        // The QFile closes when the function returns, so the bytes are on disk before the caller
        // starts a run that reads them.
        f.write(contenu);
        return chemin;
    }

    // `langue` is LANG, unset when empty; no other locale variable is passed on.
    Issue lancer(const QStringList& arguments, const QString& tz = QStringLiteral("Europe/Paris"),
                 const QString& langue = QStringLiteral("fr_FR.UTF-8"), const QString& sortie = {})
    {
        QProcess p;
        // The copy starts from the test process's environment, so anything set there (for example
        // a temporary home) reaches the child.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every run gets an explicit time zone, because delays and the "12:00:00" dates depend on
        // the local calendar day. jourSauteParLeFuseau passes a different zone.
        env.insert(QStringLiteral("TZ"), tz);
        // keys() returns a copy, so removing entries while looping is fine. Dropping all LC_*
        // variables, LANGUAGE and LANG leaves LANG (set below) as the only locale input, so the
        // machine's own locale cannot change messages or date forms.
        for (const QString& nom : env.keys())
            if (nom.startsWith(u"LC_") || nom == u"LANGUAGE" || nom == u"LANG") env.remove(nom);
        if (!langue.isEmpty()) env.insert(QStringLiteral("LANG"), langue);
        p.setProcessEnvironment(env);
        // With a file set, stdout never reaches the pipe and sortie stays empty. sortieImpossible
        // uses this to point stdout at /dev/full.
        if (!sortie.isEmpty()) p.setStandardOutputFile(sortie);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorisel-list"),
                arguments);
        // A hung child (for example one blocked on a FIFO) aborts the test program after 30
        // seconds instead of hanging it.
        if (!p.waitForFinished(30000)) qFatal("quorisel-list did not finish");
        // exitCode() is only meaningful after a normal exit, hence the -1 for crashes.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A folder of cards: two birthdays in February (one without a year),
    // a card without birthday, one outside the window, and a file that is
    // not a card, spread over sub-folders.
    QString carnet(const QString& nom)
    {
        // Anne has two TEL lines and an ORG with two parts. carnetDeContacts expects only the
        // first telephone and only "Acme" to be shown.
        fichier(nom + "/a.vcf",
                Carte("uid-a", "Dupont;Anne",
                      "ORG:Acme;Ventes\r\nEMAIL:a@x.fr\r\nTEL:+33 1 23\r\nTEL:+33 9 99\r\n"
                      "BDAY:1990-02-14\r\n"));
        // An upper-case extension two folders deep, with a birthday that has no year.
        // carnetDeContacts expects this card to be listed, dated 12/02, with no age.
        fichier(nom + "/sub/deep/b.VCF",
                Carte("uid-b", "Martin;Paul", "TEL;TYPE=CELL:06 11\r\nBDAY:--02-12\r\n"));
        // The c card has no birthday and the d card's is in June, outside any February window of
        // the tests. notes.txt contains a BDAY line but is not a .vcf file. None of the three
        // gives a row in carnetDeContacts.
        fichier(nom + "/sub/c.vcf", Carte("uid-c", "Sans;Date", "EMAIL:c@x.fr\r\n"));
        fichier(nom + "/sub/d.vcf", Carte("uid-d", "Loin;Ete", "BDAY:1980-06-01\r\n"));
        fichier(nom + "/notes.txt", "BDAY:2000-02-10\n");
        return m_dir.filePath(nom);
    }

    // Settings of the main window in a private home: since the last search
    // (5 February) to 10 days ahead, a MacRoman event file with CR line ends
    // read month first, the address book at a saved location with the company
    // and without the telephone, two kept events.
    std::unique_ptr<TestSupport::TempHome> homeAvecReglages(const QByteArray& lignesEnPlus)
    {
        // Each call makes its own home, separate from m_home. The returned pointer keeps it alive
        // for the test's runs.
        auto home = std::make_unique<TestSupport::TempHome>();
        // CR-only line ends in one file. With the default dmy order of the settings, "2/8" lists
        // at -2 and "2/12" at 2 on 10 February, while "2/5 old" falls before the window, which
        // starts on 6 February.
        home->ecrire("Documents/dates.txt", "2/12 Caf\x8e\r2/8 Th\x8e\r2/5 old\r");
        // The settings' own address book location, ":Carnet:", resolves under this home. Only this
        // card is found unless --contacts points elsewhere.
        home->ecrire("Carnet/a.vcf",
                     Carte("uid-a", "Dupont;Anne",
                           "ORG:Acme\r\nEMAIL:a@x.fr\r\nTEL:+33 1 23\r\nBDAY:1990-02-14\r\n"));
        // Outside every location named in the settings, so Paul only appears when a test passes
        // --contacts HOME/Autre.
        home->ecrire("Autre/b.vcf", Carte("uid-b", "Martin;Paul", "TEL:06 11\r\nBDAY:--02-12\r\n"));
        // Groups, and a card that asks to be left out.
        home->ecrire("Groupes/e.vcf",
                     Carte("uid-e", "Roy;Élise",
                           "CATEGORIES:Amis\\, proches,Travail\r\nBDAY:2001-02-15\r\n") +
                         Carte("uid-f", "Nc;Fanny",
                               "X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR:TRUE\r\nBDAY:2001-02-16\r\n"));
        // The setting stores the table's index, not the name, so it is looked up here instead of
        // written as a literal number.
        const int macRoman = tableEncodagesProgramme().indexDuNom("MacRoman");
        // lignesEnPlus is appended after every default line. Since the last occurrence of a key
        // wins, a test row can override any line here without rewriting the file.
        home->ecrire(
            QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
            "Date Launch :@: 2027-02-05 08:00:00\n"
            "Afficher Compagnie :@: True\n"
            "Afficher Telephone :@: False\n"
            "Fichier Texte :@: :Documents:dates.txt\n"
            "Derniere Date :@: 2027-02-05 12:00:00\n"
            "Tolerance Inf :@: 1\n"
            "Tolerance Sup :@: 10\n"
            "Chercher Ds AddressBook :@: True\n"
            "Chercher Ds FichierTexte :@: True\n"
            "Encodage Source :@: " +
                QByteArray::number(macRoman) +
                "\n"
                "Format Date :@: 0\n"
                "Evenements Importants :@: Kept past\t2/12 Caf\xC3\xA9\n"
                "Dates Evenmts Importants :@: 2026-12-25 12:00:00\t2027-02-12 12:00:00\n"
                "IDpers Evenmts Importants :@: #\t#\n"
                "Carnet Adresses :@: :Carnet:\n" +
                lignesEnPlus);
        // The three "Evenements", "Dates" and "IDpers" lines are parallel tab-separated lists, one
        // entry per kept event. "Kept past", dated 2026-12-25, lists at -47 on 10 February 2027:
        // 31 days to 25 January plus 16 days to 10 February.
        return home;
    }

private Q_SLOTS:
    // QTest runs these slots in declaration order. Each data-driven slot runs once per row of its
    // _data companion and reads its row through QFETCH.
    void aide_data();
    void aide();
    void version_data();
    void version();
    void encodages_data();
    void encodages();
    void carnetDeContacts_data();
    void carnetDeContacts();
    void jalons_data();
    void jalons();
    void datesSelonLaLangue_data();
    void datesSelonLaLangue();
    void emplacementIllisible();
    void carnetDuSystemeInjoignable();
    void reglagesUtilisateur_data();
    void reglagesUtilisateur();
    void fichierDesReglagesIntrouvable_data();
    void fichierDesReglagesIntrouvable();
    void carnetParDefaut();
    void exempleDuFormatDeLigne();
    void formatsExport();
    void formatTableau();
    void depuisLeDernierLancement();
    void ordreDesDates();
    void lignesDuFichier();
    void fichierIllisible();
    void mauvaisesOptions_data();
    void mauvaisesOptions();
    void messagesSelonLaLangue_data();
    void messagesSelonLaLangue();
    void sortieImpossible_data();
    void sortieImpossible();
    void bornesDesOptions();
    void exportsReels_data();
    void exportsReels();
    void nouvelAn();
    void jourSauteParLeFuseau();
    void fichiersSansFin_data();
    void fichiersSansFin();
    void carnetDesReglagesIntrouvable();
    void fichierDesReglagesIllisible_data();
    void fichierDesReglagesIllisible();
    void encodageHorsDeLaTable();
    void autresDatesEtJourBissextile();
    void gardeAvecSonOccurrence();
    void fichierNonUtf8_data();
    void fichierNonUtf8();
    void fichierBinaire();
    void fetesDesPrenoms_data();
    void fetesDesPrenoms();
    void calendrierCommeFichier_data();
    void calendrierCommeFichier();
};

void TstCli::aide_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("langue"); // LANG, unset when empty
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("today"); // the line of --today
    // The C and unset rows reuse these French strings, so a missing locale must give the French
    // interface, not an English fallback.
    const QString usage = QStringLiteral("Utilisation : quorisel-list [options]");
    const QString today = QStringLiteral(
        "  --today <AAAA-MM-JJ>  Le jour de la recherche (par défaut : aujourd’hui).");
    QTest::newRow("--help") << QStringList{"--help"} << "fr_FR.UTF-8" << usage << today;
    QTest::newRow("-h, English")
        << QStringList{"-h"} << "en_US.UTF-8" << QStringLiteral("Usage: quorisel-list [options]")
        << QStringLiteral("  --today <YYYY-MM-DD>  The day of the search (default: today).");
    // The help wins over options it would otherwise read.
    QTest::newRow("with a bad value, Dutch")
        << QStringList{"--past", "x", "--help"} << "nl_NL.UTF-8"
        << QStringLiteral("Gebruik: quorisel-list [opties]")
        << QStringLiteral(
               "  --today <JJJJ-MM-DD>  De dag van de zoekopdracht (standaard: vandaag).");
    // No locale: the French of the interface.
    QTest::newRow("C") << QStringList{"--help"} << "C.UTF-8" << usage << today;
    // An empty QString makes lancer leave LANG out of the child's environment entirely.
    QTest::newRow("LANG unset") << QStringList{"--help"} << QString() << usage << today;
}

void TstCli::aide()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, langue);
    QFETCH(QString, usage);
    QFETCH(QString, today);
    const Issue r = lancer(arguments, QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.erreurs, QString());
    // The usage line must be the very first line and be followed by an empty line.
    QVERIFY2(r.sortie.startsWith(usage + QStringLiteral("\n\n")), qPrintable(r.sortie));
    const QStringList lignes = r.sortie.split(u'\n');
    QVERIFY2(lignes.contains(today), qPrintable(r.sortie));
    // Each option has to start a line with two spaces of indent. A bare contains() on the name
    // would also match mentions inside other options' descriptions.
    for (const char* option : {"--today",      "--past",
                               "--since",      "--ahead",
                               "--events",     "--encoding",
                               "--order",      "--contacts",
                               "--leap-day",   "--name-days",
                               "--company",    "--no-phone",
                               "--exclude",    "--include-excluded",
                               "--group",      "--day-milestones",
                               "--no-prefs",   "--notify",
                               "--format",     "-h, --help",
                               "-v, --version"})
        QVERIFY2(r.sortie.contains(u"\n  "_qs + QLatin1String(option)), option);
    // A terminal's width: long texts are cut into lines.
    for (const QString& ligne : lignes)
        QVERIFY2(ligne.size() <= 79, qPrintable(ligne));
}

void TstCli::version_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")};
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")};
    // The version wins over options it would otherwise read.
    QTest::newRow("with a bad value") << QStringList{
        QStringLiteral("--ahead"), QStringLiteral("999"), QStringLiteral("--version")};
}

void TstCli::version()
{
    QFETCH(QStringList, arguments);
    const Issue r = lancer(arguments);
    QCOMPARE(r.statut, 0);
    // The expected version comes from the same Identite function the program is built with, so the
    // test follows version changes without being edited. The output must be exactly one line, with
    // nothing on stderr.
    QCOMPARE(r.sortie, QStringLiteral("quorisel-list ") + Identite::versionCourte() + u'\n');
    QCOMPARE(r.erreurs, QString());
}

void TstCli::exempleDuFormatDeLigne()
{
    // File order fixes the last cell of each row: the listed rows are numbered in file order, and
    // the "24/05/70 Launch" line gives no row and takes no number. That is why Pay day is 3 and
    // Backup is 7.
    const QString f = fichier(
        "exemple.txt",
        "14/2 Valentine\n14/02/2020 Wedding\n25/12/00 Christmas\n24/05/70 Launch\n30/00 Pay day\n"
        "31/00 Rent\n29/02/2023 X\n30/02/2024 Y\n30-06-07:Backup\n1/13/2020 X\n32/01 X\n"
        "12/3/123 X\na/b X\n starts with a space\n14/2Text\n");
    // 180 days around 12 December 2026 give the window from 15 June 2026 to 10 June 2027: 183 days
    // back is 12 June, so 180 is 15 June; 19 days to 31 December plus 161 days reaches 10 June.
    const Issue r = lancer({"--today", "2026-12-12", "--past", "180", "--ahead", "180", "--events",
                            f, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.erreurs, QString());
    const QString nb(QChar(0x00A0));
    // Same text as ageAtteint(u"🎉", n). Dated file events carry 🎉, while contacts' birthdays carry
    // 🎂.
    auto age = [&](int n) {
        return nb + QStringLiteral("🎉") + nb + QString::number(n) + nb + QStringLiteral("ans");
    };
    const QString err = QStringLiteral("### !!! DateErr !!! ### ");
    // Rows are sorted by delay, and rows with equal delays keep file order. The Backup line shows
    // that '-' separators and ':' before the text are read. Lines the program cannot read are
    // listed at delay 0, dated today, with the DateErr prefix before their text.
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
    // No --past or --ahead: the default window is seven days on each side of 10 February, from
    // 03/02 to 17/02.
    const QStringList base = {"--today", "2027-02-10", "--events", f, "--format"};
    const Issue csv = lancer(base + QStringList{"csv"});
    QCOMPARE(csv.statut, 0);
    QCOMPARE(csv.sortie,
             QStringLiteral("10/02/2027 : Événements du 03/02/2027 au 17/02/2027.\n"
                            "4;14/2/2020 Valentine;🎉;7;ans;2027-02-14 12:00:00;#;0;\n"));
    const Issue tsv = lancer(base + QStringList{"tsv"});
    // tsv has the same cells as csv with tabs, and is compared line by line after the label.
    QCOMPARE(tsv.sortie.section(u'\n', 1, 1),
             QStringLiteral("4\t14/2/2020 Valentine\t🎉\t7\tans\t2027-02-14 12:00:00\t#\t0\t"));
}

void TstCli::formatTableau()
{
    const QString f = fichier("tableau.txt", "14/2 Valentine\n");
    // No --format, so this is the default table layout.
    const Issue r = lancer({"--today", "2027-02-10", "--events", f});
    QCOMPARE(r.statut, 0);
    const QStringList lignes = r.sortie.split(u'\n');
    QCOMPARE(lignes.at(0), QStringLiteral("10/02/2027 : Événements du 03/02/2027 au 17/02/2027."));
    QVERIFY(lignes.at(1).contains(u"Délai"));
    // The mark in two columns, the delay right-aligned in six, two spaces.
    QCOMPARE(lignes.at(2), QStringLiteral("       4  14/2 Valentine"));
}

void TstCli::depuisLeDernierLancement()
{
    const QString f = fichier("depuis.txt", "8/2 before\n9/2 after\n");
    // The window starts the day after --since, 09/02, and --ahead 0 ends it on today. So "8/2
    // before" is left out and "9/2 after" lists at -1.
    const Issue r = lancer({"--today", "2027-02-10", "--since", "2027-02-08", "--ahead", "0",
                            "--events", f, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie, QStringLiteral("10/02/2027 : Événements du 09/02/2027 au 10/02/2027.\n"
                                      "\t-1\t9/2 after\t2027-02-09 12:00:00\t#\t0\t\n"));
}

void TstCli::ordreDesDates()
{
    const QString f = fichier("mdy.txt", "2/14 Valentine\n");
    // Under mdy, "2/14" is 14 February, four days after 10 February.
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
    // The ten-'#' lines, with or without text after them, and the empty line give no row. Five '#'
    // and a line of three spaces are kept as unreadable lines, with the DateErr prefix.
    QCOMPARE(textes, QStringList({"10/2 one", "### !!! DateErr !!! ### #####",
                                  "### !!! DateErr !!! ###    ", "10/2 two"}));
}

void TstCli::fichierIllisible()
{
    // Told as the window tells it (its message, then the file), then the
    // file and the reason.
    const auto attendu = [](const QString& fichier, int erreur) {
        // The first line uses the window's message followed by the path. The second fills the
        // command-line message with the path and the system reason for the given errno. Both come
        // from Localisation, so they match the French that lancer's default LANG selects.
        return u"quorisel-list: "_qs + Localisation::Txt_ErreurLectFich() + u' ' + fichier +
               u"\nquorisel-list: "_qs +
               Fncts::avecValeurs(Localisation::Cli_FichierIllisible(),
                                  {fichier, Localisation::raisonSysteme(erreur)}) +
               u'\n';
    };
    const QString absent = m_dir.filePath("absent.txt");
    // A missing file is an input error, status 2, with nothing printed on stdout.
    const Issue r = lancer({"--events", absent, "--format", "rows"});
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    QCOMPARE(r.erreurs, attendu(absent, ENOENT));
    // A folder given as the event file must be refused with the folder's own reason, not read as
    // empty.
    const Issue dossier = lancer({"--events", m_dir.path()});
    QCOMPARE(dossier.statut, 2);
    QCOMPARE(dossier.sortie, QString());
    QCOMPARE(dossier.erreurs, attendu(m_dir.path(), EISDIR));
}

void TstCli::mauvaisesOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // in French, the language of the test's runs
    // Builds the French range message. 188 and 189 are the largest values the program accepts for
    // --past and --ahead.
    const auto entier = [](const char* option, int max, const char* valeur) {
        return QStringLiteral("%1 : un nombre entier de 0 à %2 est attendu : %3")
            .arg(QLatin1String(option))
            .arg(max)
            .arg(QLatin1String(valeur));
    };
    // The message ends with the value, so the empty-encoding row expects this prefix with nothing
    // after it.
    const QString encodage = QStringLiteral("--encoding : pas un nom du menu des encodages : ");
    QTest::newRow("past too large") << QStringList{"--past", "189"} << entier("--past", 188, "189");
    QTest::newRow("past negative") << QStringList{"--past", "-1"} << entier("--past", 188, "-1");
    QTest::newRow("ahead too large")
        << QStringList{"--ahead", "190"} << entier("--ahead", 189, "190");
    QTest::newRow("ahead not a number")
        << QStringList{"--ahead", "7d"} << entier("--ahead", 189, "7d");
    QTest::newRow("today not a date") << QStringList{"--today", "2026-13-01"}
                                      << u"--today : pas une date AAAA-MM-JJ : 2026-13-01"_qs;
    QTest::newRow("since not a date") << QStringList{"--since", "yesterday"}
                                      << u"--since : pas une date AAAA-MM-JJ : yesterday"_qs;
    QTest::newRow("past and since") << QStringList{"--past", "3", "--since", "2026-01-01"}
                                    << u"--past et --since ne peuvent pas être données ensemble"_qs;
    QTest::newRow("unknown order")
        << QStringList{"--order", "dd/mm"}
        << u"--order : une valeur parmi mdy, dmy, ymd, myd, dym, ydm est attendue : dd/mm"_qs;
    QTest::newRow("unknown format")
        << QStringList{"--format", "json"}
        << u"--format : une valeur parmi rows, tsv, csv, table, ics est attendue : json"_qs;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << u"option inconnue : --bogus"_qs;
    QTest::newRow("unknown short option") << QStringList{"-x"} << u"option inconnue : -x"_qs;
    QTest::newRow("missing value")
        << QStringList{"--events"} << u"valeur manquante après --events"_qs;
    QTest::newRow("missing value, last")
        << QStringList{"--past", "3", "--ahead"} << u"valeur manquante après --ahead"_qs;
    QTest::newRow("value given to a switch")
        << QStringList{"--company=yes"} << u"--company ne prend pas de valeur"_qs;
    QTest::newRow("stray argument")
        << QStringList{"file.txt"} << u"argument inattendu : file.txt"_qs;
    // "--" ends option parsing, so a later "--past" counts as a stray argument.
    QTest::newRow("an option after --")
        << QStringList{"--", "--past"} << u"argument inattendu : --past"_qs;
    QTest::newRow("unknown encoding")
        << QStringList{"--encoding", "Klingon"} << encodage + u"Klingon"_qs;
    // Only the names of the encodings menu are accepted. A charset name such as ISO-8859-1 is
    // refused even when it is a known encoding.
    QTest::newRow("charset name, not a menu name")
        << QStringList{"--encoding", "ISO-8859-1"} << encodage + u"ISO-8859-1"_qs;
    QTest::newRow("empty encoding") << QStringList{"--encoding", ""} << encodage;
    QTest::newRow("empty event file name")
        << QStringList{"--events", ""} << u"--events : valeur vide"_qs;
    QTest::newRow("empty contacts path")
        << QStringList{"--contacts", ""} << u"--contacts : valeur vide"_qs;
    QTest::newRow("empty name to exclude")
        << QStringList{"--exclude", "Anne", "--exclude", ""} << u"--exclude : valeur vide"_qs;
    QTest::newRow("empty group") << QStringList{"--group", ""} << u"--group : valeur vide"_qs;
    QTest::newRow("value given to --include-excluded")
        << QStringList{"--include-excluded=yes"} << u"--include-excluded ne prend pas de valeur"_qs;
    QTest::newRow("unknown name-day table")
        << QStringList{"--name-days", "de"}
        << u"--name-days : une valeur parmi none, fr, hu est attendue : de"_qs;
}

// Every row is a usage error: status 2, empty stdout, the message as the first stderr line, then
// the usage line further down.
void TstCli::mauvaisesOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Issue r = lancer(arguments);
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    // Only the first line is compared exactly. The rest of stderr is the help text, which other
    // tests check.
    QCOMPARE(r.erreurs.section(u'\n', 0, 0), u"quorisel-list: "_qs + message);
    QVERIFY2(r.erreurs.contains(u"\nUtilisation : quorisel-list [options]\n"_qs),
             qPrintable(r.erreurs));
}

void TstCli::messagesSelonLaLangue_data()
{
    // The placeholder is needed because the data rows carry fixed strings, while the absent path
    // lies under m_dir.
    QTest::addColumn<QStringList>("arguments"); // ABSENT stands for a path that is not there
    QTest::addColumn<QString>("langue");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("message"); // a line on stderr
    const QStringList inconnue{"--bogus"};
    QTest::newRow("unknown option, English")
        << inconnue << "en_US.UTF-8" << 2 << u"unknown option: --bogus"_qs;
    QTest::newRow("unknown option, Dutch")
        << inconnue << "nl_NL.UTF-8" << 2 << u"onbekende optie: --bogus"_qs;
    QTest::newRow("unknown option, C")
        << inconnue << "C.UTF-8" << 2 << u"option inconnue : --bogus"_qs;
    QTest::newRow("unknown option, LANG unset")
        << inconnue << QString() << 2 << u"option inconnue : --bogus"_qs;
    QTest::newRow("missing value, English")
        << QStringList{"--events"} << "en_US.UTF-8" << 2 << u"missing value after --events"_qs;
    QTest::newRow("number, Dutch") << QStringList{"--ahead", "190"} << "nl_NL.UTF-8" << 2
                                   << u"--ahead: een geheel getal van 0 tot 189 verwacht: 190"_qs;
    QTest::newRow("leap day, English") << QStringList{"--leap-day", "mars"} << "en_US.UTF-8" << 2
                                       << u"--leap-day: expected one of feb28, mar1: mars"_qs;
    const QStringList evenements{"--no-prefs", "--events", "ABSENT"};
    QTest::newRow("event file, English")
        << evenements << "en_US.UTF-8" << 2
        << u"cannot read the event file \"ABSENT\": No such file or folder"_qs;
    QTest::newRow("event file, Dutch")
        << evenements << "nl_NL.UTF-8" << 2
        << u"kan het gebeurtenissenbestand \"ABSENT\" niet lezen: Bestand of map bestaat niet"_qs;
    QTest::newRow("event file, French")
        << evenements << "fr_FR.UTF-8" << 2
        << u"impossible de lire le fichier des événements “ABSENT” : Aucun fichier ou dossier de ce nom"_qs;
    const QStringList contacts{"--no-prefs", "--contacts", "ABSENT"};
    // A missing contacts location is only a warning: status 0, unlike a missing event file, which
    // gives 2.
    QTest::newRow("contacts, English") << contacts << "en_US.UTF-8" << 0
                                       << u"no contacts from \"ABSENT\": No such file or folder"_qs;
    QTest::newRow("contacts, Dutch")
        << contacts << "nl_NL.UTF-8" << 0
        << u"geen contacten uit \"ABSENT\": Bestand of map bestaat niet"_qs;
}

// Every message in the user's language, the system's reason included,
// whatever translations the machine has.
void TstCli::messagesSelonLaLangue()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, langue);
    QFETCH(int, statut);
    QFETCH(QString, message);
    const QString absent = m_dir.filePath(QStringLiteral("absent"));
    // ABSENT is replaced in both the arguments and the message by the same path under m_dir, and
    // that path is never created.
    arguments.replaceInStrings(QStringLiteral("ABSENT"), absent);
    const Issue r = lancer(arguments, QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, statut);
    const QString ligne = u"quorisel-list: "_qs + message.replace(QStringLiteral("ABSENT"), absent);
    // Any stderr line may match, because some runs print a usage text or other lines around the
    // message.
    QVERIFY2(r.erreurs.split(u'\n').contains(ligne), qPrintable(r.erreurs));
}

void TstCli::sortieImpossible_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("message");
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << u"impossible d’écrire la sortie : Plus de place sur le disque"_qs;
    QTest::newRow("English") << "en_US.UTF-8"
                             << u"cannot write the output: No space left on the disk"_qs;
}

// A full disk: status 1 and the reason.
void TstCli::sortieImpossible()
{
    QFETCH(QString, langue);
    QFETCH(QString, message);
    const QString f = fichier("plein.txt", "10/2 one\n");
    // /dev/full accepts the open but fails every write with "no space left". That is the only way
    // this run's output can fail, and it must end with status 1, which is kept apart from status 2
    // for bad input.
    const Issue r = lancer({"--today", "2027-02-10", "--no-prefs", "--events", f},
                           QStringLiteral("Europe/Paris"), langue, QStringLiteral("/dev/full"));
    QCOMPARE(r.statut, 1);
    QCOMPARE(r.erreurs, u"quorisel-list: "_qs + message + u'\n');
}

void TstCli::encodages_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<bool>("nonUtf8"); // said on stderr
    // Encoding names are the menu's, compared without regard to case, as the "macroman" row shows.
    QTest::newRow("MacRoman") << QByteArray("10/2 Caf\x8e cr\x8fme\n")
                              << QStringList{"--encoding", "MacRoman"}
                              << QStringList{"10/2 Café crème"} << false;
    QTest::newRow("name in any case")
        << QByteArray("10/2 Caf\x8e\n") << QStringList{"--encoding", "macroman"}
        << QStringList{"10/2 Café"} << false;
    QTest::newRow("ISOLatin1") << QByteArray("10/2 Caf\xe9\n")
                               << QStringList{"--encoding", "ISOLatin1"} << QStringList{"10/2 Café"}
                               << false;
    // No --encoding means UTF-8. A line with a byte that is not valid UTF-8 must still list its
    // letters, as expected here, and must make stderr name the file.
    QTest::newRow("UTF8 by default, a line that is not read as Windows-1252")
        << QByteArray("10/2 Caf\xe9 ok\n10/2 Th\xC3\xA9\n") << QStringList{}
        << QStringList{"10/2 Café ok", "10/2 Thé"} << true;
    // The explicit size of 30 keeps the NUL bytes, which would otherwise end the literal at the
    // first one. Here "\000" is an octal escape followed by the digit '0'. The count is 2 BOM
    // bytes, plus 8 characters of 2 bytes each, plus 6 more: 2 + 16 + 12 = 30.
    QTest::newRow("UTF16 with its byte-order mark")
        << QByteArray("\xFF\xFE"
                      "1\0000\000/\0002\000 \000\xE9\000\r\000\n\000"
                      "1\0000\000/\0002\000 \000b\000",
                      30)
        << QStringList{"--encoding", "UTF16"} << QStringList{"10/2 é", "10/2 b"} << false;
    // With CR alone as the line end, the empty line between the two CRs and the ten-'#' line give
    // no row.
    QTest::newRow("CR line ends") << QByteArray("10/2 one\r10/2 two\r\r##########\r")
                                  << QStringList{} << QStringList{"10/2 one", "10/2 two"} << false;
}

void TstCli::encodages()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, options);
    QFETCH(QStringList, textes);
    QFETCH(bool, nonUtf8);
    const QString f = fichier("encodage.txt", contenu);
    const Issue r =
        lancer(QStringList{"--today", "2027-02-10", "--events", f, "--format", "rows"} + options);
    // stderr is empty exactly when the row expects no non-UTF-8 warning. When a warning is
    // expected, it must name the event file.
    QCOMPARE(r.erreurs.isEmpty(), !nonUtf8);
    QCOMPARE(r.erreurs.contains(f), nonUtf8);
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), textes);
}

void TstCli::carnetDeContacts_data()
{
    const QString anne = QStringLiteral("14/02/1990");
    // Rows are sorted by delay, so Paul (12 February, delay 2) comes before Anne (14 February,
    // delay 4). The e-mail is shown in angle brackets, and Anne's age is 2027 minus 1990.
    const QString paul = QStringLiteral("12/02"); // the card gives no year: the cake, no age
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("textes");
    QTest::newRow("phone, no company")
        << QStringList{}
        << QStringList{nombreDe({paul, "Paul", "Martin", "06 11", "🎂"}),
                       nombreDe({anne, "Anne", "Dupont", "<a@x.fr>", "+33 1 23"}) +
                           ageAtteint(u"🎂", 37)};
    QTest::newRow("company") << QStringList{"--company"}
                             << QStringList{nombreDe({paul, "Paul", "Martin", "06 11", "🎂"}),
                                            nombreDe({anne, "Anne", "Dupont", "Acme", "<a@x.fr>",
                                                      "+33 1 23"}) +
                                                ageAtteint(u"🎂", 37)};
    QTest::newRow("no phone") << QStringList{"--no-phone"}
                              << QStringList{nombreDe({paul, "Paul", "Martin", "🎂"}),
                                             nombreDe({anne, "Anne", "Dupont", "<a@x.fr>"}) +
                                                 ageAtteint(u"🎂", 37)};
    QTest::newRow("company, no phone")
        << QStringList{"--company", "--no-phone"}
        << QStringList{nombreDe({paul, "Paul", "Martin", "🎂"}),
                       nombreDe({anne, "Anne", "Dupont", "Acme", "<a@x.fr>"}) +
                           ageAtteint(u"🎂", 37)};
}

// The day-count milestone of 30/09/1999 falls in the window: 27 years with 7 leap days make 9862
// days to 30/09/2026, and 138 more days reach 15 February 2027, day 10 000.
void TstCli::jalons_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("textes");
    const QString nb(QChar(0x00A0));
    const QString cinquante =
        nombreDe({u"13/02/1977"_qs, "Cinquante", "Ans"}) + ageAtteint(u"🎂", 50) + nb + u"★"_qs;
    QTest::newRow("round age marked") << QStringList{} << QStringList{cinquante};
    QTest::newRow("and the day counts")
        << QStringList{"--day-milestones"}
        << QStringList{cinquante, nombreDe({u"30/09/1999"_qs, "Dix", "Mille", u"🎂"_qs}) + nb +
                                      u"10\u202F000 jours"_qs + nb + u"★"_qs};
}

// The milestones the window marks, marked alike: a round age always, the day
// counts of a life with --day-milestones (the Preferences' box).
void TstCli::jalons()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, textes);
    // Both cards are written into their own folder, so the carnet fixtures stay out of this
    // listing.
    fichier("jalons/a.vcf", Carte("uid-c", "Ans;Cinquante", "BDAY:1977-02-13\r\n"));
    fichier("jalons/b.vcf", Carte("uid-m", "Mille;Dix", "BDAY:1999-09-30\r\n"));
    const Issue r = lancer(QStringList{"--today", "2027-02-10", "--no-prefs", "--contacts",
                                       m_dir.filePath("jalons"), "--format", "rows"} +
                           options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), textes);
}

void TstCli::carnetDeContacts()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, textes);
    const QString dossier = carnet("cartes");
    const Issue r = lancer(
        QStringList{"--today", "2027-02-10", "--contacts", dossier, "--format", "rows"} + options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), textes);
    // Delays, dates and the contacts' identifiers in the hidden cells.
    const QStringList lignes = r.sortie.split(u'\n', Qt::SkipEmptyParts);
    // Cell 3 is the event's date at noon and cell 4 the contact's UID, cells that the rows format
    // carries but the table hides.
    QCOMPARE(lignes.at(1).section(u'\t', 3, 4), QStringLiteral("2027-02-12 12:00:00\tuid-b"));
    // Anne's delay: 14 February minus 10 February.
    QCOMPARE(lignes.at(2).section(u'\t', 1, 1), QStringLiteral("4"));
    QCOMPARE(lignes.at(2).section(u'\t', 3, 4), QStringLiteral("2027-02-14 12:00:00\tuid-a"));
}

void TstCli::datesSelonLaLangue_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QStringList>("dates");
    const QStringList francaises{QStringLiteral("12/02"), QStringLiteral("14/02/1990")};
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << francaises;
    // No locale at all: the dates follow the French interface.
    QTest::newRow("C") << QStringLiteral("C.UTF-8") << francaises;
    // POSIX, unlike the other values, has no UTF-8 suffix, and the dates must still follow the
    // French forms.
    QTest::newRow("POSIX") << QStringLiteral("POSIX") << francaises;
    // The American forms drop leading zeros and shorten the year to two digits.
    QTest::newRow("American") << QStringLiteral("en_US.UTF-8")
                              << QStringList{QStringLiteral("2/12"), QStringLiteral("2/14/90")};
}

void TstCli::datesSelonLaLangue()
{
    QFETCH(QString, langue);
    QFETCH(QStringList, dates);
    const Issue r = lancer(
        {"--today", "2027-02-10", "--contacts", carnet("cartes"), "--format", "rows", "--no-phone"},
        QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, 0);
    QStringList lues;
    for (const QString& texte : textesDe(r))
        lues.append(texte.section(QChar(0x00A0), 0, 0));
    QCOMPARE(lues, dates);
}

void TstCli::emplacementIllisible()
{
    // A missing location gives no contacts and a warning; the others are read.
    const QString absent = m_dir.filePath("pas-de-carnet");
    const QString dossier = carnet("cartes2");
    const Issue r = lancer(
        {"--today", "2027-02-10", "--contacts", absent, "--contacts", dossier, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    // The missing location is named on stderr, but the run still ends with status 0.
    QVERIFY2(r.erreurs.contains(absent), qPrintable(r.erreurs));
    // Anne and Paul from the second location, the same two rows as carnetDeContacts.
    QCOMPARE(textesDe(r).size(), 2);
    const Issue seul = lancer({"--today", "2027-02-10", "--contacts", absent, "--format", "rows"});
    QCOMPARE(seul.statut, 0);
    // With no readable location, only the window label is printed and no row follows.
    QCOMPARE(seul.sortie, QStringLiteral("10/02/2027 : Événements du 03/02/2027 au 17/02/2027.\n"));
}

void TstCli::carnetDuSystemeInjoignable()
{
    // "system" is the desktop's address book, here without a session bus: a
    // warning, and the other locations read. A folder of that name is a path.
    const QString dossier = carnet("system");
    // The bare word "system" names the desktop address book, while the absolute path of the folder
    // called "system" is read as a folder.
    const Issue r = lancer({"--today", "2027-02-10", "--contacts", "system", "--contacts", dossier,
                            "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QVERIFY2(r.erreurs.startsWith("quorisel-list: the system address book c"),
             qPrintable(r.erreurs));
    // Exactly one line on stderr: the warning about the address book, and nothing about the
    // folder.
    QCOMPARE(r.erreurs.count(u'\n'), 1);
    QCOMPARE(textesDe(r).size(), 2);
}

void TstCli::reglagesUtilisateur_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("lignesEnPlus"); // the last occurrence of a key wins
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lignes");
    // The window runs from the day after the settings' last search (5 February) to 10 days ahead
    // (Tolerance Sup).
    const QString depuis = QStringLiteral("10/02/2027 : Événements du 06/02/2027 au 20/02/2027.");
    const QString kept = QStringLiteral("✓|-47|Kept past");
    // The file's "2/12 Café" line and the kept event of the same text give a single row, marked as
    // kept.
    const QString cafe = QStringLiteral("✓|2|2/12 Café"); // kept, and the same as a file line
    const QString the = QStringLiteral("|-2|2/8 Thé");
    const QString anne = QStringLiteral("|4|") +
                         nombreDe({"14/02/1990", "Anne", "Dupont", "Acme", "<a@x.fr>"}) +
                         ageAtteint(u"🎂", 37);
    QTest::newRow("settings") << QStringList{} << QByteArray() << depuis
                              << QStringList{kept, the, cafe, anne};
    QTest::newRow("no text file") << QStringList{}
                                  << QByteArray("Chercher Ds FichierTexte :@: False\n") << depuis
                                  << QStringList{kept, cafe, anne};
    // HOME/ is replaced by the private home at run time. The option turns the file search back on
    // even though the appended line disables it.
    QTest::newRow("--events turns it on") << QStringList{"--events", "HOME/Documents/dates.txt"}
                                          << QByteArray("Chercher Ds FichierTexte :@: False\n")
                                          << depuis << QStringList{kept, the, cafe, anne};
    // With the address book off, Anne disappears, while the kept rows and the file's rows stay.
    QTest::newRow("no address book")
        << QStringList{} << QByteArray("Chercher Ds AddressBook :@: False\n") << depuis
        << QStringList{kept, the, cafe};
    // Paul, from Autre, is listed and Anne, from the settings' Carnet, is not. The address book is
    // searched even though the settings disable it.
    QTest::newRow("--contacts replaces the locations")
        << QStringList{"--contacts", "HOME/Autre"}
        << QByteArray("Chercher Ds AddressBook :@: False\n") << depuis
        << QStringList{kept, the, cafe,
                       QStringLiteral("|2|") + nombreDe({"12/02", "Paul", "Martin", "🎂"})};
    // The options override the appended settings: the telephone is hidden and the company is not
    // shown. The window 09/02 to 14/02 leaves out "2/8 Thé" at -2, while the kept row at -47 is
    // still listed.
    QTest::newRow("phone and window by option")
        << QStringList{"--past", "1", "--ahead", "4", "--no-phone"}
        << QByteArray("Afficher Telephone :@: True\nAfficher Compagnie :@: False\n")
        << QStringLiteral("10/02/2027 : Événements du 09/02/2027 au 14/02/2027.")
        << QStringList{kept, cafe,
                       QStringLiteral("|4|") +
                           nombreDe({"14/02/1990", "Anne", "Dupont", "<a@x.fr>"}) +
                           ageAtteint(u"🎂", 37)};
    // A negative Tolerance Inf counts days back from today: -1 gives 09/02, while the default
    // line's 1 gives 06/02, the day after the last search.
    QTest::newRow("a window of days back")
        << QStringList{} << QByteArray("Tolerance Inf :@: -1\n")
        << QStringLiteral("10/02/2027 : Événements du 09/02/2027 au 20/02/2027.")
        << QStringList{kept, cafe, anne};
    // --since replaces the last search date: the window starts on the 8th, the day after
    // 2027-02-07.
    QTest::newRow("--since") << QStringList{"--since", "2027-02-07"} << QByteArray()
                             << QStringLiteral(
                                    "10/02/2027 : Événements du 08/02/2027 au 20/02/2027.")
                             << QStringList{kept, the, cafe, anne};
    // Under dmy the file's "2/8" and "2/12" lines fall in August and December, so only the kept
    // Café row remains.
    QTest::newRow("--order and --encoding")
        << QStringList{"--order", "dmy", "--encoding", "UTF8"} << QByteArray() << depuis
        << QStringList{kept, cafe, anne};
    const QString elise =
        QStringLiteral("|5|") + nombreDe({"15/02/2001", "Élise", "Roy"}) + ageAtteint(u"🎂", 26);
    const QString fanny =
        QStringLiteral("|6|") + nombreDe({"16/02/2001", "Fanny", "Nc"}) + ageAtteint(u"🎂", 26);
    const QStringList groupes{"--contacts", "HOME/Groupes"};
    // Anne's UID in the settings' exclusion list removes her row.
    QTest::newRow("left out in the settings")
        << QStringList{} << QByteArray("Personnes Exclues :@: uid-a\n") << depuis
        << QStringList{kept, the, cafe};
    QTest::newRow("--include-excluded")
        << QStringList{"--include-excluded"} << QByteArray("Personnes Exclues :@: uid-a\n")
        << depuis << QStringList{kept, the, cafe, anne};
    // A name matches regardless of case, given name first, and so does a UID. A value that matches
    // nothing, such as "x", changes nothing.
    QTest::newRow("--exclude a name") << QStringList{"--exclude", "anne DUPONT"} << QByteArray()
                                      << depuis << QStringList{kept, the, cafe};
    QTest::newRow("--exclude a UID, twice")
        << QStringList{"--exclude", "x", "--exclude", "UID-A"} << QByteArray() << depuis
        << QStringList{kept, the, cafe};
    // Fanny's own exclusion property removes her, while Élise, from the same file, is listed.
    QTest::newRow("left out by the card")
        << groupes << QByteArray() << depuis << QStringList{kept, the, cafe, elise};
    QTest::newRow("--include-excluded, the card's wish")
        << groupes + QStringList{"--include-excluded"} << QByteArray() << depuis
        << QStringList{kept, the, cafe, elise, fanny};
    // Only contacts in the chosen group are listed. Anne has no category, and the Groupes file is
    // not among the settings' locations.
    QTest::newRow("a group of the settings")
        << QStringList{} << QByteArray("Groupes Choisis :@: Travail\n") << depuis
        << QStringList{kept, the, cafe};
    // Fanny has no category, so the group leaves her out even with --include-excluded. The escaped
    // comma makes "amis, proches" one group name, matched regardless of case.
    QTest::newRow("--group with an escaped comma")
        << groupes + QStringList{"--include-excluded", "--group", "amis, proches"} << QByteArray()
        << depuis << QStringList{kept, the, cafe, elise};
    // The two --group values replace the settings' Famille. Élise matches TRAVAIL regardless of
    // case.
    QTest::newRow("--group replaces the settings'")
        << groupes + QStringList{"--group", "famille", "--group", "TRAVAIL"}
        << QByteArray("Groupes Choisis :@: Famille\n") << depuis
        << QStringList{kept, the, cafe, elise};
    // Without settings, the default window is used and there are no sources and no kept events, so
    // no row is listed.
    QTest::newRow("--no-prefs") << QStringList{"--no-prefs"} << QByteArray()
                                << QStringLiteral(
                                       "10/02/2027 : Événements du 03/02/2027 au 17/02/2027.")
                                << QStringList{};
}

void TstCli::reglagesUtilisateur()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, lignesEnPlus);
    QFETCH(QString, label);
    QFETCH(QStringList, lignes);
    const auto home = homeAvecReglages(lignesEnPlus);
    // replaceInStrings works on the fetched copy, so the shared data row is never changed.
    options.replaceInStrings(QStringLiteral("HOME/"), home->home() + u'/');
    // The snapshot is taken after the home is fully written and before the run, so any change the
    // run makes shows up in the final comparison.
    const auto avant = instantane(home->home());

    const Issue r = lancer(QStringList{"--today", "2027-02-10", "--format", "rows"} + options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie.section(u'\n', 0, 0), label);
    QCOMPARE(lignesDe(r), lignes);
    // Nothing written, created or moved: no last-search date, no save.
    QCOMPARE(instantane(home->home()), avant);
}

void TstCli::fichierDesReglagesIntrouvable_data()
{
    QTest::addColumn<QByteArray>("ligne");
    // The settings' colon paths resolve this way: ":Documents:parti.txt" becomes
    // HOME/Documents/parti.txt, while a path starting with a volume name is reported as it was
    // written.
    QTest::addColumn<QString>("nomme"); // HOME/ stands for the private home
    QTest::newRow("file gone") << QByteArray("Fichier Texte :@: :Documents:parti.txt\n")
                               << QStringLiteral("HOME/Documents/parti.txt");
    QTest::newRow("volume gone") << QByteArray("Fichier Texte :@: Absent:Notes:dates.txt\n")
                                 << QStringLiteral("Absent:Notes:dates.txt");
}

void TstCli::fichierDesReglagesIntrouvable()
{
    QFETCH(QByteArray, ligne);
    QFETCH(QString, nomme);
    const auto home = homeAvecReglages(ligne);
    nomme.replace(QStringLiteral("HOME/"), home->home() + u'/');
    const Issue r = lancer({"--today", "2027-02-10"});
    // A missing event file named by the settings is a fatal input error, just like a missing
    // --events file.
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    QVERIFY2(r.erreurs.contains(nomme), qPrintable(r.erreurs));
    // Without the text file the rest is listed.
    home->ecrire(
        QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
        ligne + "Chercher Ds FichierTexte :@: False\n");
    QCOMPARE(lancer({"--today", "2027-02-10"}).statut, 0);
}

void TstCli::carnetParDefaut()
{
    // No preferences file: the first launch's settings, the address book at
    // its default locations.
    TestSupport::TempHome home;
    // The card is placed in the default location. Without a settings file, the run must find it
    // there.
    home.ecrire(".contacts/a.vcf", Carte("uid-a", "Dupont;Anne", "BDAY:1990-02-14\r\n"));
    const QString anne = nombreDe({"14/02/1990", "Anne", "Dupont"}) + ageAtteint(u"🎂", 37);
    const Issue r = lancer({"--today", "2027-02-10", "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), QStringList{anne});
    // --no-prefs also skips the default address book locations, so no row is listed.
    QCOMPARE(textesDe(lancer({"--today", "2027-02-10", "--format", "rows", "--no-prefs"})),
             QStringList{});
    // Reading the defaults must not create the settings folder under the data home.
    QVERIFY(!QFileInfo::exists(home.dataHome() + u'/' + Fncts::NomDossierPref.toString()));
}

void TstCli::bornesDesOptions()
{
    // The sliders' ends: 188 days back and 189 ahead.
    const Issue r =
        lancer({"--today", "2026-12-12", "--past", "188", "--ahead", "189", "--no-prefs"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(r.sortie.section(u'\n', 0, 0),
             QStringLiteral("12/12/2026 : Événements du 07/06/2026 au 19/06/2027."));
}

void TstCli::exportsReels_data()
{
    // The folder comes from a build-time macro, so these rows read sample files that are not
    // written by the test.
    const QString vcards = QStringLiteral(QUORISEL_VCARDS);
    QTest::addColumn<QString>("contacts");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("lines ending in CR CR LF")
        << vcards + "/telephone_21_crcrlf.vcf"
        << QStringList{"--today", "2026-07-10", "--past", "0", "--ahead", "180"}
        << QStringList{"|4|" +
                           nombreDe({"14/07/1985", "Amélie", "Léger", "<amelie@example.fr>",
                                     "+33 6 98 76 54 32"}) +
                           ageAtteint(u"🎂", 41),
                       "|173|" + nombreDe({"30/12/1992", "Bastien", "Roux", "01 44 55 66 77"}) +
                           ageAtteint(u"🎂", 34)};
    // An empty address before the real one, and a card with an empty one only.
    QTest::newRow("empty e-mail and telephone first")
        << vcards + "/messagerie_email_vide.vcf"
        << QStringList{"--today", "2027-03-01", "--past", "188", "--ahead", "10"}
        << QStringList{"|-119|" + nombreDe({"02/11/1990", "Chidi", "Okafor"}) +
                           ageAtteint(u"🎂", 36),
                       "|7|" +
                           nombreDe({"08/03/1979", "Linh", "Nguyen", "<linh.nguyen@example.net>",
                                     "+33 7 12 34 56 78"}) +
                           ageAtteint(u"🎂", 48)};
    QTest::newRow(".vcard files in a folder")
        << vcards + "/sync/perso" << QStringList{"--today", "2027-05-01", "--ahead", "10"}
        << QStringList{"|4|" + nombreDe({"05/05/1993", "Eva", "Ernst"}) + ageAtteint(u"🎂", 34)};
    // One year old: "1 an", not "1 ans".
    QTest::newRow("one year") << QStringLiteral("UN") << QStringList{"--today", "2027-02-10"}
                              << QStringList{"|2|" + nombreDe({"12/02/2026", "Bébé", "Petit", "🎂",
                                                               "1", "an"})};
}

void TstCli::exportsReels()
{
    QFETCH(QString, contacts);
    QFETCH(QStringList, options);
    QFETCH(QStringList, lignes);
    if (contacts == u"UN")
        contacts = fichier("un-an.vcf", Carte("uid-1", "Petit;Bébé", "BDAY:2026-02-12\r\n"));
    const Issue r =
        lancer(QStringList{"--no-prefs", "--contacts", contacts, "--format", "rows"} + options);
    QCOMPARE(r.erreurs, QString());
    QCOMPARE(r.statut, 0);
    QCOMPARE(lignesDe(r), lignes);
}

void TstCli::nouvelAn()
{
    // Seven days back on 2 January: dates without a year are looked for in
    // last year's December too, as dated ones are.
    const QString f = fichier("nouvel-an.txt", "30/12 Réveillon\n31/12/1999 An 2000\n5/1 Rois\n");
    const QString c = fichier("nouvel-an.vcf", Carte("uid-r", "Noël;Rose", "BDAY:--1230\r\n"));
    // Seven days back from 2 January 2027 reaches 26 December 2026, and --ahead 0 leaves out "5/1
    // Rois".
    const Issue r = lancer({"--today", "2027-01-02", "--past", "7", "--ahead", "0", "--events", f,
                            "--contacts", c, "--format", "rows"});
    QCOMPARE(r.statut, 0);
    // The file row and the contact row share delay -3, and the file row comes first. The 1999
    // event is 27 years old in 2026.
    QCOMPARE(lignesDe(r),
             (QStringList{"|-3|30/12 Réveillon", "|-3|" + nombreDe({"30/12", "Rose", "Noël", "🎂"}),
                          "|-2|31/12/1999 An 2000" + ageAtteint(u"🎉", 27)}));
}

void TstCli::jourSauteParLeFuseau()
{
    // Samoa went from 29 to 31 December 2011: the day that never was still
    // gets its date and its calendar delay, between its neighbours.
    const QString f = fichier("apia.txt", "29/12 Avant\n30/12 Sans jour\n31/12 Après\n");
    // Delays count calendar days in Pacific/Apia: 29, 30 and 31 December 2011 give -3, -2 and -1,
    // each dated at noon.
    const Issue r = lancer(
        {"--today", "2012-01-01", "--past", "5", "--ahead", "0", "--events", f, "--format", "rows"},
        QStringLiteral("Pacific/Apia"));
    QCOMPARE(r.statut, 0);
    QStringList cellules;
    for (const QString& l : r.sortie.split(u'\n', Qt::SkipEmptyParts).mid(1))
        cellules.append(l.section(u'\t', 1, 3));
    QCOMPARE(cellules, (QStringList{"-3\t29/12 Avant\t2011-12-29 12:00:00",
                                    "-2\t30/12 Sans jour\t2011-12-30 12:00:00",
                                    "-1\t31/12 Après\t2011-12-31 12:00:00"}));
}

void TstCli::fichiersSansFin_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("/dev/urandom") << QStringLiteral("/dev/urandom");
    QTest::newRow("FIFO without a writer") << QStringLiteral("FIFO");
}

void TstCli::fichiersSansFin()
{
    // Read, these would never end or never start: refused at once.
    QFETCH(QString, chemin);
    if (chemin == u"FIFO") {
        chemin = m_dir.filePath("tube.txt");
        // A leftover node of that name from an earlier row or run would make mkfifo fail, so it is
        // removed first.
        QFile::remove(chemin);
        // Nobody opens the FIFO for writing. Reading it would block, and lancer's 30-second limit
        // would then abort the test program.
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    }
    const Issue r = lancer({"--no-prefs", "--events", chemin});
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    // The message is in French because lancer's default LANG is fr_FR.
    QVERIFY2(r.erreurs.contains(chemin) && r.erreurs.contains(u"Ce n’est pas un fichier ordinaire"),
             qPrintable(r.erreurs));
}

void TstCli::carnetDesReglagesIntrouvable()
{
    // As with --contacts, a location of the settings that gives nothing is
    // named on stderr, and the others are read.
    const auto home = homeAvecReglages("Carnet Adresses :@: :Carnet:\t:Parti:\tAbsent:Cartes:\n");
    const Issue r = lancer({"--today", "2027-02-10", "--format", "rows"});
    QCOMPARE(r.statut, 0);
    // ":Parti:" is reported by its resolved path under the home, followed by the system's reason.
    QVERIFY2(r.erreurs.contains(home->home() + QStringLiteral("/Parti")) &&
                 r.erreurs.contains(u"Aucun fichier ou dossier de ce nom"),
             qPrintable(r.erreurs));
    QVERIFY2(r.erreurs.contains(u"“Absent:Cartes:” : Son volume ou son dossier a disparu"),
             qPrintable(r.erreurs));
    // The location that was found is not mentioned on stderr.
    QVERIFY(!r.erreurs.contains(home->home() + QStringLiteral("/Carnet")));
    // Anne, at delay 4, is the last row after the file and kept rows.
    QVERIFY(lignesDe(r).last().contains(u"Anne"));
    // --contacts replaces them: no word of the settings' locations.
    const Issue option = lancer({"--today", "2027-02-10", "--contacts", home->home() + "/Autre"});
    QCOMPARE(option.erreurs, QString());
}

void TstCli::fichierDesReglagesIllisible_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("raison");
    // A regular file whose reading fails, for any user: our words for the
    // system's reason, in each language, whatever the machine's translations.
    QTest::newRow("read error") << u"mem"_qs << u"fr_FR.UTF-8"_qs << u"Erreur d’entrée/sortie"_qs;
    QTest::newRow("read error, English")
        << u"mem"_qs << u"en_US.UTF-8"_qs << u"Input/output error"_qs;
    QTest::newRow("read error, Dutch")
        << u"mem"_qs << u"nl_NL.UTF-8"_qs << u"Invoer-/uitvoerfout"_qs;
    QTest::newRow("read error, C") << u"mem"_qs << u"C.UTF-8"_qs << u"Erreur d’entrée/sortie"_qs;
    QTest::newRow("read error, LANG unset")
        << u"mem"_qs << QString() << u"Erreur d’entrée/sortie"_qs;
    QTest::newRow("folder") << u"folder"_qs << u"en_US.UTF-8"_qs << u"It is a folder"_qs;
    QTest::newRow("FIFO") << u"fifo"_qs << u"fr_FR.UTF-8"_qs
                          << u"Ce n’est pas un fichier ordinaire"_qs;
    // The link is followed: the target is a character device, so it is refused as not a regular
    // file.
    QTest::newRow("link to /dev/zero")
        << u"zero"_qs << u"nl_NL.UTF-8"_qs << u"Geen gewoon bestand"_qs;
    // Refused before a byte is read, and a file whose size says nothing.
    QTest::newRow("link to 2 GB") << u"2 GB"_qs << u"en_US.UTF-8"_qs
                                  << u"Over 8 MB: too large for a settings file"_qs;
    QTest::newRow("a file without end")
        << u"pagemap"_qs << u"fr_FR.UTF-8"_qs
        << u"Plus de 8 Mo : trop grand pour un fichier de réglages"_qs;
    // One MiB of NUL bytes is rejected as not being a settings file at all.
    QTest::newRow("zero bytes") << u"zeros"_qs << u"nl_NL.UTF-8"_qs
                                << u"Geen instellingenbestand"_qs;
}

void TstCli::fichierDesReglagesIllisible()
{
    // A preferences file that cannot be read: the file and the reason on
    // stderr, and the run goes on with the defaults.
    QFETCH(QString, genre);
    QFETCH(QString, langue);
    QFETCH(QString, raison);
    TestSupport::TempHome home;
    // The path where the program looks for its settings in this home. Each row puts a link, a
    // folder, a FIFO or a file there.
    const QString prefs = home.dataHome() + u'/' + Fncts::NomDossierPref.toString() + u'/' +
                          Fncts::NomFichierPrefs.toString();
    QVERIFY(QDir().mkpath(QFileInfo(prefs).absolutePath()));
    // QFile::link makes a symbolic link, so the program opens the target through the settings
    // file's name.
    if (genre == u"mem") QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), prefs));
    if (genre == u"zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), prefs));
    if (genre == u"pagemap") QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), prefs));
    if (genre == u"folder") QVERIFY(QDir().mkdir(prefs));
    if (genre == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(prefs).constData(), 0600), 0);
    if (genre == u"2 GB") {
        // resize to 2 << 30 bytes (2 147 483 648) only sets the size, so the file is sparse.
        QFile grand(home.home() + u"/grand"_qs); // sparse: it takes no room
        QVERIFY(grand.open(QIODevice::WriteOnly) && grand.resize(qint64(2) << 30));
        QVERIFY(QFile::link(grand.fileName(), prefs));
    }
    if (genre == u"zeros")
        home.ecrire(prefs.mid(home.home().size() + 1), QByteArray(1 << 20, '\0'));
    const QStringList options{"--today", "2027-02-10", "--format", "rows"};
    const Issue r = lancer(options, QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, 0);
    const QString avertissement =
        langue.startsWith(u"en") ? u"cannot read the settings \"%1\": %2; the defaults are used"_qs
        : langue.startsWith(u"nl")
            ? u"kan de instellingen \"%1\" niet lezen: %2; de standaardinstellingen worden gebruikt"_qs
            : u"impossible de lire les réglages “%1” : %2 ; ceux par défaut servent"_qs;
    // The whole of stderr is exactly one warning line. The run goes on and still exits with 0.
    QCOMPARE(r.erreurs, u"quorisel-list: "_qs + avertissement.arg(prefs, raison) + u'\n');
    // The output without settings, run once for each language.
    if (!m_sansReglages.contains(langue))
        m_sansReglages.insert(langue, lancer(options + QStringList{"--no-prefs"},
                                             QStringLiteral("Europe/Paris"), langue)
                                          .sortie);
    // The same options with --no-prefs must give the same stdout, which shows the defaults were
    // used. The expected output is run once per language and reused across rows.
    QCOMPARE(r.sortie, m_sansReglages.value(langue));
}

void TstCli::encodageHorsDeLaTable()
{
    // "Encodage Source" past the table's end would read the events in its
    // last encoding: UTF-8 instead, and a warning naming the value.
    const auto home = homeAvecReglages("Encodage Source :@: 99999\n");
    // The event file is replaced with UTF-8 bytes, so the row only reads "Café" if the program
    // falls back to UTF-8.
    home->ecrire("Documents/dates.txt", "2/12 Caf\xC3\xA9\n");
    const Issue r = lancer({"--today", "2027-02-10", "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QVERIFY2(
        r.erreurs.contains(
            u"aucun encodage “99999” pour “Encodage Source” dans les réglages : UTF8 est utilisé"_qs),
        qPrintable(r.erreurs));
    QVERIFY2(r.sortie.contains(u"2/12 Café"_qs), qPrintable(r.sortie));
}

void TstCli::autresDatesEtJourBissextile()
{
    // The settings show a contact's other dates, as the window does; the
    // leap-day setting and its option move 29 February.
    const auto home =
        homeAvecReglages("Afficher Autres Dates :@: False\nJour Bissextile :@: mar1\n");
    // Paul was born on 29 February 1988. 2027 has no 29 February, and his wedding anniversary
    // falls on 14 February.
    home->ecrire("Carnet/b.vcf",
                 Carte("uid-b", "Martin;Paul", "BDAY:1988-02-29\r\nANNIVERSARY:2015-02-14\r\n"));
    const auto lignes = [&](const QStringList& options) {
        // The window is 28 February to 1 March 2027, so the leap-day birthday falls inside it with
        // either leap-day choice.
        return lignesDe(lancer(QStringList{"--today", "2027-03-01", "--past", "1", "--ahead", "0",
                                           "--format", "rows"} +
                               options));
    };
    QCOMPARE(lignes({}).filter(u"Paul").size(), 1); // the birthday on 1 March, no anniversary
    QVERIFY(lignes({}).filter(u"Paul").first().contains(u"|0|"));
    // The option overrides the setting: with feb28, the birthday moves to 28 February, delay -1.
    QCOMPARE(lignes({"--leap-day", "feb28"}).filter(u"Paul").first().contains(u"|-1|"), true);
    // This file holds no "Afficher Autres Dates" line, so other dates are shown by default and
    // Paul's 14 February anniversary appears with 💍.
    home->ecrire(".local/share/fr.Sarnik.Quorisel Datas/Quorisel Prefs.txt",
                 "Carnet Adresses :@: :Carnet:\nChercher Ds AddressBook :@: True\n");
    const QStringList tous = lignesDe(
        lancer({"--today", "2027-02-14", "--past", "0", "--ahead", "0", "--format", "rows"}));
    QVERIFY2(tous.filter(u"💍").size() == 1, qPrintable(tous.join(u'\n')));
    // The same window without the other dates: the anniversary goes, the
    // birthday of that day stays.
    home->ecrire(".local/share/fr.Sarnik.Quorisel Datas/Quorisel Prefs.txt",
                 "Carnet Adresses :@: :Carnet:\nChercher Ds AddressBook :@: True\n"
                 "Afficher Autres Dates :@: False\n");
    const QStringList sans = lignesDe(
        lancer({"--today", "2027-02-14", "--past", "0", "--ahead", "0", "--format", "rows"}));
    // Anne, born on 14 February, is still listed, while the anniversary disappears.
    QVERIFY2(sans.filter(u"💍").isEmpty() && sans.filter(u"Anne").size() == 1,
             qPrintable(sans.join(u'\n')));
    // The bad value is checked before any search, and status 2 is returned.
    const Issue faux = lancer({"--leap-day", "mars"});
    QCOMPARE(faux.statut, 2);
    QVERIFY(faux.erreurs.startsWith(
        u"quorisel-list: --leap-day : une valeur parmi feb28, mar1 est attendue : mars\n"_qs));
}

void TstCli::gardeAvecSonOccurrence()
{
    // A row kept a year ago stands for the line of the same text: listed
    // once, kept, with the line's coming occurrence, as in the window.
    TestSupport::TempHome home;
    // The bytes "\xC3\xB4" are UTF-8, and the same bytes appear in the kept list below, so both
    // name the same text.
    home.ecrire("Documents/ct.txt", "20/11 Contr\xC3\xB4le technique\n25/11 Autre\n");
    home.ecrire(
        QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
        "Fichier Texte :@: :Documents:ct.txt\n"
        "Chercher Ds FichierTexte :@: True\n"
        "Chercher Ds AddressBook :@: False\n"
        "Tolerance Inf :@: -30\n"
        "Tolerance Sup :@: 60\n"
        "Evenements Importants :@: 20/11 Contr\xC3\xB4le technique\n"
        "Dates Evenmts Importants :@: 2025-11-20 12:00:00\n"
        "IDpers Evenmts Importants :@: #\n");
    // The kept event is dated a year back, far outside the -30 days window. The line's next
    // occurrence, on 20 November 2026, is 7 days after the 13th, and is listed once with the kept
    // mark.
    const Issue r = lancer({"--today", "2026-11-13", "--format", "rows"});
    QCOMPARE(r.statut, 0);
    QCOMPARE(lignesDe(r), QStringList({u"✓|7|20/11 Contrôle technique"_qs, u"|12|25/11 Autre"_qs}));
}

void TstCli::fichierNonUtf8_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("code"); // of the translation read
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << QString(u"fr"_qs);
    QTest::newRow("English") << QStringLiteral("en_GB.UTF-8") << QString(u"en"_qs);
    QTest::newRow("Dutch") << QStringLiteral("nl_NL.UTF-8") << QString(u"nl"_qs);
}

void TstCli::fichierNonUtf8()
{
    // Latin-1 read as UTF-8: the letters stay, and stderr says once, in the
    // user's language, which file holds them and how to give its encoding.
    QFETCH(QString, langue);
    QFETCH(QString, code);
    // Bytes of a single-byte encoding in a file read as UTF-8. The expected texts show the
    // accented letters kept.
    const QString f = fichier("latin1.txt", "10/2 R\xE9union chez Fran\xE7ois\n11/2 Caf\xE9\n");
    const Issue r =
        lancer({"--no-prefs", "--today", "2027-02-10", "--events", f, "--format", "rows"},
               QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), QStringList({u"10/2 Réunion chez François"_qs, u"11/2 Café"_qs}));
    // The expected message uses the same translation functions with the language code, so it
    // changes with the translations.
    const QString message = Fncts::avecValeurs(Localisation::Txt_FichierNonUtf8(code), {f}) + u' ' +
                            Localisation::Txt_EncodageParOption(code);
    QCOMPARE(r.erreurs, u"quorisel-list: "_qs + message + u'\n');
    // A non-French row whose text equals the French one would mean the translation was not loaded.
    if (code != u"fr") QVERIFY(message != Localisation::Txt_FichierNonUtf8(u"fr"_qs));
    const Issue utf8 = lancer({"--no-prefs", "--today", "2027-02-10", "--events",
                               fichier("utf8.txt", "10/2 R\xC3\xA9union\n"), "--format", "rows"});
    // A valid UTF-8 file gives no warning at all.
    QCOMPARE(utf8.erreurs, QString());
}

void TstCli::fichierBinaire()
{
    // A file of zeros: refused at once as an unreadable one, naming it.
    const QString f = fichier("zeros.txt", QByteArray(1 << 20, '\0'));
    const Issue r =
        lancer({"--no-prefs", "--today", "2027-02-10", "--events", f, "--format", "rows"});
    QCOMPARE(r.statut, 2);
    QCOMPARE(r.sortie, QString());
    // The message names the file and the encoding used to read it, UTF8 by default.
    QVERIFY2(
        r.erreurs.contains(Fncts::avecValeurs(Localisation::Txt_FichierBinaire(), {f, "UTF8"})),
        qPrintable(r.erreurs));
}

void TstCli::fetesDesPrenoms_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QStringList>("textes");
    // The date in the language's short form, as a birthday's.
    const auto jean = [](const char* date) { return nombreDe({date, "Jean", "Dupont", "💐", ""}); };
    const QString abel = nombreDe({"02-01", "Ábel", "Kiss", "💐", ""});
    QTest::newRow("French table, French")
        << "fr"
        << "fr_FR.UTF-8" << QStringList{jean("31/01") + u"Bonne fête\u202f!"_qs};
    QTest::newRow("French table, English")
        << "fr"
        << "en_US.UTF-8" << QStringList{jean("1/31") + u"Happy name day!"_qs};
    QTest::newRow("Hungarian table, Dutch")
        << "hu"
        << "nl_NL.UTF-8" << QStringList{abel + u"Fijne naamdag!"_qs};
    // With "none", no name-day table is read and nothing is listed.
    QTest::newRow("none") << "none"
                          << "fr_FR.UTF-8" << QStringList{};
}

// The contacts' name days from the system's installed tables (the calendar
// package, which the build installs), the wish in the user's language.
void TstCli::fetesDesPrenoms()
{
    QFETCH(QString, table);
    QFETCH(QString, langue);
    QFETCH(QStringList, textes);
    const QString dossier = m_dir.filePath("fetes");
    // Empty extra lines: the cards have only a name and a UID.
    fichier("fetes/jean.vcf", Carte("uid-j", "Dupont;Jean", ""));
    fichier("fetes/abel.vcf", Carte("uid-a", "Kiss;Ábel", ""));
    // The window runs from 1 January to 1 February 2027.
    const Issue r = lancer({"--no-prefs", "--today", "2027-01-01", "--past", "0", "--ahead", "31",
                            "--contacts", dossier, "--name-days", table, "--format", "rows"},
                           QStringLiteral("Europe/Paris"), langue);
    QCOMPARE(r.statut, 0);
    QCOMPARE(textesDe(r), textes);
}

void TstCli::calendrierCommeFichier_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QString>("erreur"); // a line on stderr, FICHIER for the file
    QTest::newRow("yearly and single events")
        << QByteArray(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
               "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:19800210\r\nRRULE:FREQ=YEARLY\r\n"
               "SUMMARY:Paul\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270211T183000\r\nSUMMARY:Concert\r\nEND:"
               "VEVENT\r\n"
               "END:VCALENDAR\r\n")
        << 0
        << QStringList{u"10/02/1980 Paul"_qs + ageAtteint(u"🎉", 47), u"11/02/2027 18:30 Concert"_qs}
        << QString();
    QTest::newRow("not a calendar")
        << QByteArray("10/2 Paul\n") << 2 << QStringList{}
        << u"quorisel-list: impossible de lire le fichier des événements “FICHIER” : "
           "Ce n’est pas un calendrier iCalendar lisible"_qs;
}

// A calendar file given as the event file; one that holds no calendar is
// told as an unreadable one, naming it.
void TstCli::calendrierCommeFichier()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, statut);
    QFETCH(QStringList, textes);
    QFETCH(QString, erreur);
    const QString f = fichier("calendrier.ics", octets);
    const Issue r = lancer({"--no-prefs", "--today", "2027-02-10", "--past", "0", "--ahead", "3",
                            "--events", f, "--format", "rows"});
    QCOMPARE(r.statut, statut);
    QCOMPARE(textesDe(r), textes);
    // FICHIER in the expected line becomes the real path before one stderr line is compared with
    // it.
    if (!erreur.isEmpty())
        QVERIFY2(r.erreurs.split(u'\n').contains(erreur.replace(u"FICHIER"_qs, f)),
                 qPrintable(r.erreurs));
}

// Builds a main that creates a QCoreApplication without a GUI, which lancer needs for
// applicationDirPath.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
