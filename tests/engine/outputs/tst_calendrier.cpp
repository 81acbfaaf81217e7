// The list as a calendar, a contact row's fields carried from its card, and
// the reminder of what is due.
#include "common/fncts_text.h"
#include "engine/outputs/calendrier.h"
#include "engine/outputs/champs_sortie.h"
#include "engine/outputs/rappel.h"
#include "l10n/localisation.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/test_support.h"

#include <QTest>
#include <QUrlQuery>

using namespace OutilsMoteur;

namespace
{

// The run's day: Anne, born 11/02/1990, turns 37 tomorrow, and Paul, born 12/02/1985, turns 42 the
// day after.
const QDate Aujourdhui(2027, 2, 10);
// At 09:05 UTC this stamp gives DTSTAMP:20270210T090500Z, as calendrier() checks.
const QDateTime horodatageIcs(Aujourdhui, QTime(9, 5), Qt::UTC);

// How a run is made: the display settings, its moment, kept events.
struct Reglage {
    // Shown by default, so the rows carry the telephone unless a case turns it off.
    bool telephone = true;
    // Hidden by default; the rows carry the company only when this is set.
    bool societe = false;
    // A local time, read in the Europe/Paris zone that the test class sets for its lifetime.
    QDateTime moment = QDateTime(Aujourdhui, QTime(8, 30));
    // Kept events passed to the run; they are empty unless a case adds some.
    EvenementsImportants gardes;
};

// A run: two birthdays (one with an e-mail and a telephone), two events of
// the file, one of them long; the window 7 days back and ahead.
struct Run {
    // Runs the search over the given file lines and cards, then fills the list as of r.moment.
    explicit Run(const QStringList& lignes, const QList<Contact>& contacts = contactsDe(),
                 const Reglage& r = {})
    {
        // The window runs from 7 days before to 7 days after the moment's date, so 13/02 is still
        // reached from 9 February late in the evening.
        const FenetreRecherche f = Fenetre(r.moment.date(), -7, 7);
        liste.resetListe();
        // The lambda sets the display settings on the search inputs before the search runs.
        liste.remplirModele(executer(f, lignes, contacts, r.gardes,
                                     [&r](EntreesRecherche& e) {
                                         e.reglages.afficherTelephone = r.telephone;
                                         e.reglages.afficherCompagnie = r.societe;
                                     }),
                            r.moment);
    }
    // Anne has an address, a telephone and a company, and a comma in her surname to be escaped;
    // Paul has none of these.
    static QList<Contact> contactsDe()
    {
        return {personne(u"uid-a"_qs, u"Anne"_qs, u"Dupont, fille"_qs, {11, 2, 1990},
                         {u"a@x.fr"_qs}, {u"+33 6 12"_qs}, u"Acme"_qs),
                personne(u"uid-b"_qs, u"Paul"_qs, u"Roux"_qs, {12, 2, 1985})};
    }
    ListeEvenements liste;
};

// The semicolon must be escaped in SUMMARY; the 60 é take 120 UTF-8 bytes, so the 13/02 line must
// be folded.
const QStringList lignesDe{u"10/02 Galette; des rois"_qs,
                           u"13/02 "_qs + QString(60, u'é') + u" fin"_qs};

// Each slice runs from BEGIN:VEVENT up to, but not including, its END:VEVENT line.
QList<QByteArray> evenementsDe(const QByteArray& ics)
{
    QList<QByteArray> evenements;
    // The next search starts one byte past the last BEGIN so that the same event is not found
    // again.
    for (qsizetype debut = ics.indexOf("BEGIN:VEVENT"); debut >= 0;
         debut = ics.indexOf("BEGIN:VEVENT", debut + 1))
        evenements.append(ics.mid(debut, ics.indexOf("END:VEVENT", debut) - debut));
    return evenements;
}

// A content property of an event, unfolded.
QString Propriete(QByteArray evenement, const QByteArray& nom)
{
    // Undoes folding, where a CRLF followed by a space continues the line, so a long value is
    // matched whole.
    evenement.replace("\r\n ", "");
    // The name must be followed by ':' or ';', so DTSTART;VALUE=DATE matches and a longer name
    // starting the same way does not. The whole line is returned with its name and without the CR.
    // An absent property gives an empty string.
    for (const QByteArray& ligne : evenement.split('\n'))
        if (ligne.startsWith(nom + ':') || ligne.startsWith(nom + ';'))
            return QString::fromUtf8(ligne.trimmed());
    return {};
}

// The value of a property of every event, in the file's order.
QStringList Valeurs(const QByteArray& ics, const QByteArray& nom)
{
    QStringList valeurs;
    for (const QByteArray& e : evenementsDe(ics))
        valeurs.append(Propriete(e, nom).section(u':', 1));
    return valeurs;
}

// Each event's UID with its day and summary, in the file's order.
QStringList Uids(const QByteArray& ics)
{
    QStringList uids;
    for (const QByteArray& e : evenementsDe(ics))
        uids.append(Propriete(e, "UID") + u' ' + Propriete(e, "DTSTART"));
    // Sorting makes a comparison independent of the order of the list's rows.
    uids.sort();
    return uids;
}

// A list of lines of the event file on the days given, built by hand.
ListeEvenements* listeDe(const QList<std::pair<QString, QDate>>& lignes, qsizetype gardes = -1)
{
    ResultatsRecherche r;
    for (const auto& [texte, jour] : lignes)
        r.ajouter(texte, QDateTime(jour, QTime(12, 0)), u"#"_qs);
    r.derEltImp = gardes;
    auto* liste = new ListeEvenements;
    // Filled as of 08:30 on Aujourdhui, the same moment Run uses by default.
    liste->remplirModele(r, QDateTime(Aujourdhui, QTime(8, 30)));
    return liste;
}

} // namespace

// Registered so that whole settings and cards can be data columns.
Q_DECLARE_METATYPE(Reglage)
Q_DECLARE_METATYPE(Contact)

class TstCalendrier : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    // The rows' dates as the program writes them in its own language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void calendrier();
    void uidsDeCeQueLEvenementEst_data();
    void uidsDeCeQueLEvenementEst();
    void uidsDistinguentLesEvenements();
    void uidsUniquesDansLeFichier();
    void jours_data();
    void jours();
    void horodatageBorne();
    void ligneIllisibleHorsDuCalendrier();
    void resumeNettoye_data();
    void resumeNettoye();
    void champsPortesParLaLigne_data();
    void champsPortesParLaLigne();
    void gardeApprendSesChamps();
    void pliage_data();
    void pliage();
    void sansDateEnTete_data();
    void sansDateEnTete();
    void champsDe_data();
    void champsDe();
    void adresseVoeux_data();
    void adresseVoeux();
    void rappel();
    void rappelBorne_data();
    void rappelBorne();
    void voeuxSeulementPourUnAnniversaire();
};

// Checks the whole calendar text made from the default run: its frame, its line rules, and each
// event's dates, summary and description.
void TstCalendrier::calendrier()
{
    const Run run(lignesDe);
    const QByteArray ics = texteCalendrier(run.liste, horodatageIcs);
    // The calendar starts with its header lines, each ended by CRLF.
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sarnik//Quorisel "));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    // Equal counts mean every LF is preceded by a CR.
    QCOMPARE(ics.count("\n"), ics.count("\r\n")); // CRLF only
    // After a split on '\n', each line still holds its CR, so 76 bytes is the 75-byte limit.
    for (const QByteArray& ligne : ics.split('\n'))
        QVERIFY2(ligne.size() <= 76, ligne.constData()); // 75 octets and the CR
    const QList<QByteArray> e = evenementsDe(ics);
    QCOMPARE(e.size(), run.liste.rowCount());
    // All four dates fall inside the window: the file line today, Anne on 11/02, Paul on 12/02 and
    // the long line on 13/02.
    QCOMPARE(e.size(), 4);
    // In the list's order: today's event, Anne tomorrow, Paul, the long one.
    QCOMPARE(Propriete(e[0], "DTSTART"), u"DTSTART;VALUE=DATE:20270210"_qs);
    // An all-day event's DTEND is the next day, which the event does not include.
    QCOMPARE(Propriete(e[0], "DTEND"), u"DTEND;VALUE=DATE:20270211"_qs);
    QCOMPARE(Propriete(e[0], "DTSTAMP"), u"DTSTAMP:20270210T090500Z"_qs);
    QCOMPARE(Propriete(e[0], "SUMMARY"), u"SUMMARY:Galette\\; des rois"_qs);
    // A file line with no card has no DESCRIPTION at all.
    QCOMPARE(Propriete(e[0], "DESCRIPTION"), QString());
    QCOMPARE(Propriete(e[1], "DTSTART"), u"DTSTART;VALUE=DATE:20270211"_qs);
    // The name, the symbol and the age with plain spaces; the address and
    // the telephone only in the description.
    QCOMPARE(Propriete(e[1], "SUMMARY"), u"SUMMARY:Anne Dupont\\, fille 🎂 37 ans"_qs);
    // The address and the telephone are joined by an escaped newline, written as the two
    // characters backslash and n.
    QCOMPARE(Propriete(e[1], "DESCRIPTION"), u"DESCRIPTION:a@x.fr\\n+33 6 12"_qs);
    // Paul has neither an address nor a telephone, so his event has no description.
    QCOMPARE(Propriete(e[2], "SUMMARY"), u"SUMMARY:Paul Roux 🎂 42 ans"_qs);
    QCOMPARE(Propriete(e[2], "DESCRIPTION"), QString());
    QCOMPARE(Propriete(e[3], "SUMMARY"), u"SUMMARY:"_qs + QString(60, u'é') + u" fin"_qs);
    // Propriete unfolds before matching, so the summary above compares whole even though the raw
    // event has a fold.
    QVERIFY(e[3].contains("\r\n ")); // folded
    // The company shown in the rows goes to the description too.
    Reglage societe;
    societe.societe = true;
    const QByteArray avecSociete =
        texteCalendrier(Run(lignesDe, Run::contactsDe(), societe).liste, horodatageIcs);
    // Showing the company leaves the summary unchanged and puts Acme first in the description.
    QCOMPARE(Propriete(evenementsDe(avecSociete)[1], "SUMMARY"), Propriete(e[1], "SUMMARY"));
    QCOMPARE(Propriete(evenementsDe(avecSociete)[1], "DESCRIPTION"),
             u"DESCRIPTION:Acme\\na@x.fr\\n+33 6 12"_qs);
}

// Each row changes one thing; the UIDs must not change in any of them.
void TstCalendrier::uidsDeCeQueLEvenementEst_data()
{
    // What changes how the rows show, or when the file is made, but not which
    // events they are.
    QTest::addColumn<Reglage>("reglage");
    QTest::addColumn<QDateTime>("horodatage");
    QTest::addColumn<QDateTime>("horloge");
    // Any other value is a Qt::SortOrder used to sort the list by its text column.
    QTest::addColumn<int>("triTexte"); // -1: the list's own order
    const QDateTime horloge(Aujourdhui, QTime(9, 5));
    Reglage sansTelephone;
    sansTelephone.telephone = false;
    Reglage societe;
    societe.societe = true;
    Reglage veille; // the day before, late: other delays, the same occurrences
    // 23:59 on the 9th: the delays differ, but the window from there still reaches 13/02, so the
    // same four events are listed.
    veille.moment = QDateTime(Aujourdhui.addDays(-1), QTime(23, 59));
    Reglage soir;
    soir.moment = QDateTime(Aujourdhui, QTime(22, 10));
    QTest::newRow("le téléphone caché") << sansTelephone << horodatageIcs << horloge << -1;
    QTest::newRow("la société montrée") << societe << horodatageIcs << horloge << -1;
    QTest::newRow("le run de la veille") << veille << horodatageIcs << horloge << -1;
    QTest::newRow("le run du soir") << soir << horodatageIcs << horloge << -1;
    // Only DTSTAMP should change when the file is made later.
    QTest::newRow("fichier fait trois jours après")
        << Reglage() << horodatageIcs.addDays(3) << horloge << -1;
    // The clock moves to 16:05 while the run's own moment stays the same.
    QTest::newRow("horloge des heures après")
        << Reglage() << horodatageIcs << horloge.addSecs(7 * 3600) << -1;
    QTest::newRow("liste triée par texte")
        << Reglage() << horodatageIcs << horloge << int(Qt::DescendingOrder);
}

void TstCalendrier::uidsDeCeQueLEvenementEst()
{
    QFETCH(Reglage, reglage);
    QFETCH(QDateTime, horodatage);
    QFETCH(QDateTime, horloge);
    QFETCH(int, triTexte);
    // The clock is fixed at 09:05 for the reference run, then set to the row's time before the run
    // that is compared.
    TestSupport::FixedClock pendule(QDateTime(Aujourdhui, QTime(9, 5)));
    const QByteArray reference = texteCalendrier(Run(lignesDe).liste, horodatageIcs);
    pendule.set(horloge);
    Run run(lignesDe, Run::contactsDe(), reglage);
    // The sort happens after the run, so only the rows' order differs from the reference.
    if (triTexte >= 0) run.liste.sort(ListeEvenements::ColTexte, Qt::SortOrder(triTexte));
    const QByteArray autre = texteCalendrier(run.liste, horodatage);
    QCOMPARE(evenementsDe(autre).size(), 4);
    // Uids sorts its result, so a different order of events still compares equal.
    QCOMPARE(Uids(autre), Uids(reference));
    // Never the telephone in the summary.
    for (const QString& resume : Valeurs(autre, "SUMMARY"))
        QVERIFY2(!resume.contains(u"+33"_qs) && !resume.contains(u'<'), qPrintable(resume));
}

void TstCalendrier::uidsDistinguentLesEvenements()
{
    // Another text, another day, another person, another kind of date: another event.
    const QStringList reference = Uids(texteCalendrier(Run(lignesDe).liste, horodatageIcs));
    // The four events of the reference run each have their own UID.
    QCOMPARE(QSet<QString>(reference.cbegin(), reference.cend()).size(), 4);
    // Runs these lines and cards alone and returns the UID and DTSTART of the first event.
    const auto un = [](const QStringList& lignes, const QList<Contact>& contacts) {
        return Uids(texteCalendrier(Run(lignes, contacts).liste, horodatageIcs)).value(0);
    };
    // Same day, different text: a different UID.
    QVERIFY(!reference.contains(un({u"10/02 Crêpes"_qs}, {})));
    // Same text, but dated the next day, so it occurs on 11/02: a different UID.
    QVERIFY(!reference.contains(un({u"11/02 Galette; des rois"_qs}, {})));
    QVERIFY(reference.contains(
        un({u"10/2 Galette; des rois"_qs}, {}))); // the same line, its date written otherwise
    Contact anne = Run::contactsDe().first();
    // Anne's card run alone gives the same UID as in the full run, so other rows do not affect it.
    QVERIFY(reference.contains(un({}, {anne})));
    anne.uid = u"uid-autre"_qs;
    // The card's identifier is part of the event: the same person and day under another uid gives
    // a new UID.
    QVERIFY(!reference.contains(un({}, {anne})));
    // Her wedding anniversary, her date "Rencontre" and "Diplôme", her death, on the same day.
    anne = Run::contactsDe().first();
    // Same day and month as her birthday. The birth date is cleared so that only the other date
    // makes a row.
    const DateNaissance jour{11, 2, 2000};
    QStringList autres;
    for (const AutreDate& a : {AutreDate{AutreDate::Mariage, jour, {}},
                               AutreDate{AutreDate::Libelle, jour, u"Rencontre"_qs},
                               AutreDate{AutreDate::Libelle, jour, u"Diplôme"_qs},
                               AutreDate{AutreDate::Deces, jour, {}}}) {
        Contact c = anne;
        c.naissance = {};
        c.autresDates = {a};
        autres.append(un({}, {c}));
    }
    autres += reference;
    // The 4 other dates and the 4 reference events give 8 distinct UIDs, so no other date collides
    // with the birthday on the same day or with another kind or label.
    QCOMPARE(QSet<QString>(autres.cbegin(), autres.cend()).size(), 8);
}

void TstCalendrier::uidsUniquesDansLeFichier()
{
    // Two identical kept events, a line kept and listed again with its date
    // written otherwise: each event its own UID, the same whatever the sort.
    const std::unique_ptr<ListeEvenements> liste(
        listeDe({{u"10/02 Fête"_qs, Aujourdhui},
                 {u"10/02 Fête"_qs, Aujourdhui},
                 {u"10/2 Fête"_qs, Aujourdhui},
                 {u"11/02 Fête"_qs, Aujourdhui.addDays(1)}},
                1));
    // Pairs each row's text with the UID at the same position in the file, whose events follow the
    // rows' order. Sorting the pairs makes the result independent of the sort.
    const auto uidsParTexte = [&liste] {
        QStringList uids;
        const QStringList u = Valeurs(texteCalendrier(*liste, horodatageIcs), "UID");
        for (int r = 0; r < liste->rowCount(); ++r)
            uids.append(liste->cellule(r, ListeEvenements::ColTexte) + u' ' + u.value(r));
        uids.sort();
        return uids;
    };
    const QStringList uids = uidsParTexte();
    QSet<QString> distincts;
    for (const QString& u : uids)
        distincts.insert(u.section(u' ', 2));
    // Four rows, four UIDs, even though three of them share the day and the name and two of them
    // are identical.
    QCOMPARE(distincts.size(), 4);
    // The first keeps the UID it has alone.
    const std::unique_ptr<ListeEvenements> seul(listeDe({{u"10/02 Fête"_qs, Aujourdhui}}));
    // A lone "10/02 Fête" row gets one of these UIDs, so the duplicates are told apart without
    // changing the first one's UID.
    QVERIFY(distincts.contains(Valeurs(texteCalendrier(*seul, horodatageIcs), "UID").value(0)));
    liste->sort(ListeEvenements::ColTexte, Qt::DescendingOrder);
    // After the sort each text still has the same UID: a UID follows its event, not its row's
    // position.
    QCOMPARE(uidsParTexte(), uids);
}

// Each row gives a day and the expected DTSTART and DTEND; a day outside the four-digit years is
// left out.
void TstCalendrier::jours_data()
{
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QString>("debut"); // "": the event is left out
    QTest::addColumn<QString>("fin");   // "": no DTEND, the event lasts its day
    QTest::newRow("fin d'année") << QDate(2026, 12, 31) << "20261231"
                                 << "20270101";
    QTest::newRow("fin de janvier") << QDate(2027, 1, 31) << "20270131"
                                    << "20270201";
    QTest::newRow("28 février commun") << QDate(2027, 2, 28) << "20270228"
                                       << "20270301";
    // In a leap year the day after 28 February is the 29th, not 1 March.
    QTest::newRow("28 février bissextile") << QDate(2028, 2, 28) << "20280228"
                                           << "20280229";
    QTest::newRow("29 février") << QDate(2028, 2, 29) << "20280229"
                                << "20280301";
    QTest::newRow("fin d'avril") << QDate(2027, 4, 30) << "20270430"
                                 << "20270501";
    // The year is written with four digits, padded with zeros.
    QTest::newRow("an 1") << QDate(1, 1, 1) << "00010101"
                          << "00010102";
    // The day after would be in year 10000, so no DTEND is written and the event lasts its one
    // day.
    QTest::newRow("dernier jour de l'an 9999") << QDate(9999, 12, 31) << "99991231"
                                               << "";
    QTest::newRow("an 10000") << QDate(10000, 1, 1) << ""
                              << "";
    QTest::newRow("avant l'an 1") << QDate(-1, 12, 31) << ""
                                  << "";
}

void TstCalendrier::jours()
{
    QFETCH(QDate, jour);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    // "x" is no date; the event's day comes from the QDate given to the list.
    const std::unique_ptr<ListeEvenements> liste(listeDe({{u"x Fête"_qs, jour}}));
    const QList<QByteArray> e = evenementsDe(texteCalendrier(*liste, horodatageIcs));
    // The row is either written as one event or left out entirely.
    QCOMPARE(e.size(), debut.isEmpty() ? 0 : 1);
    if (debut.isEmpty()) return;
    QCOMPARE(Propriete(e[0], "DTSTART"), u"DTSTART;VALUE=DATE:"_qs + debut);
    // Propriete returns an empty string when there is no DTEND.
    QCOMPARE(Propriete(e[0], "DTEND"), fin.isEmpty() ? QString() : u"DTEND;VALUE=DATE:"_qs + fin);
}

void TstCalendrier::horodatageBorne()
{
    // `--today 9999-12-31` late in the day: no DTSTAMP of year 10000.
    const std::unique_ptr<ListeEvenements> liste(listeDe({{u"x Fête"_qs, QDate(9999, 12, 30)}}));
    // 23:30 at UTC-5 is 04:30 UTC on 1 January 10000, so the stamp is held at the last second of
    // 9999.
    const QDateTime tard(QDate(9999, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600);
    QCOMPARE(Valeurs(texteCalendrier(*liste, tard), "DTSTAMP"),
             QStringList{u"99991231T235959Z"_qs});
    // 00:30 at UTC+5 falls before year 1 in UTC, so the stamp is held at the first second of year
    // 1.
    const QDateTime tot(QDate(1, 1, 1), QTime(0, 30), Qt::OffsetFromUTC, 5 * 3600);
    QCOMPARE(Valeurs(texteCalendrier(*liste, tot), "DTSTAMP"), QStringList{u"00010101T000000Z"_qs});
}

void TstCalendrier::ligneIllisibleHorsDuCalendrier()
{
    // A line whose date cannot be read is listed on the day of the run, to be
    // mended: the calendar leaves it out rather than make it an event there.
    const Run run({u"xx/yy Fête"_qs, u"10/02 Galette"_qs}, {});
    QCOMPARE(run.liste.rowCount(), 2);
    // The unreadable line's row begins with PrefixeDateErr; either row order is accepted.
    QVERIFY(run.liste.cellule(1, ListeEvenements::ColTexte).startsWith(PrefixeDateErr) ||
            run.liste.cellule(0, ListeEvenements::ColTexte).startsWith(PrefixeDateErr));
    QCOMPARE(Valeurs(texteCalendrier(run.liste, horodatageIcs), "SUMMARY"),
             QStringList{u"Galette"_qs});
}

void TstCalendrier::resumeNettoye_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("resume");
    // DEL is dropped from the summary.
    QTest::newRow("DEL") << u"10/02 Zo\u007Fé"_qs << u"Zoé"_qs;
    // C1 controls U+0085 and U+009F are dropped.
    QTest::newRow("contrôles C1") << u"10/02 a\u0085b\u009Fc"_qs << u"abc"_qs;
    QTest::newRow("contrôles C0") << u"10/02 a\u0001b\u001Fc"_qs << u"abc"_qs;
    // U+00A0, U+202F and U+2007 each become a plain space.
    QTest::newRow("espaces insécables")
        << u"10/02 Anne\u00A0Roux\u202Fet\u2007Luc"_qs << u"Anne Roux et Luc"_qs;
    // A backslash is doubled, and ';' and ',' get a backslash, so "a\b;c,d" becomes a\\b\;c\,d.
    QTest::newRow("échappés") << u"10/02 a\\b;c,d"_qs << u"a\\\\b\\;c\\,d"_qs;
}

void TstCalendrier::resumeNettoye()
{
    // No control character reaches the file, and a calendar's search finds
    // a name written with no-break spaces by typing plain ones.
    QFETCH(QString, texte);
    QFETCH(QString, resume);
    // The line is listed today, so it is in the file.
    const std::unique_ptr<ListeEvenements> liste(listeDe({{texte, Aujourdhui}}));
    QCOMPARE(Valeurs(texteCalendrier(*liste, horodatageIcs), "SUMMARY"), QStringList{resume});
    // The same in a contact's name and fields.
    Contact c = personne(u"uid-n"_qs, texte.sliced(6), u"X"_qs, {11, 2, 0}, {u"n@x.fr"_qs},
                         {texte.sliced(6)});
    const Run run({}, {c});
    const QByteArray ics = texteCalendrier(run.liste, horodatageIcs);
    // The cleaned first name is followed by the surname X, then the age part, which is not
    // checked.
    QVERIFY2(Valeurs(ics, "SUMMARY").value(0).startsWith(resume + u" X"_qs), ics.constData());
    // The address comes first, then the cleaned telephone after an escaped newline.
    QCOMPARE(Valeurs(ics, "DESCRIPTION"), QStringList{u"n@x.fr\\n"_qs + resume});
}

void TstCalendrier::champsPortesParLaLigne_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("destinataire"); // of the wishes
    QTest::newRow("pseudonyme entre parenthèses")
        << u"(masher777)"_qs << u"Марічка"_qs << u"\"(masher777) Марічка\" <m@x.fr>"_qs;
    // A leading digit needs no quotes; an empty surname leaves the first name alone.
    QTest::newRow("chiffre en tête") << u"2Pac"_qs << QString() << u"2Pac <m@x.fr>"_qs;
    QTest::newRow("nom qui finit par un nombre")
        << u"Louis"_qs << u"14"_qs << u"Louis 14 <m@x.fr>"_qs;
    QTest::newRow("plus en tête") << u"+Plus"_qs << u"Moins"_qs << u"+Plus Moins <m@x.fr>"_qs;
    // Angle brackets inside the name force quotes, so they are not read as the address.
    QTest::newRow("chevrons") << u"<Ana>"_qs << u"Lo"_qs << u"\"<Ana> Lo\" <m@x.fr>"_qs;
    QTest::newRow("guillemets") << u"Jo \"Jojo\""_qs << u"Bo"_qs
                                << u"\"Jo \\\"Jojo\\\" Bo\" <m@x.fr>"_qs;
    QTest::newRow("symbole de gâteau") << u"🎂"_qs << u"Ana"_qs << u"🎂 Ana <m@x.fr>"_qs;
}

void TstCalendrier::champsPortesParLaLigne()
{
    // Whatever the name, the row carries the card's address and telephone:
    // the calendar's description, the wishes of the notification and the
    // list's roles have them.
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, destinataire);
    const Contact c = personne(u"uid-m"_qs, prenom, nom, {11, 2, 1990}, {QString(), u"m@x.fr"_qs},
                               {u"06 12 34"_qs});
    const Run run({}, {c});
    QCOMPARE(run.liste.rowCount(), 1);
    const QModelIndex i = run.liste.index(0, ListeEvenements::ColTexte);
    // The first name alone when there is no surname, otherwise the two joined by a space.
    const QString nomComplet = nom.isEmpty() ? prenom : prenom + u' ' + nom;
    QCOMPARE(i.data(ListeEvenements::RoleNom).toString(), nomComplet);
    QCOMPARE(i.data(ListeEvenements::RoleAdresse).toString(), u"m@x.fr"_qs);
    QCOMPARE(i.data(ListeEvenements::RoleTelephone).toString(), u"06 12 34"_qs);
    QCOMPARE(i.data(ListeEvenements::RoleGenre).toInt(), int(GenreDate::Anniversaire));
    const QByteArray ics = texteCalendrier(run.liste, horodatageIcs);
    QCOMPARE(Valeurs(ics, "DESCRIPTION"), QStringList{u"m@x.fr\\n06 12 34"_qs});
    // The name is escaped as summary text, followed by the cake and the age, which is 37 in 2027
    // for a birth in 1990.
    QCOMPARE(Valeurs(ics, "SUMMARY"), QStringList{echapperTexte(nomComplet) + u" 🎂 37 ans"_qs});
    // The 1 is how many days ahead are due: in rappel() 0 gives today's row only, 1 adds
    // tomorrow's, and 3 reaches all four.
    const Rappel r = rappelDe(run.liste, 1);
    QCOMPARE(r.voeux.path(QUrl::FullyDecoded), destinataire);
}

void TstCalendrier::gardeApprendSesChamps()
{
    // A kept birthday that the card gives again with the same text: the kept
    // row has the card's fields; one of the same text but another person's
    // identifier (Paul's text kept as another's), or another text, has none.
    const Run premier({}, Run::contactsDe());
    // Anne's birthday row is first, on 11/02, and Paul's is second.
    const QString anne = premier.liste.cellule(0, ListeEvenements::ColTexte);
    QVERIFY(anne.contains(u"Anne"_qs));
    Reglage r;
    // Anne's exact row text under her own identifier: the kept row should learn her card's fields.
    r.gardes.ajouter(anne, QDateTime(QDate(2027, 2, 11), QTime(12, 0)), u"uid-a"_qs);
    // One more character of text: the same identifier, but no match, so no fields.
    r.gardes.ajouter(anne + u"x"_qs, QDateTime(QDate(2027, 2, 11), QTime(12, 0)), u"uid-a"_qs);
    // Another text under Anne's identifier, so no fields.
    r.gardes.ajouter(u"12/02 Paul"_qs, QDateTime(QDate(2027, 2, 12), QTime(12, 0)), u"uid-a"_qs);
    const QString paul = premier.liste.cellule(1, ListeEvenements::ColTexte);
    // Paul's exact text, but an identifier that is not his card's, so no fields.
    r.gardes.ajouter(paul, QDateTime(QDate(2027, 2, 12), QTime(12, 0)), u"uid-autre"_qs);
    const Run run({}, Run::contactsDe(), r);
    // The card birthdays do not add rows beside the kept ones with the same text, so the four kept
    // rows are all there is.
    QCOMPARE(run.liste.rowCount(), 4); // the birthdays listed once each, kept
    QStringList adresses;
    for (int row = 0; row < run.liste.rowCount(); ++row) {
        QString texte = run.liste.cellule(row, ListeEvenements::ColTexte);
        // Shortens the texts to stable keys. left(5) then keeps "Anne", "Annex", "12/02", and
        // "Paul" followed by the no-break space that came after the date.
        texte.replace(anne, u"Anne"_qs).replace(u"12/02/1985\u00A0Paul"_qs, u"Paul"_qs);
        // Builds "✓ key : name address"; only Anne's kept row has a name and an address, and the
        // others leave two spaces.
        adresses.append((run.liste.estGarde(row) ? u"✓ "_qs : QString()) + texte.left(5) +
                        u" : "_qs +
                        run.liste.index(row, 0).data(ListeEvenements::RoleNom).toString() + u' ' +
                        run.liste.index(row, 0).data(ListeEvenements::RoleAdresse).toString());
    }
    adresses.sort();
    QCOMPARE(adresses, (QStringList{u"✓ 12/02 :  "_qs, u"✓ Anne : Anne Dupont, fille a@x.fr"_qs,
                                    u"✓ Annex :  "_qs, u"✓ Paul\u00A0 :  "_qs}));
    // Her kept row is the same event as her row was.
    const QString uidAnne =
        Uids(texteCalendrier(premier.liste, horodatageIcs)).filter(u"20270211"_qs).value(0);
    QVERIFY(Uids(texteCalendrier(run.liste, horodatageIcs)).contains(uidAnne));
}

void TstCalendrier::pliage_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::newRow("courte") << QByteArray("SUMMARY:abc");
    // "SUMMARY:" is 8 bytes, so 8 + 67 = 75 fits on one line and 8 + 68 = 76 must be folded.
    QTest::newRow("75 octets") << QByteArray("SUMMARY:") + QByteArray(67, 'a');
    QTest::newRow("76 octets") << QByteArray("SUMMARY:") + QByteArray(68, 'a');
    // 8 + 66 = 74 bytes, so the first é would take bytes 75 and 76 and straddle the limit.
    QTest::newRow("é à cheval") << QByteArray("SUMMARY:") + QByteArray(66, 'a') +
                                       QString(40, u'é').toUtf8();
    // Four-byte UTF-8 sequences, which must not be split either.
    QTest::newRow("emoji") << QByteArray("SUMMARY:") + u"🎂"_qs.repeated(60).toUtf8();
}

void TstCalendrier::pliage()
{
    QFETCH(QByteArray, ligne);
    const QByteArray plie = plierLignes(ligne + "\r\nEND:X\r\n");
    QVERIFY(plie.endsWith("\r\nEND:X\r\n"));
    // chopped(2) drops the final CRLF, so the last piece is END:X and split gives no empty tail.
    const QList<QByteArray> morceaux = plie.chopped(2).split('\n');
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        const QByteArray m = morceaux[i].endsWith('\r') ? morceaux[i].chopped(1) : morceaux[i];
        QVERIFY2(m.size() <= 75, m.constData());
        // Every piece between the first line and END:X is a continuation, which starts with a
        // space.
        if (i > 0 && i < morceaux.size() - 1) QVERIFY(m.startsWith(' '));
        // Never a UTF-8 sequence cut in two.
        QVERIFY2(QString::fromUtf8(m).toUtf8() == m, m.constData());
    }
    QByteArray deplie = plie;
    deplie.replace("\r\n ", "");
    // Removing every CRLF followed by a space must give the input back exactly.
    QCOMPARE(deplie, ligne + "\r\nEND:X\r\n");
}

void TstCalendrier::sansDateEnTete_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("attendu");
    // In a contact's row the date is followed by a no-break space; that date is removed and the
    // name's no-break space is kept.
    QTest::newRow("contact") << u"11/02/1990\u00A0Anne\u00A0Roux"_qs << true
                             << u"Anne\u00A0Roux"_qs;
    QTest::newRow("contact, mois en lettres") << u"11 Feb 1990\u00A0Anne"_qs << true << u"Anne"_qs;
    QTest::newRow("ligne") << u"14/2 Saint Valentin"_qs << false << u"Saint Valentin"_qs;
    // A colon after the date also ends it.
    QTest::newRow("deux-points") << u"30-06-07:Ça marche"_qs << false << u"Ça marche"_qs;
    // Only the leading date goes; the no-break spaces after it stay as they are.
    QTest::newRow("âge en espaces insécables") << u"1/3/2000 Fête\u00A0🎉\u00A027\u00A0ans"_qs
                                               << false << u"Fête\u00A0🎉\u00A027\u00A0ans"_qs;
    // With no date in front, the text is returned unchanged.
    QTest::newRow("sans date") << u"### !!! DateErr"_qs << false << u"### !!! DateErr"_qs;
    // Digits followed directly by letters are not a date.
    QTest::newRow("chiffres collés") << u"2CV rallye"_qs << false << u"2CV rallye"_qs;
}

void TstCalendrier::sansDateEnTete()
{
    QFETCH(QString, texte);
    QFETCH(bool, contact);
    QFETCH(QString, attendu);
    QCOMPARE(::sansDateEnTete(texte, contact).toString(), attendu);
}

void TstCalendrier::champsDe_data()
{
    QTest::addColumn<Contact>("contact");
    QTest::addColumn<bool>("telephone");
    QTest::addColumn<bool>("societe");
    // The company and the telephone are empty when the row hides them.
    QTest::addColumn<QStringList>("champs"); // name, company, address, telephone
    const Contact anne =
        personne(u"a"_qs, u"Anne"_qs, u"Roux"_qs, {1, 1, 0}, {QString(), u"a@x.fr"_qs},
                 {QString(), u"06"_qs, u"07"_qs}, u"Acme"_qs);
    QTest::newRow("tout montré") << anne << true << true
                                 << QStringList{u"Anne Roux"_qs, u"Acme"_qs, u"a@x.fr"_qs,
                                                u"06"_qs};
    // The address is still carried when the telephone and the company are hidden.
    QTest::newRow("ce que la ligne cache")
        << anne << false << false
        << QStringList{u"Anne Roux"_qs, QString(), u"a@x.fr"_qs, QString()};
    QTest::newRow("prénom seul") << personne(u"b"_qs, u"Luc"_qs, {}, {1, 1, 0}) << true << false
                                 << QStringList{u"Luc"_qs, QString(), QString(), QString()};
    QTest::newRow("nom seul") << personne(u"b"_qs, {}, u"Luc"_qs, {1, 1, 0}) << true << false
                              << QStringList{u"Luc"_qs, QString(), QString(), QString()};
    // The tab becomes a space and the newline is dropped, giving "L uc"; the CR in the address is
    // dropped.
    QTest::newRow("contrôles") << personne(u"b"_qs, u"L\tu\nc"_qs, {}, {1, 1, 0}, {u"a\r@b.c"_qs})
                               << true << false
                               << QStringList{u"L uc"_qs, QString(), u"a@b.c"_qs, QString()};
}

void TstCalendrier::champsDe()
{
    QFETCH(Contact, contact);
    QFETCH(bool, telephone);
    QFETCH(bool, societe);
    QFETCH(QStringList, champs);
    ReglagesContact r;
    r.afficherTelephone = telephone;
    r.afficherCompagnie = societe;
    // The kind of date, the label and 12 are carried into the fields unchanged.
    const ChampsContact c = ::champsDe(contact, GenreDate::Libelle, u"Rencontre"_qs, 12, r);
    QCOMPARE((QStringList{c.nom, c.societe, c.adresse, c.telephone}), champs);
    QCOMPARE(c.genre, GenreDate::Libelle);
    QCOMPARE(c.libelle, u"Rencontre"_qs);
    QCOMPARE(c.finContact, 12);
}

void TstCalendrier::adresseVoeux_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("destinataire"); // "" : no usable address
    QTest::newRow("anniversaire") << "Anne Dupont"
                                  << "anne@x.fr"
                                  << "Anne Dupont <anne@x.fr>";
    // The comma would split the recipient in two, so the display name is quoted.
    QTest::newRow("virgule : un seul destinataire") << "Dupont, Anne"
                                                    << "anne@x.fr"
                                                    << "\"Dupont, Anne\" <anne@x.fr>";
    QTest::newRow("point") << "A. Roux"
                           << "a@x.fr"
                           << "\"A. Roux\" <a@x.fr>";
    // A backslash is doubled within the quotes.
    QTest::newRow("barre oblique inverse") << "A\\B"
                                           << "a@x.fr"
                                           << "\"A\\\\B\" <a@x.fr>";
    QTest::newRow("cinq caractères") << "A"
                                     << "a@b.c"
                                     << "A <a@b.c>";
    QTest::newRow("quatre caractères") << "A"
                                       << "a@bc"
                                       << "";
    // With no name, the recipient is the bare address.
    QTest::newRow("sans nom") << ""
                              << "anne@x.fr"
                              << "anne@x.fr";
    QTest::newRow("sans adresse") << "Paul Martin"
                                  << ""
                                  << "";
    // '&', '?' and '+' come back intact once the path is fully decoded.
    QTest::newRow("caractères à coder") << "Zoé & Lou?"
                                        << "z+l@x.fr"
                                        << "Zoé & Lou? <z+l@x.fr>";
}

void TstCalendrier::adresseVoeux()
{
    QFETCH(QString, nom);
    QFETCH(QString, adresse);
    QFETCH(QString, destinataire);
    ChampsContact c;
    c.nom = nom;
    c.adresse = adresse;
    const QUrl url = ::adresseVoeux(c);
    if (destinataire.isEmpty()) {
        // No usable address gives an empty URL, not an invalid one.
        QVERIFY(url.isEmpty());
        return;
    }
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(QUrl::FullyDecoded), destinataire);
    // The subject is the localised birthday wishes text.
    QCOMPARE(QUrlQuery(url).queryItemValue("Subject", QUrl::FullyDecoded),
             Localisation::Txt_BonAnniv());
}

void TstCalendrier::rappel()
{
    const Run run(lignesDe);
    // Due within 1 day: today's file line and Anne tomorrow, but not Paul on the 12th.
    const Rappel r = rappelDe(run.liste, 1);
    QCOMPARE(r.nombre, 2);
    // The count, then the first row due.
    QCOMPARE(r.resume, u"2 événements, dont 10/02 Galette; des rois"_qs);
    QCOMPARE(r.corps, u"Aujourd'hui : 10/02 Galette; des rois\n"
                      "Demain : 11/02/1990 Anne Dupont, fille <a@x.fr> +33 6 12 🎂 37 ans"_qs);
    QCOMPARE(r.voeux.scheme(), u"mailto"_qs);
    // The comma in her name makes the display name quoted.
    QCOMPARE(r.voeux.path(QUrl::FullyDecoded), u"\"Anne Dupont, fille\" <a@x.fr>"_qs);
    // Three days ahead reaches 13/02, so all four rows are due.
    QCOMPARE(rappelDe(run.liste, 3).nombre, 4);
    // A single row uses the singular word and a colon instead of "dont".
    QCOMPARE(rappelDe(run.liste, 0).resume, u"1 événement : 10/02 Galette; des rois"_qs);
    // Today's only row is a file line, so there are no wishes.
    QCOMPARE(rappelDe(run.liste, 0).voeux, QUrl());
    // 01/01 is outside the window, so nothing is listed and nothing is due.
    QCOMPARE(rappelDe(Run({u"01/01 Loin"_qs}, {}).liste, 7).nombre, 0);
}

void TstCalendrier::rappelBorne_data()
{
    QTest::addColumn<int>("dus");
    QTest::addColumn<int>("lignes"); // of the body, "et N autres" included
    QTest::addColumn<int>("autres"); // 0: every row has its line
    QTest::newRow("un") << 1 << 1 << 0;
    QTest::newRow("autant que de lignes") << LignesRappel << LignesRappel << 0;
    // One row more than the lines: LignesRappel - 1 rows are shown, and the last line counts the
    // other 2.
    QTest::newRow("une de trop") << LignesRappel + 1 << LignesRappel << 2;
    // 1000 rows: LignesRappel - 1 are shown and 1000 - (LignesRappel - 1) are counted on the last
    // line.
    QTest::newRow("mille") << 1000 << LignesRappel << 1000 - LignesRappel + 1;
}

void TstCalendrier::rappelBorne()
{
    // Many rows due: the first ones, then how many more; the count is all of them.
    QFETCH(int, dus);
    QFETCH(int, lignes);
    QFETCH(int, autres);
    QStringList evenements;
    for (int i = 0; i < dus; ++i)
        evenements.append(u"10/02 Événement n° %1 "_qs.arg(i) + QString(150, u'x'));
    const Run run(evenements, {});
    const Rappel r = rappelDe(run.liste, 1);
    QCOMPARE(r.nombre, dus);
    // The summary starts with the full count, not the number of lines shown.
    QVERIFY(r.resume.startsWith(dus == 1 ? u"1 "_qs : QString::number(dus) + u' '));
    const QStringList corps = r.corps.split(u'\n');
    QCOMPARE(corps.size(), lignes);
    QVERIFY(r.corps.size() < 200 * (LignesRappel + 1));
    // The "and N others" text with its value marker replaced by the number of rows not shown.
    const QString suite = Localisation::Txt_EtNAutres().replace(Fncts::MarqueurValeur.toString(),
                                                                QString::number(autres));
    // The last line is that text exactly when rows were left out.
    QCOMPARE(corps.constLast() == suite, autres > 0);
    // The bool counts as 0 or 1, so the "others" line is skipped when there is one.
    for (int i = 0; i < corps.size() - (autres > 0); ++i)
        QVERIFY2(corps[i].contains(u"Événement n° "_qs), qPrintable(corps[i]));
}

void TstCalendrier::voeuxSeulementPourUnAnniversaire()
{
    QList<Contact> deux = Run::contactsDe();
    // Paul now has an address too.
    deux[1].emails = {u"p@x.fr"_qs};
    const Run run(lignesDe, deux);
    // Within one day only Anne's birthday is due, so she gets the wishes.
    QCOMPARE(rappelDe(run.liste, 1).voeux.isEmpty(), false);
    // Within two days both birthdays have an address, so there is no single recipient.
    QCOMPARE(rappelDe(run.liste, 2).voeux, QUrl()); // two birthdays with an address
    // A death or a labelled date due is no occasion to send wishes; a
    // wedding anniversary is.
    const DateNaissance demain{11, 2, 1990};
    for (const auto& [date, voeux] :
         {std::pair{AutreDate{AutreDate::Deces, demain, {}}, false},
          std::pair{AutreDate{AutreDate::Libelle, demain, u"Rencontre"_qs}, false},
          std::pair{AutreDate{AutreDate::Mariage, demain, {}}, true}}) {
        Contact c = deux[1];
        c.naissance = {};
        c.autresDates = {date};
        const Run run({}, {c});
        QCOMPARE(run.liste.rowCount(), 1);
        // Only the wedding anniversary gives wishes; the death and the labelled date give an empty
        // URL.
        QCOMPARE(rappelDe(run.liste, 1).voeux.isEmpty(), !voeux);
    }
}

QTEST_GUILESS_MAIN(TstCalendrier)
#include "tst_calendrier.moc"
