// Whom a run lists: the people left out (by the settings' keys, by their
// card's own wish, for one run by name or UID), the groups chosen, and what
// the run reports of them. The cards are read by the vCard reader, so that
// the keys, the wish and the groups are the ones a real card gives.
#include "engine/addressbook/lecteur_vcard.h"
#include "engine/list/liste_evenements.h"
#include "engine/outputs/rappel.h"
#include "engine/search/selection_personnes.h"
#include "outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>

using namespace OutilsMoteur;

namespace
{

// One card born on 10 December 1990, with `lignes` added, read from `fichier`.
Contact Carte(const QByteArray& lignes, const QString& fichier = QStringLiteral("/c/a.vcf"),
              const QByteArray& nom = "N:Dupré;Élodie;;;\r\n")
{
    // The card uses CRLF line ends; the default N line makes the formatted name "Élodie Dupré",
    // which the "saved file and name" key expects after the file path.
    const QByteArray texte =
        "BEGIN:VCARD\r\nVERSION:3.0\r\n" + nom + "BDAY:1990-12-10\r\n" + lignes + "END:VCARD\r\n";
    QList<Contact> contacts;
    // The reader calls the lambda once per card, and returning true asks it to go on; value(0)
    // gives an empty Contact if no card was read.
    VCard::LecteurVCard().lire(
        texte,
        [&](const Contact& c) {
            contacts.append(c);
            return true;
        },
        fichier);
    return contacts.value(0);
}

// The run's rows over one event line and the card `c`.
ResultatsRecherche Lister(const Contact& c, const SelectionPersonnes& s,
                          const EvenementsImportants& gardes = {})
{
    // The window runs from 1 December 2026 to 30 days later, and the line "14/12 Dîner" is always
    // listed. The lambda puts the selection into the inputs before the run.
    return executer(Fenetre(QDate(2026, 12, 1), 0, 30), {"14/12 Dîner"}, {c}, gardes,
                    [&](EntreesRecherche& e) { e.selection = s; });
}

// Option names and groups go through Replier, as the selection receives them; the rows with other
// case, accents or doubled spaces show the matching then ignores those differences.
QStringList Replies(const QStringList& textes)
{
    QStringList r;
    for (const QString& t : textes)
        r.append(Replier(t));
    return r;
}

} // namespace

// The TZ member keeps the rows' noon dates the same on every machine.
class TstSelectionPersonnes : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    // The French locale gives the dd/MM dates that the expected rows are written with.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void personneLaisseeDeCote_data();
    void personneLaisseeDeCote();
    void cleStable_data();
    void cleStable();
    void gardesDeLaPersonne();
    void releveDesCarnets();
    void rappelSansLaPersonne();
};

// Each row lists the card's added lines, the keys saved in the settings, the --exclude names, the
// --include-excluded flag, the chosen groups, and whether the person's rows appear.
void TstSelectionPersonnes::personneLaisseeDeCote_data()
{
    QTest::addColumn<QByteArray>("lignes");  // added to the card
    QTest::addColumn<QStringList>("cles");   // the settings' keys
    QTest::addColumn<QStringList>("option"); // --exclude
    QTest::addColumn<bool>("ignorer");       // --include-excluded
    QTest::addColumn<QStringList>("groupes");
    QTest::addColumn<bool>("listee");

    const QStringList aucun;
    QTest::newRow("nothing") << QByteArray() << aucun << aucun << false << aucun << true;
    QTest::newRow("saved UID") << QByteArray("UID:abc-1\r\n") << QStringList{"abc-1"} << aucun
                               << false << aucun << false;
    QTest::newRow("another saved UID")
        << QByteArray("UID:abc-1\r\n") << QStringList{"abc-2"} << aucun << false << aucun << true;
    // Without a UID, the key is the card's file path, "#", then the formatted name.
    QTest::newRow("saved file and name")
        << QByteArray() << QStringList{"/c/a.vcf#Élodie Dupré"} << aucun << false << aucun << false;
    // --include-excluded overrides the keys saved in the settings.
    QTest::newRow("saved UID, include excluded")
        << QByteArray("UID:abc-1\r\n") << QStringList{"abc-1"} << aucun << true << aucun << true;
    // Letter case and surrounding spaces don't matter: every one of these values leaves the person
    // out.
    for (const char* v : {"true", "TRUE", "1", "yes", " True "})
        QTest::addRow("X-NC %s", v)
            << QByteArray("X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR:") + v + "\r\n"
            << aucun << aucun << false << aucun << false;
    // These values are not a wish to be left out, so the person stays listed.
    for (const char* v : {"false", "FALSE", "0"})
        QTest::addRow("X-NC %s", v)
            << QByteArray("X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR:") + v + "\r\n"
            << aucun << aucun << false << aucun << true;
    // The property name is matched in any letter case, and --include-excluded overrides the card's
    // wish too.
    QTest::newRow("X-NC, include excluded")
        << QByteArray("x-nc-exclude-from-birthday-calendar:true\r\n") << aucun << aucun << true
        << aucun << true;
    QTest::newRow("option: name, case and accents")
        << QByteArray() << aucun << QStringList{"ELODIE  dupre"} << false << aucun << false;
    // An --exclude UID matches whatever its letter case: "abc-1" leaves out the card "Abc-1".
    QTest::newRow("option: UID") << QByteArray("UID:Abc-1\r\n") << aucun << QStringList{"abc-1"}
                                 << false << aucun << false;
    // Only the whole name matches: the first name alone leaves the person listed.
    QTest::newRow("option: other name")
        << QByteArray() << aucun << QStringList{"Élodie"} << false << aucun << true;
    // Unlike keys and the card's wish, an --exclude name still applies with --include-excluded.
    QTest::newRow("option, include excluded")
        << QByteArray() << aucun << QStringList{"elodie dupre"} << true << aucun << false;
    // The escaped comma keeps "Amis, proches" as one group; the plain comma starts "Travail".
    const QByteArray categories = "CATEGORIES:Amis\\, proches,Travail\r\n";
    QTest::newRow("group with an escaped comma")
        << categories << aucun << aucun << false << QStringList{"amis, proches"} << true;
    // Groups are compared whole: "Amis" does not choose "Amis, proches".
    QTest::newRow("part of a group's name")
        << categories << aucun << aucun << false << QStringList{"Amis"} << false;
    // Any one of the chosen groups is enough, in any letter case.
    QTest::newRow("one of several groups")
        << categories << aucun << aucun << false << QStringList{"Famille", "TRAVAIL"} << true;
    // The groups of every CATEGORIES line are taken, not just the first.
    QTest::newRow("groups on two lines")
        << categories + "CATEGORIES:Famille\r\n"
        << aucun << aucun << false << QStringList{"famille"} << true;
    // Once groups are chosen, a card with none is left out.
    QTest::newRow("no group") << QByteArray() << aucun << aucun << false << QStringList{"Travail"}
                              << false;
    // A saved key leaves the person out even when one of its groups is chosen.
    QTest::newRow("group chosen, saved UID") << "UID:abc-1\r\n" + categories << QStringList{"abc-1"}
                                             << aucun << false << QStringList{"travail"} << false;
}

void TstSelectionPersonnes::personneLaisseeDeCote()
{
    QFETCH(QByteArray, lignes);
    QFETCH(QStringList, cles);
    QFETCH(QStringList, option);
    QFETCH(bool, ignorer);
    QFETCH(QStringList, groupes);
    QFETCH(bool, listee);

    Contact c = Carte(lignes);
    // The wedding gives the person a second row, so a listed person makes three rows in all and a
    // left-out one makes one.
    c.autresDates = {AutreDate{AutreDate::Mariage, DateNaissance{12, 12, 2015}, {}}};
    SelectionPersonnes s;
    // The settings' keys are a set; the row's list is copied into one.
    s.cles = QSet<QString>(cles.cbegin(), cles.cend());
    s.nomsOuUid = Replies(option);
    s.exclusionsIgnorees = ignorer;
    s.groupes = Replies(groupes);
    const ResultatsRecherche r = Lister(c, s);
    // The event file's line is never filtered; the person gives both its
    // rows (birthday, wedding) or none.
    QCOMPARE(r.evenmt.value(0), QStringLiteral("14/12 Dîner"));
    QCOMPARE(r.size(), listee ? 3 : 1);
}

// Each row gives two cards (name and UID lines plus file) and whether the first card's key also
// names the second.
void TstSelectionPersonnes::cleStable_data()
{
    QTest::addColumn<QByteArray>("avant"); // the card's name and UID lines
    QTest::addColumn<QString>("fichierAvant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<QString>("fichierApres");
    QTest::addColumn<bool>("memeCle");

    const QByteArray uid = "UID:urn:uuid:4f1c\r\nN:Dupré;Élodie;;;\r\n";
    const QByteArray sansUid = "N:Dupré;Élodie;;;\r\n";
    // With a UID, the key follows it: renaming the file or changing the name keeps the same
    // person.
    QTest::newRow("UID, file renamed") << uid << "/c/a.vcf" << uid << "/d/b.vcf" << true;
    QTest::newRow("UID, name changed")
        << uid << "/c/a.vcf" << QByteArray("UID:urn:uuid:4f1c\r\nN:Martin;Élodie;;;\r\n")
        << "/c/a.vcf" << true;
    QTest::newRow("other UID") << uid << "/c/a.vcf" << QByteArray("UID:urn:uuid:4f1d\r\n" + sansUid)
                               << "/c/a.vcf" << false;
    // Without a UID, the key rests on the file and the name, so changing either makes a new key.
    QTest::newRow("no UID, same file and name")
        << sansUid << "/c/a.vcf" << sansUid << "/c/a.vcf" << true;
    QTest::newRow("no UID, file renamed")
        << sansUid << "/c/a.vcf" << sansUid << "/c/b.vcf" << false;
    QTest::newRow("no UID, name changed")
        << sansUid << "/c/a.vcf" << QByteArray("N:Martin;Élodie;;;\r\n") << "/c/a.vcf" << false;
}

void TstSelectionPersonnes::cleStable()
{
    QFETCH(QByteArray, avant);
    QFETCH(QString, fichierAvant);
    QFETCH(QByteArray, apres);
    QFETCH(QString, fichierApres);
    QFETCH(bool, memeCle);

    // The key saved from the first card leaves the second out when it is the same person's.
    const Contact premiere = Carte({}, fichierAvant, avant);
    const Contact seconde = Carte({}, fichierApres, apres);
    // Every card here must give a key, or the check below would prove nothing.
    QVERIFY(!premiere.cle.isEmpty());
    SelectionPersonnes s;
    s.cles = {premiere.cle};
    // The second card has no other dates, so it gives two rows (the line and the birthday) when
    // kept and one when left out.
    QCOMPARE(Lister(seconde, s).size(), memeCle ? 1 : 2);
    QCOMPARE(Lister(seconde, {}).size(), 2);
}

void TstSelectionPersonnes::gardesDeLaPersonne()
{
    // A kept row of a person left out by its UID goes too; the others stay,
    // with their files still noted at their new places.
    Contact c = Carte("UID:abc-1\r\n");
    Contact autre = Carte("UID:xyz\r\n", QStringLiteral("/c/x.vcf"), "N:Lee;Ann;;;\r\n");
    EvenementsImportants gardes;
    // Every kept row is dated 2 December 2026 at noon, inside the window.
    const QDateTime midi(QDate(2026, 12, 2), QTime(12, 0));
    gardes.ajouter(QStringLiteral("Kept Élodie"), midi, QStringLiteral("abc-1"));
    gardes.ajouter(QStringLiteral("Kept Ann"), midi, QStringLiteral("xyz"));
    gardes.ajouter(QStringLiteral("Kept line"), midi, QStringLiteral("#"));
    SelectionPersonnes s;
    s.cles = {QStringLiteral("abc-1")};
    // No event lines: the rows are only the kept events and the two cards' birthdays.
    const ResultatsRecherche r = executer(Fenetre(QDate(2026, 12, 1), 0, 30), {}, {c, autre},
                                          gardes, [&](EntreesRecherche& e) { e.selection = s; });
    QCOMPARE(r.evenmt.mid(0, 2), QStringList({"Kept Ann", "Kept line"}));
    // derEltImp is the index of the last kept row: two kept rows are left once Élodie's is
    // dropped.
    QCOMPARE(r.derEltImp, 1);
    // Ann's kept row takes her card's file; the "#" row, from no card, has none.
    QCOMPARE(r.fichiers.fichier(0), QStringLiteral("/c/x.vcf"));
    QCOMPARE(r.fichiers.fichier(1), QString());
    // The last row is Ann's birthday; Élodie's birthday is gone with her kept row.
    QCOMPARE(r.eveIDpers, QStringList({"xyz", "#", "xyz"}));
}

void TstSelectionPersonnes::releveDesCarnets()
{
    // The groups of every card read, the left-out ones' too, each once and
    // sorted; the cards left out by their own wish, by key and name.
    const Contact nc =
        Carte("UID:nc\r\nX-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR:true\r\nCATEGORIES:Travail\r\n");
    const Contact amis = Carte("UID:a\r\nCATEGORIES:amis,Travail\r\n", QStringLiteral("/c/b.vcf"),
                               "N:Lee;Ann;;;\r\n");
    SelectionPersonnes s;
    s.groupes = {QStringLiteral("travail")};
    // The nc card is given twice, to show that its groups and its exclusion are recorded once.
    const ResultatsRecherche r = executer(Fenetre(QDate(2026, 12, 1), 0, 30), {}, {nc, amis, nc},
                                          {}, [&](EntreesRecherche& e) { e.selection = s; });
    // The groups are sorted regardless of letter case: a case-sensitive order would put "Travail"
    // (T, 84) before "amis" (a, 97).
    QCOMPARE(r.groupes, QStringList({"amis", "Travail"}));
    // The exclusion is recorded with the card's UID as key and its formatted name.
    QCOMPARE(r.exclusParCarte,
             QList<PersonneExclue>({{QStringLiteral("nc"), QStringLiteral("Élodie Dupré")}}));
    // Only Ann is listed: she is in "travail", and nc removes itself by its wish.
    QCOMPARE(r.size(), 1);

    // With exclusions ignored, the card's wish no longer counts, nothing is reported as excluded,
    // and both cards are listed.
    s.exclusionsIgnorees = true;
    const ResultatsRecherche tous = executer(Fenetre(QDate(2026, 12, 1), 0, 30), {}, {nc, amis}, {},
                                             [&](EntreesRecherche& e) { e.selection = s; });
    QVERIFY(tous.exclusParCarte.isEmpty());
    QCOMPARE(tous.size(), 2);
}

void TstSelectionPersonnes::rappelSansLaPersonne()
{
    // The notification of what is due names only the people kept: its count,
    // its summary, its body and its e-mail of wishes.
    const Contact elodie = Carte("UID:abc-1\r\nEMAIL:elodie@example.org\r\n");
    const Contact ann = Carte("UID:xyz\r\nEMAIL:ann@example.org\r\n", QStringLiteral("/c/x.vcf"),
                              "N:Lee;Ann;;;\r\n");
    // A window from 10 December 2026 to one day later, so both birthdays on 10 December fall
    // today.
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 10), 0, 1);
    // The lambda runs the search, fills the event list from it and builds the notification from
    // that list.
    const auto rappel = [&](const SelectionPersonnes& s) {
        ListeEvenements liste;
        liste.remplirModele(
            executer(f, {}, {elodie, ann}, {}, [&](EntreesRecherche& e) { e.selection = s; }),
            f.laDateThr);
        return rappelDe(liste, 1);
    };
    // With no selection, both people are counted.
    QCOMPARE(rappel({}).nombre, 2);
    SelectionPersonnes s;
    s.cles = {QStringLiteral("abc-1")};
    const Rappel r = rappel(s);
    QCOMPARE(r.nombre, 1);
    QVERIFY2(r.resume.contains(u"Ann"_qs) && !r.resume.contains(u"Élodie"_qs),
             qPrintable(r.resume));
    QVERIFY2(!r.corps.contains(u"Élodie"_qs), qPrintable(r.corps));
    // The wishes e-mail is a URL; its path holds the address of the person kept.
    QVERIFY2(r.voeux.path().contains(u"ann@example.org"_qs), qPrintable(r.voeux.toString()));
}

QTEST_GUILESS_MAIN(TstSelectionPersonnes)
#include "tst_selection_personnes.moc"
