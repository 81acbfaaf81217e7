// From the settings to a run: the window's controls and record, and the
// settings as quorisel-list loads them, give the same inputs and rows.
#include "common/encodings/table_encodages.h"
#include "common/files/chemins.h"
#include "common/fncts_text.h"
#include "common/horloge.h"
#include "l10n/localisation.h"
#include "prefs/settings/reglages_utilisateur.h"
#include "run/recherche.h"
#include "tests/prefs/settings/prefs_test_support.h"
#include "tests/support/lignes_liste.h"
#include "tests/support/test_support.h"

#include "l10n/localisation.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace
{

// A fixed now, 14 February 2027 at 9:30, for the tests that install it through FixedClock.
const QDateTime maintenant(QDate(2027, 2, 14), QTime(9, 30));

// The default locale for a test's time, as it was before after it.
struct LocaleFixee {
    // avant is default-constructed before this body runs, so it holds the previous default locale,
    // which the destructor restores.
    explicit LocaleFixee(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleFixee() { QLocale::setDefault(avant); }
    const QLocale avant;
};

QStringList lignesDe(const ListeEvenements& l)
{
    // Each row's cells are joined with '|', so whole lists compare as strings.
    return OutilsMoteur::lignesListe(l, u'|');
}

// A run on the run component as quorisel-list makes it, the event loop turning
// until it ends; its list filled on the worker unless its inputs failed.
// The run of `p`; `avis` gets what it asks its owner to tell of the event file.
std::shared_ptr<RunRecherche> executer(const ParametresRecherche& p,
                                       QList<AvisLecture>* avis = nullptr)
{
    Recherche recherche;
    std::shared_ptr<RunRecherche> run;
    // The lambda holds run by reference. This is valid because this function waits until run is
    // set.
    QObject::connect(&recherche, &Recherche::fini,
                     [&run](const IssueRecherche& i) { run = i.run; });
    // avis is captured as a pointer; when it is null, the notices are dropped.
    QObject::connect(&recherche, &Recherche::fichierIllisible, [avis](const AvisLecture& a) {
        if (avis) avis->append(a);
    });
    // With Abandonner, an unreadable event file ends the run instead of the run going on without
    // it.
    recherche.lancer(p, Fncts::maintenant(), Recherche::SiFichierIllisible::Abandonner);
    // qWaitFor turns the event loop while waiting, which delivers fini. After 20 seconds the
    // program aborts.
    if (!QTest::qWaitFor([&run] { return run != nullptr; }, 20000)) qFatal("the run did not end");
    return run;
}

} // namespace

class TstParametresRecherche : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sources_data();
    void sources();
    void carnet_data();
    void carnet();
    void memesLignesQueLesPrefsLues();
    void autresDatesDesReglages_data();
    void autresDatesDesReglages();
    void fichierIllisibleSansRun();
    void fichierNonUtf8_data();
    void fichierNonUtf8();
    void fichierBinaire();
    void calendrier_data();
    void calendrier();
    void calendrierIllisibleSansLeFichier();
    void fetesDesReglages_data();
    void fetesDesReglages();
};

void TstParametresRecherche::sources_data()
{
    QTest::addColumn<bool>("caseFichier");
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("fichier"); // as resolved; "" when its folders are gone
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("perdu");
    // Rows cover four cases. A ticked box with a resolved file gives that file. An unticked box
    // gives no file. No saved path gives none. A path whose folders are gone keeps the saved path
    // and is flagged lost.
    QTest::newRow("file read") << true << ":tmp:e.txt"
                               << "/tmp/e.txt"
                               << "/tmp/e.txt" << false;
    QTest::newRow("box off") << false << ":tmp:e.txt"
                             << "/tmp/e.txt"
                             << "" << false;
    QTest::newRow("no path") << true << ""
                             << ""
                             << "" << false;
    // The saved path stays in p.fichier, so the lost file can still be named.
    QTest::newRow("folder gone") << true << ":x:e.txt"
                                 << ""
                                 << ":x:e.txt" << true;
}

void TstParametresRecherche::sources()
{
    QFETCH(bool, caseFichier);
    QFETCH(QString, chemin);
    QFETCH(QString, fichier);
    EtatFenetre etat;
    etat.checkBoxDsFichText = caseFichier;
    etat.checkBoxDsAdrBook = false;
    // The slider and popup values reach the parameters unchanged, as checked below.
    etat.sliderTolerInf = ParametresFenetre::PositionDernierLancement;
    etat.sliderTolerSup = 30;
    etat.popupFDate = 2;
    Reglages r;
    r.fichTxtPath = chemin;
    r.fichText = fichier;
    r.derniereDate = maintenant.addDays(-3);
    r.afficherCompagnie = true;
    // No kept events are passed.
    const ParametresRecherche p = parametresDesReglages(etat, r, {});
    QTEST(p.fichier, "attendu");
    QTEST(p.fichierPerdu, "perdu");
    QCOMPARE(p.fenetre.tolerInf, ParametresFenetre::PositionDernierLancement);
    QCOMPARE(p.fenetre.tolerSup, 30);
    QCOMPARE(p.fenetre.derniereDate, r.derniereDate);
    QCOMPARE(p.ordreDates, 2);
    // No encoding was set, so the default is used, shown as UTF8.
    QCOMPARE(p.encodage.nomAffiche(), QStringLiteral("UTF8"));
    QVERIFY(!p.carnet);
    QVERIFY(p.emplacements.isEmpty());
    QVERIFY(p.afficherCompagnie);
    // A lost file stops the inputs with FichierPerdu before anything is read.
    if (p.fichierPerdu) {
        EntreesRecherche e;
        QCOMPARE(entreesDesParametres(p, maintenant, e), EchecEntrees::FichierPerdu);
    }
}

void TstParametresRecherche::carnet_data()
{
    using S = ParametresRecherche::Systeme;
    QTest::addColumn<QStringList>("reglage"); // "Carnet Adresses", HOME for the home
    QTest::addColumn<QStringList>("emplacements");
    QTest::addColumn<S>("systeme");
    // Each row gives the saved entries, the folders expected with the temporary home written as
    // HOME, and whether the system service is read.
    QTest::newRow("nothing set: defaults, the service if it runs")
        << QStringList() << QStringList{"HOME/.contacts"} << S::SiActif;
    QTest::newRow("the system address book alone")
        << QStringList{"system"} << QStringList() << S::Oui;
    QTest::newRow("with a folder")
        << QStringList{"HOME/.contacts", "system"} << QStringList{"HOME/.contacts"} << S::Oui;
    QTest::newRow("folders only: the service is not read")
        << QStringList{"HOME/.contacts"} << QStringList{"HOME/.contacts"} << S::Non;
    QTest::newRow("saved folders gone: nothing, not the defaults")
        << QStringList{"HOME/absent/carnet"} << QStringList() << S::Non;
}

void TstParametresRecherche::carnet()
{
    QFETCH(QStringList, reglage);
    QFETCH(QStringList, emplacements);
    TestSupport::TempHome home;
    // .contacts exists in the home, so a saved folder there survives, while HOME/absent/carnet
    // does not.
    QVERIFY(QDir().mkpath(home.home() + QStringLiteral("/.contacts")));
    EtatFenetre etat;
    etat.checkBoxDsAdrBook = true;
    Reglages r;
    // A "HOME" prefix is replaced by the temporary home, and mid(4) drops those four letters.
    // Other entries, such as "system", pass as they are.
    for (const QString& colon : reglage)
        r.carnetAdresses.append(colon.startsWith(u"HOME")
                                    ? Fncts::cheminAbsolu(home.home() + colon.mid(4), false)
                                    : colon);
    const ParametresRecherche p = parametresDesReglages(etat, r, {});
    QVERIFY(p.carnet);
    // The paths are mapped back to HOME so they compare with the rows.
    QCOMPARE(QStringList(p.emplacements).replaceInStrings(home.home(), QStringLiteral("HOME")),
             emplacements);
    QTEST(p.systeme, "systeme");
}

// The window runs from its controls and record; quorisel-list from the
// preferences file they were saved to. Same rows, kept event first.
void TstParametresRecherche::memesLignesQueLesPrefsLues()
{
    TestPrefs::PrefsHome home;
    TestSupport::FixedClock horloge(maintenant);
    const QString evenements = home.home() + QStringLiteral("/evenements.txt");
    {
        QFile f(evenements);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three dated lines, which together with the kept event make the four rows checked below.
        f.write("20/02/1990 Anniversaire de Léa\n1/3 Printemps\n14/02 Saint-Valentin\n");
    }
    EtatFenetre etat;
    etat.checkBoxDsAdrBook = false;
    etat.sliderTolerInf = -10;
    etat.sliderTolerSup = 20;
    etat.popupFDate = 1; // day/month/year
    Reglages r;
    // Both dates are set to now.
    r.dateDuJour = r.derniereDate = maintenant;
    r.fichText = evenements;
    r.fichTxtPath = Fncts::cheminAbsolu(evenements);
    // One kept event, with its text, its date and "#" as its person id.
    EvenementsImportants gardes;
    gardes.evnmtImp.append(QStringLiteral("Gardé"));
    gardes.evDatImp.append(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    gardes.evIDpersImp.append(QStringLiteral("#"));
    // Saving first lets chargerReglagesUtilisateur read the same settings back from the file.
    QVERIFY(r.prefsSauver(etat, gardes, home.contexte()));

    // One run takes the window's path, from its controls and record. The other takes the
    // quorisel-list path, from the saved file.
    const auto fenetre = executer(parametresDesReglages(etat, r, gardes));
    const auto liste = executer(parametresDesReglages(chargerReglagesUtilisateur({})));

    QCOMPARE(fenetre->echec, EchecEntrees::Aucun);
    QCOMPARE(liste->echec, EchecEntrees::Aucun);
    const QStringList lignes = lignesDe(fenetre->liste);
    QVERIFY2(lignes.size() == 4, qPrintable(lignes.join(u"\n")));
    // The kept event is row 0, before the file's rows.
    QVERIFY(fenetre->liste.estGarde(0));
    QCOMPARE(lignesDe(liste->liste), lignes);
    QCOMPARE(liste->label, fenetre->label);
}

void TstParametresRecherche::fichierIllisibleSansRun()
{
    TestSupport::FixedClock horloge(maintenant);
    TestSupport::DialogRecorder dialogues;
    ParametresRecherche p = parametresSansPrefs();
    // A path in a folder that does not exist cannot be opened.
    p.fichier = QStringLiteral("/nonexistent/evenements.txt");
    QList<AvisLecture> avis;
    const auto run = executer(p, &avis);
    QCOMPARE(run->echec, EchecEntrees::FichierIllisible);
    QCOMPARE(run->liste.rowCount(), 0);
    // The run tells its owner once, and nobody else: the read error, the file below.
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(avis.size(), 1);
    QCOMPARE(avis.first().message, Localisation::Txt_ErreurLectFich());
    // The explanation carries the file's path.
    QCOMPARE(avis.first().explication, p.fichier);
}

void TstParametresRecherche::autresDatesDesReglages_data()
{
    QTest::addColumn<bool>("autres");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

// The setting that shows a contact's other dates reaches the run, from the
// window's record and from the preferences file: the window holds the
// person's wedding anniversary and birthday.
void TstParametresRecherche::autresDatesDesReglages()
{
    QFETCH(bool, autres);
    TestPrefs::PrefsHome home;
    TestSupport::FixedClock horloge(maintenant);
    // A contact with a birthday on 20 February and a wedding anniversary on 16 February, 6 and 2
    // days after now.
    home.ecrire(QStringLiteral("carnet/lea.vcf"),
                "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Martin;Léa\r\nUID:lea\r\n"
                "BDAY:1990-02-20\r\nANNIVERSARY:2015-02-16\r\nEND:VCARD\r\n");
    EtatFenetre etat;
    etat.checkBoxDsFichText = false;
    etat.checkBoxDsAdrBook = true;
    etat.sliderTolerInf = -10;
    etat.sliderTolerSup = 20;
    Reglages r;
    r.dateDuJour = r.derniereDate = maintenant;
    r.carnetAdresses = {Fncts::cheminAbsolu(home.home() + QStringLiteral("/carnet"), false)};
    r.afficherAutresDates = autres;
    QVERIFY(r.prefsSauver(etat, {}, home.contexte()));

    // The same checks run on the window's parameters and on those loaded from the saved file.
    for (const ParametresRecherche& p : {parametresDesReglages(etat, r, {}),
                                         parametresDesReglages(chargerReglagesUtilisateur({}))}) {
        const auto run = executer(p);
        QCOMPARE(run->echec, EchecEntrees::Aucun);
        const QStringList lignes = lignesDe(run->liste);
        // There is always exactly one birthday row; the anniversary row appears only when other
        // dates are shown.
        QVERIFY2(lignes.filter(u"🎂").size() == 1, qPrintable(lignes.join(u'\n')));
        QCOMPARE(lignes.filter(u"💍").size(), autres ? 1 : 0);
        QCOMPARE(lignes.size(), autres ? 2 : 1);
    }
}

void TstParametresRecherche::fichierNonUtf8_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("encodage");
    QTest::addColumn<QString>("texte"); // of the row
    QTest::addColumn<bool>("nonUtf8");
    QTest::newRow("Latin-1 read as UTF-8")
        << QByteArray("16/2 R\xE9union chez Fran\xE7ois\n") << "UTF8"
        << "16/2 Réunion chez François" << true;
    QTest::newRow("UTF-8") << QByteArray("16/2 R\xC3\xA9union\n") << "UTF8"
                           << "16/2 Réunion" << false;
    // A line outside the window is not read: nothing to tell.
    QTest::newRow("Latin-1 outside the window")
        << QByteArray("16/2 R\xC3\xA9union\n16/8 Fran\xE7ois\n") << "UTF8"
        << "16/2 Réunion" << false;
    QTest::newRow("Latin-1 read as such") << QByteArray("16/2 R\xE9union\n") << "ISOLatin1"
                                          << "16/2 Réunion" << false;
}

// A line that is not UTF-8 keeps its letters (read as Windows-1252), and the
// run's outcome names the file for its owner to say so; the run itself says
// nothing.
void TstParametresRecherche::fichierNonUtf8()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, encodage);
    QFETCH(QString, texte);
    QFETCH(bool, nonUtf8);
    TestSupport::TempHome home;
    TestSupport::FixedClock horloge(maintenant);
    TestSupport::DialogRecorder dialogues;
    ParametresRecherche p = parametresSansPrefs();
    // ecrire returns the written file's path.
    p.fichier = home.ecrire(QStringLiteral("evenements.txt"), octets);
    const TableEncodages& table = tableEncodagesProgramme();
    // The encoding is looked up by its table name, UTF8 or ISOLatin1.
    p.encodage = table.at(table.indexDuNom(encodage));
    const auto run = executer(p);
    QCOMPARE(run->echec, EchecEntrees::Aucun);
    QCOMPARE(run->liste.rowCount(), 1);
    // 16 February is two days after 14 February, hence a delay of 2.
    QCOMPARE(run->liste.cellule(0, ListeEvenements::ColDelai), QStringLiteral("2"));
    QCOMPARE(run->liste.cellule(0, ListeEvenements::ColTexte), texte);
    // fichierNonUtf8 holds the file's path only when a line that was read was not UTF-8; otherwise
    // it is empty.
    QCOMPARE(run->fichierNonUtf8, nonUtf8 ? p.fichier : QString());
    // The run shows no dialog; telling the user is left to its owner.
    QVERIFY(dialogues.dialogues.isEmpty());
}

// A file of zeros is not text: refused before it is read, told as an
// unreadable one, naming it.
void TstParametresRecherche::fichierBinaire()
{
    TestSupport::TempHome home;
    TestSupport::FixedClock horloge(maintenant);
    TestSupport::DialogRecorder dialogues;
    ParametresRecherche p = parametresSansPrefs();
    // 1 << 20 zero bytes, 1,048,576 in all.
    p.fichier = home.ecrire(QStringLiteral("zeros.txt"), QByteArray(1 << 20, '\0'));
    QList<AvisLecture> avis;
    const auto run = executer(p, &avis);
    QCOMPARE(run->echec, EchecEntrees::FichierBinaire);
    QCOMPARE(run->liste.rowCount(), 0);
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(avis.size(), 1);
    // The message carries the file's path and the encoding name in the text's markers. Unlike an
    // unreadable file, the explanation stays empty.
    QCOMPARE(avis.first().message,
             Fncts::avecValeurs(Localisation::Txt_FichierBinaire(), {p.fichier, "UTF8"}));
    QVERIFY(avis.first().explication.isEmpty());
}

void TstParametresRecherche::calendrier_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("echec");
    QTest::addColumn<QStringList>("lignes"); // the rows' text
    // The age 37 is 2027 minus 1990. The parts of the row text are joined by no-break spaces.
    QTest::newRow("a birthday calendar")
        << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                      "DTSTART;VALUE=DATE:19900220\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Léa\r\n"
                      "END:VEVENT\r\nEND:VCALENDAR\r\n")
        << int(EchecEntrees::Aucun) << QStringList{u"20/02/1990 Léa\u00A0🎉\u00A037\u00A0ans"_qs};
    QTest::newRow("a text file named .ics")
        << QByteArray("20/02/1990 Léa\n") << int(EchecEntrees::PasUnCalendrier) << QStringList{};
}

// A calendar file as the event file: its events are rows; one that holds no
// calendar is not read, and the user is told so, naming it.
void TstParametresRecherche::calendrier()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, echec);
    QFETCH(QStringList, lignes);
    // The expected row text is the French one, so the default locale is French for this test and
    // is restored when francais goes out of scope.
    const LocaleFixee francais(QLocale(QLocale::French, QLocale::France));
    TestSupport::TempHome home;
    TestSupport::FixedClock horloge(maintenant);
    ParametresRecherche p = parametresSansPrefs();
    p.fichier = home.ecrire(QStringLiteral("anniversaires.ics"), octets);
    const auto run = executer(p);
    QCOMPARE(int(run->echec), echec);
    QStringList textes;
    for (int i = 0; i < run->liste.rowCount(); ++i)
        textes.append(run->liste.cellule(i, ListeEvenements::ColTexte));
    QCOMPARE(textes, lignes);
    // Only the row that fails goes on to check the notice and the message.
    if (run->echec == EchecEntrees::Aucun) return;
    QVERIFY(fichierNonLu(run->echec));
    // The notice for a file that was not read names the file and mentions iCalendar.
    const AvisLecture avis = avisFichierNonLu(p.fichier, run->echec, QStringLiteral("UTF-8"));
    QVERIFY2(avis.message.contains(p.fichier), qPrintable(avis.message));
    QVERIFY(avis.message.contains(u"iCalendar"));
    // messageEchec gives one line that names the file and gives the reason it is not a calendar.
    const QString ligne = messageEchec(run->echec, p.fichier);
    QVERIFY(ligne.contains(p.fichier));
    QVERIFY(ligne.contains(Localisation::Txt_RaisonPasUnCalendrier()));
}

// The window goes on without a calendar file it cannot read: the address
// book is still read.
void TstParametresRecherche::calendrierIllisibleSansLeFichier()
{
    TestPrefs::PrefsHome home;
    TestSupport::FixedClock horloge(maintenant);
    home.ecrire(QStringLiteral("carnet/lea.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Martin;Léa\r\n"
                                                  "UID:lea\r\nBDAY:1990-02-20\r\nEND:VCARD\r\n");
    ParametresRecherche p = parametresSansPrefs();
    // 20 days ahead reaches 20 February, Léa's birthday.
    p.fenetre.tolerSup = 20;
    // The explicit length of 19 keeps the NUL byte and the byte after it: the 17 bytes of the
    // first line, then those two.
    p.fichier =
        home.ecrire(QStringLiteral("hostile.ics"), QByteArray("BEGIN:VCALENDAR\r\n\0\xFF", 19));
    p.carnet = true;
    p.emplacements = {home.home() + QStringLiteral("/carnet")};
    Recherche recherche;
    QSignalSpy illisible(&recherche, &Recherche::fichierIllisible);
    std::shared_ptr<RunRecherche> run;
    QObject::connect(&recherche, &Recherche::fini,
                     [&run](const IssueRecherche& i) { run = i.run; });
    // With SansLeFichier, the run drops the unreadable calendar file and reads the address book.
    recherche.lancer(p, Fncts::maintenant(), Recherche::SiFichierIllisible::SansLeFichier);
    QVERIFY(QTest::qWaitFor([&run] { return run != nullptr; }, 20000));
    // The user is told once, yet the run succeeds with the address book's single row.
    QCOMPARE(illisible.size(), 1);
    QVERIFY(illisible.first().first().value<AvisLecture>().message.contains(p.fichier));
    QCOMPARE(run->echec, EchecEntrees::Aucun);
    QCOMPARE(run->liste.rowCount(), 1);
    QVERIFY(run->liste.cellule(0, ListeEvenements::ColTexte).contains(u"Léa"));
}

void TstParametresRecherche::fetesDesReglages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("table");
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    // With no code chosen, the table comes from the locale: French gives the French table, Dutch
    // gives none. A chosen code wins over the locale, "none" included.
    QTest::newRow("not chosen, French") << "" << fr << int(TableFetes::Francaise);
    QTest::newRow("not chosen, Dutch") << "" << nl << int(TableFetes::Aucune);
    QTest::newRow("Hungarian") << "hu" << nl << int(TableFetes::Hongroise);
    QTest::newRow("none in French") << "none" << fr << int(TableFetes::Aucune);
}

// The name-day table reaches the run from the window's record and from the
// preferences file it was saved to; not chosen, the locale's default.
void TstParametresRecherche::fetesDesReglages()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(int, table);
    // The locale stays the default for the whole test, so the record and the loaded settings both
    // resolve the unchosen table under it.
    const LocaleFixee fixee(locale);
    TestPrefs::PrefsHome home;
    TestSupport::FixedClock horloge(maintenant);
    EtatFenetre etat;
    Reglages r;
    r.dateDuJour = r.derniereDate = maintenant;
    r.FetesPrenoms = code;
    // Saving first lets chargerReglagesUtilisateur read the same code back from the preferences
    // file.
    QVERIFY(r.prefsSauver(etat, {}, home.contexte()));
    QCOMPARE(int(parametresDesReglages(etat, r, {}).fetes), table);
    const ReglagesUtilisateur lus = chargerReglagesUtilisateur({});
    // The saved code reads back exactly as written, including the empty one.
    QCOMPARE(lus.reglages.FetesPrenoms, code);
    QCOMPARE(int(parametresDesReglages(lus).fetes), table);
}

QTEST_GUILESS_MAIN(TstParametresRecherche)
#include "tst_parametres_recherche.moc"
