// The vCard reader on files shaped like the exports of contacts applications,
// phones, web services and sync tools, and on the edge cases of the format.
#include "engine/addressbook/lecteur_vcard.h"

#include <QFile>
#include <QtTest>

namespace
{

QByteArray fixture(const QString& nom)
{
    QFile f(QStringLiteral(QUORISEL_FIXTURES "/") + nom);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(nom));
    return f.readAll();
}

// Every test parses through this one entry point, VCard::lireCartes, which returns one Contact per
// card kept, in the order the cards appear in the bytes.
QList<Contact> lire(const QByteArray& octets)
{
    return VCard::lireCartes(octets);
}

// "first last" of each card, to check which cards came through.
QStringList nomsDe(const QList<Contact>& contacts)
{
    // Joins the first name and then the last name with '|', so "N:A;B" yields "B|A". The structure
    // rows list their expected cards in this form.
    QStringList noms;
    for (const Contact& c : contacts)
        noms.append(c.prenom + u'|' + c.nom);
    return noms;
}

// Returns the uid only when exactly one card comes out, else the marker "<no card>". A parse that
// drops or splits the card then fails the comparison instead of indexing out of range.
QString uidDe(const QByteArray& carte)
{
    const QList<Contact> contacts = lire(carte);
    return contacts.size() == 1 ? contacts[0].uid : QStringLiteral("<no card>");
}

} // namespace

// Data-driven Qt Test cases: each *_data slot fills a table, and the slot of the same name runs
// once per row, reading its columns with QFETCH in the declared types.
class TstLecteurVCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtures_data();
    void fixtures();
    void cartesParFichier_data();
    void cartesParFichier();
    void dates_data();
    void dates();
    void structure_data();
    void structure();
    void autresDates_data();
    void autresDates();
    void identifiantDeriveStable();
    void uidInutilisable_data();
    void uidInutilisable();
};

void TstLecteurVCard::fixtures_data()
{
    // One row per card of a fixture file: the file, the card's zero-based position in the reader's
    // result, then every field expected on that Contact.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("uid"); // empty: derived from the card
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("societe");
    QTest::addColumn<QStringList>("emails");
    QTest::addColumn<QStringList>("telephones");
    QTest::addColumn<QList<int>>("naissance"); // day, month, year (0: none)

    const QString tel21 = QStringLiteral("telephone_21_utf8.vcf");
    // Card 0 of the UTF-8 phone export: quoted-printable names come out decoded as UTF-8, and the
    // photo must leave the compared fields untouched.
    QTest::newRow("2.1 QP UTF-8, photo")
        << tel21 << 0 << ""
        << "Jürgen"
        << "Müller"
        << "" << QStringList{"juergen@example.de"}
        << QStringList{"+49 170 1234567", "+49 30 123456"} << QList<int>{24, 5, 1970};
    // An empty e-mail stays in the list as an empty string, and a birthday without a year keeps
    // its day and month with annee 0.
    QTest::newRow("2.1 QP soft break, empty e-mail, no year")
        << tel21 << 1 << ""
        << "Françoise Marie Angélique"
        << "Éloïse"
        << "" << QStringList{""} << QStringList{} << QList<int>{15, 3, 0};

    const QString lat = QStringLiteral("carnet_21_latin1.vcf");
    QTest::newRow("2.1 QP Latin-1, bare parameters")
        << lat << 0 << ""
        << "José"
        << "Garçon"
        << "Société Générale" << QStringList{"jose@example.fr"}
        << QStringList{"01 23 45 67 89", "06 00 00 00 00"} << QList<int>{1, 1, 1965};
    // Index 1 is the card after the broken one, so the broken card must neither shift nor swallow
    // it. A date-time birthday keeps only its date.
    QTest::newRow("2.1 Windows-1252 after a broken card, date-time, UID #")
        << lat << 1 << ""
        << "Frédéric"
        << "€uro"
        << "" << QStringList{} << QStringList{} << QList<int>{31, 12, 1999};

    const QString bur = QStringLiteral("bureau_30.vcf");
    // An explicit UID is compared exactly, and the placeholder year turns into 0 while day and
    // month stay.
    QTest::newRow("3.0 groups, escapes, photo, placeholder year")
        << bur << 0 << "5D6A3E2C-7B1F-4C7E-9A0B-1D2E3F405162"
        << "Anne-Claire"
        << "Dupont"
        << "Dupont & Fils, SARL" << QStringList{"anne@example.fr", "anne.dupont@example.com"}
        << QStringList{"+33 6 12 34 56 78", "+33 1 00 00 00 00"} << QList<int>{24, 5, 0};
    // The expected first name ends in a literal backslash followed by n, not a line break. The
    // last name keeps its semicolon and comma as plain text.
    QTest::newRow("3.0 escaped separators, empty first company, 29 February")
        << bur << 1 << "urn:uuid:0e7a1b2c-3d4e-5f60-7182-93a4b5c6d7e8"
        << "Se\\n"
        << "O;Brien, Jr."
        << "" << QStringList{} << QStringList{} << QList<int>{29, 2, 1984};

    const QString web = QStringLiteral("web_30.vcf");
    QTest::newRow("3.0 --MM-DD, no UID")
        << web << 0 << ""
        << "Paul"
        << "Martin"
        << "" << QStringList{"paul@example.org"} << QStringList{"+33 7 00 00 00 01"}
        << QList<int>{24, 5, 0};
    // With an empty N, the first name is taken from FN and the last name stays empty. The company
    // here equals FN as well.
    QTest::newRow("3.0 empty N: name from FN")
        << web << 1 << ""
        << "Acme Corp"
        << ""
        << "Acme Corp" << QStringList{} << QStringList{} << QList<int>{9, 9, 2001};
    // Same name and year-less birthday as card 0, but cartesParFichier still requires the three
    // cards of this file to get three distinct identifiers.
    QTest::newRow("3.0 --MMDD") << web << 2 << ""
                                << "Paul"
                                << "Martin"
                                << "" << QStringList{"autre@example.org"} << QStringList{}
                                << QList<int>{24, 5, 0};

    // Every line ends in CR CR LF, as some phones write.
    const QString crcrlf = QStringLiteral("telephone_21_crcrlf.vcf");
    QTest::newRow("2.1 CR CR LF, QP soft break")
        << crcrlf << 0 << ""
        << "Amélie"
        << "Léger"
        << "" << QStringList{"amelie@example.fr"} << QStringList{"+33 6 98 76 54 32"}
        << QList<int>{14, 7, 1985};
    QTest::newRow("2.1 CR CR LF, second card")
        << crcrlf << 1 << ""
        << "Bastien"
        << "Roux"
        << "" << QStringList{} << QStringList{"01 44 55 66 77"} << QList<int>{30, 12, 1992};

    // Empty values are read as they stand: the event text skips them.
    const QString vide = QStringLiteral("messagerie_email_vide.vcf");
    // Empty entries keep their place: in both lists the empty value comes first and the real one
    // second.
    QTest::newRow("3.0 empty preferred e-mail and telephone first")
        << vide << 0 << "mail-linh"
        << "Linh"
        << "Nguyen"
        << "" << QStringList{"", "linh.nguyen@example.net"} << QStringList{"", "+33 7 12 34 56 78"}
        << QList<int>{8, 3, 1979};

    const QString cou = QStringLiteral("courrier_40.vcf");
    // The expected telephone carries no URI scheme, and the 29 February without a year is kept as
    // valid.
    QTest::newRow("4.0 tel URI, --0229, data URI photo")
        << cou << 0 << "urn:uuid:6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e"
        << "Ännchen"
        << "Weiß"
        << "" << QStringList{"aennchen@example.de"} << QStringList{"+49-170-555-0100"}
        << QList<int>{29, 2, 0};
    // A text birthday yields zeros for day, month and year, and valide() false.
    QTest::newRow("4.0 text birthday is none")
        << cou << 1 << "texte-1"
        << "Texte"
        << "Ancien"
        << "" << QStringList{} << QStringList{} << QList<int>{0, 0, 0};
    // An empty telephone value is listed as one empty string, not dropped.
    QTest::newRow("4.0 date-time: the date as written")
        << cou << 2 << "heure-1"
        << "Avec"
        << "Heure"
        << "" << QStringList{} << QStringList{""} << QList<int>{24, 5, 1970};
}

// Without an expected UID, the derived one must start with "vcf-" and be 20 characters long. All
// three date fields and valide() are checked.
void TstLecteurVCard::fixtures()
{
    QFETCH(QString, fichier);
    QFETCH(int, index);
    QFETCH(QString, uid);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, societe);
    QFETCH(QStringList, emails);
    QFETCH(QStringList, telephones);
    QFETCH(QList<int>, naissance);

    const QList<Contact> contacts = lire(fixture(fichier));
    // Stops the row before indexing past the end when the file yields fewer cards than the row
    // expects.
    QVERIFY(index < contacts.size());
    const Contact& c = contacts[index];
    // An empty uid column means "derived", so the row checks only the form of the identifier, not
    // its value.
    if (uid.isEmpty())
        QVERIFY2(c.uid.startsWith(u"vcf-") && c.uid.size() == 20, qPrintable(c.uid));
    else
        QCOMPARE(c.uid, uid);
    QCOMPARE(c.prenom, prenom);
    QCOMPARE(c.nom, nom);
    QCOMPARE(c.societe, societe);
    QCOMPARE(c.emails, emails);
    QCOMPARE(c.telephones, telephones);
    QCOMPARE(c.naissance.jour, naissance[0]);
    QCOMPARE(c.naissance.mois, naissance[1]);
    QCOMPARE(c.naissance.annee, naissance[2]);
    // valide() must follow the day alone: a year-less date such as 24/5/0 is still valid.
    QCOMPARE(c.naissance.valide(), naissance[0] != 0);
}

void TstLecteurVCard::cartesParFichier_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("nombre");
    QTest::newRow("phone 2.1") << "telephone_21_utf8.vcf" << 2;
    // One card cut by the next; the last one, cut by the end of the file, is read.
    QTest::newRow("Latin-1 2.1, broken cards") << "carnet_21_latin1.vcf" << 3;
    QTest::newRow("desktop 3.0") << "bureau_30.vcf" << 2;
    QTest::newRow("web 3.0") << "web_30.vcf" << 3;
    QTest::newRow("mail client 4.0") << "courrier_40.vcf" << 3;
    QTest::newRow("phone 2.1, CR CR LF") << "telephone_21_crcrlf.vcf" << 2;
    QTest::newRow("mail 3.0, empty addresses") << "messagerie_email_vide.vcf" << 2;
}

// The uids go into a set, so a set smaller than the card count means two cards shared an
// identifier, whether explicit or derived.
void TstLecteurVCard::cartesParFichier()
{
    QFETCH(QString, fichier);
    QFETCH(int, nombre);
    const QList<Contact> contacts = lire(fixture(fichier));
    QCOMPARE(contacts.size(), nombre);
    // Distinct cards get distinct identifiers.
    QSet<QString> uids;
    for (const Contact& c : contacts)
        uids.insert(c.uid);
    QCOMPARE(uids.size(), nombre);
}

// Each row is one BDAY line. The expected day, month and year are all 0 when no birthday must be
// read.
void TstLecteurVCard::dates_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("jour");
    QTest::addColumn<int>("mois");
    QTest::addColumn<int>("annee"); // with jour 0: no birthday

    QTest::newRow("basic") << QByteArray("BDAY:19700524") << 24 << 5 << 1970;
    QTest::newRow("extended") << QByteArray("BDAY:1970-05-24") << 24 << 5 << 1970;
    QTest::newRow("spaces") << QByteArray("BDAY: 1970-05-24 ") << 24 << 5 << 1970;
    QTest::newRow("stray CR") << QByteArray("BDAY:1970-05-24\r \r\r") << 24 << 5 << 1970;
    // A date-time keeps its date as written: 23:30 at -05:00 (next row) is still the 24th, with no
    // shift to UTC.
    QTest::newRow("date-time Z") << QByteArray("BDAY:19700524T120000Z") << 24 << 5 << 1970;
    QTest::newRow("date-time late, offset")
        << QByteArray("BDAY:1970-05-24T23:30:00-05:00") << 24 << 5 << 1970;
    QTest::newRow("VALUE=date") << QByteArray("BDAY;VALUE=date:19700524") << 24 << 5 << 1970;
    // Quoted-printable is decoded before the date is parsed, so =2D becomes a hyphen and the
    // extended form applies.
    QTest::newRow("QP 2.1") << QByteArray("BDAY;ENCODING=QUOTED-PRINTABLE:1970=2D05=2D24") << 24
                            << 5 << 1970;
    QTest::newRow("--MMDD") << QByteArray("BDAY:--0524") << 24 << 5 << 0;
    QTest::newRow("--MM-DD") << QByteArray("BDAY:--05-24") << 24 << 5 << 0;
    QTest::newRow("--0229") << QByteArray("BDAY;VALUE=date:--0229") << 29 << 2 << 0;
    // Year 0000 reads as no year: annee 0, with day and month kept, so the date stays valid.
    QTest::newRow("year 0000") << QByteArray("BDAY:0000-05-24") << 24 << 5 << 0;
    // The common exporters' "unknown year", without its parameter.
    QTest::newRow("1604 without the parameter") << QByteArray("BDAY:1604-03-15") << 15 << 3 << 0;
    // 1604 is a placeholder in the basic form too, while 1605 on the next row is kept as a real
    // year.
    QTest::newRow("1604, basic form") << QByteArray("BDAY:16040315") << 15 << 3 << 0;
    QTest::newRow("1605 is a year") << QByteArray("BDAY:1605-03-15") << 15 << 3 << 1605;
    // When the omit-year parameter equals the year written, the year is dropped. The next row
    // shows that parameter names and values match case-insensitively and with their quotes
    // removed.
    QTest::newRow("placeholder year")
        << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1604-05-24") << 24 << 5 << 0;
    QTest::newRow("placeholder, quoted, lower case")
        << QByteArray("bday;x-apple-omit-year=\"1604\";value=date:1604-05-24") << 24 << 5 << 0;
    // The parameter drops the year only when it matches: 1970 against 1604 stays 1970.
    QTest::newRow("placeholder parameter, real year")
        << QByteArray("BDAY;X-APPLE-OMIT-YEAR=1604:1970-05-24") << 24 << 5 << 1970;
    QTest::newRow("29 February, leap") << QByteArray("BDAY:2000-02-29") << 29 << 2 << 2000;
    // 1900 is divisible by 100 but not by 400, so it is not a leap year. An impossible date gives
    // all zeros rather than a clamped day.
    QTest::newRow("29 February, common") << QByteArray("BDAY:1900-02-29") << 0 << 0 << 0;
    QTest::newRow("30 February") << QByteArray("BDAY:1970-02-30") << 0 << 0 << 0;
    QTest::newRow("month 13") << QByteArray("BDAY:19701324") << 0 << 0 << 0;
    QTest::newRow("VALUE=text") << QByteArray("BDAY;VALUE=text:circa 1800") << 0 << 0 << 0;
    QTest::newRow("free text") << QByteArray("BDAY:circa 1800") << 0 << 0 << 0;
    // Partial dates that lack a day or a month are rejected as a whole.
    QTest::newRow("year only") << QByteArray("BDAY:1970") << 0 << 0 << 0;
    QTest::newRow("year and month") << QByteArray("BDAY:1970-05") << 0 << 0 << 0;
    QTest::newRow("day only") << QByteArray("BDAY:---24") << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray("BDAY:") << 0 << 0 << 0;
    // A base64-encoded BDAY gives no birthday.
    QTest::newRow("base64") << QByteArray("BDAY;ENCODING=b:MTk3MDA1MjQ=") << 0 << 0 << 0;
}

void TstLecteurVCard::dates()
{
    QFETCH(QByteArray, ligne);
    QFETCH(int, jour);
    QFETCH(int, mois);
    QFETCH(int, annee);
    // Wraps the row's line between a 3.0 header with a name and END:VCARD, all ending in CRLF. The
    // row supplies its line without a line end.
    const QList<Contact> contacts =
        lire("BEGIN:VCARD\r\nVERSION:3.0\r\nN:D;J\r\n" + ligne + "\r\nEND:VCARD\r\n");
    QCOMPARE(contacts.size(), 1);
    const DateNaissance d = contacts[0].naissance;
    QCOMPARE(d.valide(), jour != 0);
    QCOMPARE(d.jour, jour);
    QCOMPARE(d.mois, mois);
    QCOMPARE(d.annee, annee);
}

void TstLecteurVCard::autresDates_data()
{
    QTest::addColumn<QByteArray>("lignes");
    // "kind d/m/y label" per date, in order, and "(autre)"… for a standard label
    QTest::addColumn<QStringList>("dates");
    // Each expected string is M for a wedding anniversary, D for a death date or L for a labelled
    // date, then day/month/year and the label. A space stays at the end when the label is empty.
    QTest::newRow("vCard 4 ANNIVERSARY")
        << QByteArray("ANNIVERSARY:19940618\r\n") << QStringList{"M 18/6/1994 "};
    QTest::newRow("the address books' names")
        << QByteArray("X-ANNIVERSARY:1994-06-18\r\nX-EVOLUTION-ANNIVERSARY:1995-06-18\r\n"
                      "X-KADDRESSBOOK-X-Anniversary:1996-06-18\r\nx-ms-anniversary:19970618\r\n")
        << QStringList{"M 18/6/1994 ", "M 18/6/1995 ", "M 18/6/1996 ", "M 18/6/1997 "};
    // The year-less form, 1604 and a matching omit-year parameter all give year 0, as for
    // birthdays. Here 1900 is dropped only because the parameter names it.
    QTest::newRow("DEATHDATE, year-less and placeholder forms")
        << QByteArray("DEATHDATE:--0203\r\nANNIVERSARY:1604-07-08\r\n"
                      "ANNIVERSARY;X-APPLE-OMIT-YEAR=1900:1900-09-10\r\n")
        << QStringList{"D 3/2/0 ", "M 8/7/0 ", "M 10/9/0 "};
    // Text values and impossible dates are left out of the list entirely, not stored as zeros.
    QTest::newRow("text and broken dates are none")
        << QByteArray("ANNIVERSARY;VALUE=text:en juin\r\nDEATHDATE:1990-02-30\r\n")
        << QStringList{};
    // Each X-ABDATE pairs with the X-ABLabel of its own group, in either order, and groups compare
    // case-insensitively (item2 against ITEM2). The anniversary label makes a wedding date, and an
    // unlabelled date gets an empty label.
    QTest::newRow("Apple's labelled dates")
        << QByteArray("item1.X-ABDATE:2010-05-04\r\nitem1.X-ABLabel:_$!<Anniversary>!$_\r\n"
                      "item2.X-ABLabel:Rencontre\r\nITEM2.X-ABDATE;type=pref:2012-01-02\r\n"
                      "item3.X-ABDATE:--1224\r\nitem3.X-ABLabel:_$!<Other>!$_\r\n"
                      "item4.X-ABDATE:2001-01-01\r\n")
        << QStringList{"M 4/5/2010 ", "L 2/1/2012 Rencontre", "L 24/12/0 Other (autre)",
                       "L 1/1/2001 "};
    // The standard labels are named in the user's language; the same word
    // written freely, or an unknown word in the standard form, stays as it is.
    QTest::newRow("standard labels")
        << QByteArray("item1.X-ABDATE:2010-05-04\r\nitem1.X-ABLabel:_$!<Home>!$_\r\n"
                      "item2.X-ABDATE:2010-05-05\r\nitem2.X-ABLabel:_$!<work>!$_\r\n"
                      "item3.X-ABDATE:2010-05-06\r\nitem3.X-ABLabel:_$!<School>!$_\r\n"
                      "item4.X-ABDATE:2010-05-07\r\nitem4.X-ABLabel:Other\r\n"
                      "item5.X-ABDATE:2010-05-08\r\nitem5.X-ABLabel:_$!<Pony>!$_\r\n")
        << QStringList{"L 4/5/2010 Home (domicile)", "L 5/5/2010 Work (travail)",
                       "L 6/5/2010 School (école)", "L 7/5/2010 Other", "L 8/5/2010 Pony"};
    // Without a label, the date's TYPE names it: a wedding anniversary, a
    // standard label, or a label of its own.
    QTest::newRow("TYPE without a label")
        << QByteArray("X-ABDATE;TYPE=ANNIVERSARY:2005-06-07\r\n"
                      "X-ABDATE;TYPE=Wedding:2004-06-07\r\n"
                      "X-ABDATE;TYPE=pref,OTHER:2003-06-07\r\n"
                      "X-ABDATE;type=pref;TYPE=\"work\":2002-06-07\r\n"
                      "X-ABDATE;ANNIVERSARY:2001-06-07\r\n"
                      "item1.X-ABDATE;TYPE=ANNIVERSARY:2000-06-07\r\nitem1.X-ABLabel:Rencontre\r\n")
        << QStringList{"M 7/6/2005 ",
                       "L 7/6/2004 Wedding",
                       "L 7/6/2003 Other (autre)",
                       "L 7/6/2002 Work (travail)",
                       "M 7/6/2001 ",
                       "L 7/6/2000 Rencontre"};
    // After QP decoding as UTF-8, unfolding and unescaping, the escaped line break and the spaces
    // around it collapse into a single space.
    QTest::newRow("a label with escapes, QP and line breaks")
        << QByteArray("item1.X-ABDATE:2010-05-04\r\n"
                      "item1.X-ABLabel;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:F=C3=AAte\\n du\r\n "
                      " chat\r\n")
        << QStringList{"L 4/5/2010 Fête du chat"};
}

// Every card also has a 1970 birthday, checked last, so the extra date properties must not replace
// or alter it.
void TstLecteurVCard::autresDates()
{
    QFETCH(QByteArray, lignes);
    QFETCH(QStringList, dates);
    const QList<Contact> contacts = lire(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:D;J\r\nBDAY:1970-05-24\r\n" + lignes + "END:VCARD\r\n");
    QCOMPARE(contacts.size(), 1);
    // Indexed by int(a.standard), so the order of these suffixes must follow the values of that
    // field's enumeration, with 0 meaning no standard label.
    const QStringList standards{"", " (autre)", " (domicile)", " (travail)", " (école)"};
    QStringList lues;
    for (const AutreDate& a : contacts[0].autresDates)
        lues << QStringLiteral("%1 %2/%3/%4 %5")
                        .arg(QStringView(a.genre == AutreDate::Mariage ? u"M"
                                         : a.genre == AutreDate::Deces ? u"D"
                                                                       : u"L"))
                        .arg(a.date.jour)
                        .arg(a.date.mois)
                        .arg(a.date.annee)
                        .arg(a.libelle) +
                    standards.at(int(a.standard));
    QCOMPARE(lues, dates);
    QCOMPARE(contacts[0].naissance.annee, 1970);
}

void TstLecteurVCard::structure_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms"); // "first|last" per card read

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // The last card, cut by the end of the file, lost only its end line.
    QTest::newRow("no END at the end")
        << QByteArray("BEGIN:VCARD\nN:A;B\nEND:VCARD\nBEGIN:VCARD\nN:C;D\n")
        << QStringList{"B|A", "D|C"};
    // An agent card that is opened and never closed is dropped along with the rest of the file,
    // while the outer card is kept.
    QTest::newRow("no END, agent card open at the end")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:A;B\nAGENT:\nBEGIN:VCARD\nN:X;Y\n")
        << QStringList{"B|A"};
    // A trailing dot after END:VCARD still closes the card, both at the end of the file and before
    // the next BEGIN.
    QTest::newRow("END:VCARD. then the end of the file")
        << QByteArray("BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:C;D\r\nEND:VCARD.")
        << QStringList{"B|A", "D|C"};
    QTest::newRow("END:VCARD. before the next card")
        << QByteArray("BEGIN:VCARD\nN:A;B\nEND:VCARD.\nBEGIN:VCARD\nN:C;D\nEND:VCARD\n")
        << QStringList{"B|A", "D|C"};
    // A quoted-printable line ending in = joins the line after it, but it must not pull END:VCARD.
    // into the note.
    QTest::newRow("QP soft break does not swallow END:VCARD.")
        << QByteArray("BEGIN:VCARD\nN:A;B\nNOTE;QUOTED-PRINTABLE:x=\nEND:VCARD.\n"
                      "BEGIN:VCARD\nN:C;D\nEND:VCARD\n")
        << QStringList{"B|A", "D|C"};
    // A card still open when the next BEGIN arrives is dropped, and only the complete card
    // follows.
    QTest::newRow("cut by the next BEGIN")
        << QByteArray("BEGIN:VCARD\nN:A;B\nBEGIN:VCARD\nN:C;D\nEND:VCARD\n") << QStringList{"D|C"};
    // Lines outside any card are ignored, including properties and a stray END before the first
    // BEGIN.
    QTest::newRow("END without BEGIN, text around")
        << QByteArray("junk\nN:X;Y\nEND:VCARD\n\nBEGIN:VCARD\nN:A;B\nEND:VCARD\ntrailer")
        << QStringList{"B|A"};
    QTest::newRow("no line break at the end")
        << QByteArray("BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD") << QStringList{"B|A"};
    QTest::newRow("mixed CRLF and LF")
        << QByteArray("BEGIN:VCARD\r\nN:A;B\nEND:VCARD\r\nBEGIN:VCARD\nN:C;D\r\nEND:VCARD\n")
        << QStringList{"B|A", "D|C"};
    // Any run of CR before LF is one line end.
    QTest::newRow("CR CR LF") << QByteArray("BEGIN:VCARD\r\r\nN:A;B\r\r\nEND:VCARD\r\r\n")
                              << QStringList{"B|A"};
    QTest::newRow("stray CRs on BEGIN and END")
        << QByteArray("BEGIN:VCARD\r\r\r\nN:A;B\nEND:VCARD \r\n") << QStringList{"B|A"};
    QTest::newRow("CRs at the very end")
        << QByteArray("BEGIN:VCARD\nN:A;B\nEND:VCARD\r\r") << QStringList{"B|A"};
    // Both joins work with CR CR LF: the soft break joins A and Z into AZ, and the fold joins x
    // and y.
    QTest::newRow("CR CR LF folded and soft-broken")
        << QByteArray("BEGIN:VCARD\r\r\nN;ENCODING=QUOTED-PRINTABLE:A=\r\r\nZ;B\r\r\n"
                      "FN:x\r\r\n y\r\r\nEND:VCARD\r\r\n")
        << QStringList{"B|AZ"};
    QTest::newRow("letter case") << QByteArray("begin:vcard\nn:a;b\nEnd:VCard\n")
                                 << QStringList{"b|a"};
    QTest::newRow("folded with space and tab")
        << QByteArray("BEGIN:VCARD\nN:Dup\n ont;Je\n\tan\nEND:VCARD\n")
        << QStringList{"Jean|Dupont"};
    // Unfolding happens before the property name is read, so END:V followed by a folded CARD still
    // closes the card.
    QTest::newRow("folded property name")
        << QByteArray("BEGIN:VCARD\nN:A;B\nEND:V\n CARD\n") << QStringList{"B|A"};
    QTest::newRow("group") << QByteArray("BEGIN:VCARD\nitem1.N:A;B\nEND:VCARD\n")
                           << QStringList{"B|A"};
    // Base64 continuation lines and blank lines have no colon. They are skipped without ending the
    // card.
    QTest::newRow("lines without a colon inside a card")
        << QByteArray(
               "BEGIN:VCARD\nPHOTO;ENCODING=BASE64:AAAA\nBBBBCCCC\nDDDD\n\nN:A;B\nEND:VCARD\n")
        << QStringList{"B|A"};
    // A colon inside a quoted parameter value does not end the parameters. The value starts at the
    // first unquoted colon.
    QTest::newRow("quoted colon in a parameter")
        << QByteArray("BEGIN:VCARD\nN;X-P=\"a:b;c\":A;B\nEND:VCARD\n") << QStringList{"B|A"};
    QTest::newRow("QP soft break does not swallow END")
        << QByteArray("BEGIN:VCARD\nN:A;B\nNOTE;QUOTED-PRINTABLE:x=\nEND:VCARD\n")
        << QStringList{"B|A"};
    // The soft break joins the next line into the ignored NOTE, so the first N line is consumed
    // and the second N gives the name.
    QTest::newRow("QP soft break on an ignored property")
        << QByteArray("BEGIN:VCARD\nNOTE;ENCODING=QUOTED-PRINTABLE:x=\nN:not a name\nN:A;B\n"
                      "END:VCARD\n")
        << QStringList{"B|A"};
    // The inner agent card yields no contact of its own, and its N does not replace the outer
    // card's name.
    QTest::newRow("2.1 agent card inside")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:A;B\nAGENT:\nBEGIN:VCARD\nVERSION:2.1\n"
                      "N:Agent;Ag\nEND:VCARD\nEMAIL:b@a.fr\nEND:VCARD\n")
        << QStringList{"B|A"};
    // Version 2.1 keeps a comma inside a component. In 3.0 (next row) a component's values are
    // split at commas and joined with a space.
    QTest::newRow("2.1 no comma splitting")
        << QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:A,Z;B\nEND:VCARD\n") << QStringList{"B|A,Z"};
    QTest::newRow("3.0 several values of a component")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:A;Jean,Paul;;;\nEND:VCARD\n")
        << QStringList{"Jean Paul|A"};
    QTest::newRow("FN escapes") << QByteArray("BEGIN:VCARD\nFN:A\\, B\\;C\nEND:VCARD\n")
                                << QStringList{"A, B;C|"};
    // Left for the event text's cleaning, which deletes them.
    QTest::newRow("tab and line break kept in names")
        << QByteArray("BEGIN:VCARD\nN:Du\tpont;Je\\nan\nEND:VCARD\n")
        << QStringList{"Je\nan|Du\tpont"};
    // N is used even though FN comes first, and an empty first name stays empty rather than being
    // taken from FN.
    QTest::newRow("N first, FN does not replace it")
        << QByteArray("BEGIN:VCARD\nFN:Full\nN:A;;;;\nEND:VCARD\n") << QStringList{"|A"};
    // With an unknown charset, bytes that form valid UTF-8 are read as UTF-8, and the others as a
    // single-byte encoding, as the next rows show.
    QTest::newRow("unknown charset, UTF-8 bytes")
        << QByteArray("BEGIN:VCARD\nN;CHARSET=X-NONE:\xC3\xA9;\xC3\xA8\nEND:VCARD\n")
        << QStringList{"è|é"};
    QTest::newRow("unknown charset, Latin-1 bytes")
        << QByteArray("BEGIN:VCARD\nN;CHARSET=X-NONE:\xE9;\xE8\nEND:VCARD\n") << QStringList{"è|é"};
    QTest::newRow("no charset, Latin-1 bytes")
        << QByteArray("BEGIN:VCARD\nN:\xE9;\xE8\nEND:VCARD\n") << QStringList{"è|é"};
    // Not UTF-8: Windows-1252, whose printable characters fill 0x80-0x9F.
    QTest::newRow("no charset, Windows-1252 bytes")
        << QByteArray("BEGIN:VCARD\nN:\x8Cuvre;\x93Jo\x94 \x80\nEND:VCARD\n")
        << QStringList{"“Jo” €|Œuvre"};
}

void TstLecteurVCard::structure()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, noms);
    // Comparing the whole first|last list checks card count, order and names together.
    QCOMPARE(nomsDe(lire(octets)), noms);
}

void TstLecteurVCard::identifiantDeriveStable()
{
    const QByteArray carte = "BEGIN:VCARD\nVERSION:3.0\nN:Martin;Paul;;;\nFN:Paul Martin\n"
                             "TEL:01\nBDAY:--05-24\nEND:VCARD\n";
    // The card has no UID, so the identifier is derived from the card itself.
    const QString uid = uidDe(carte);
    QVERIFY(uid.startsWith(u"vcf-"));
    // Line endings, folding and the other properties do not change it...
    QByteArray crlf = carte;
    crlf.replace("\n", "\r\n");
    QCOMPARE(uidDe(crlf), uid);
    QCOMPARE(uidDe(QByteArray(carte).replace("\n", "\r\r\n")), uid);
    // The folded N must unfold to the same name and give the same identifier.
    QCOMPARE(uidDe(QByteArray(carte).replace("N:Martin;Paul", "N:Mar\n tin;Paul")), uid);
    QCOMPARE(uidDe(QByteArray(carte).replace("TEL:01", "TEL:02\nEMAIL:p@m.fr")), uid);
    // A leading byte-order mark is skipped before the identifier is derived.
    QCOMPARE(uidDe("\xEF\xBB\xBF" + carte), uid);
    // ...while the name and the birthday do.
    QVERIFY(uidDe(QByteArray(carte).replace("Paul Martin", "Paul Marti")) != uid);
    QVERIFY(uidDe(QByteArray(carte).replace("--05-24", "--05-25")) != uid);
}

void TstLecteurVCard::uidInutilisable_data()
{
    QTest::addColumn<QByteArray>("ligneUid");
    QTest::addColumn<QString>("attendu"); // empty: the derived identifier
    // Blanks around the value are trimmed and escapes decoded before the UID is judged usable.
    QTest::newRow("plain") << QByteArray("UID:abc-1") << "abc-1";
    QTest::newRow("spaces around") << QByteArray("UID: abc-1 \t") << "abc-1";
    QTest::newRow("escapes") << QByteArray("UID:a\\,b\\;c") << "a,b;c";
    QTest::newRow("first of two") << QByteArray("UID:un\nUID:deux") << "un";
    QTest::newRow("empty") << QByteArray("UID:") << "";
    // A UID of # alone is unusable, so the derived identifier is used instead.
    QTest::newRow("the text-file mark") << QByteArray("UID:#") << "";
    // A tab or a line break inside the value makes the UID unusable; it is not trimmed or cleaned.
    QTest::newRow("tab inside") << QByteArray("UID:a\tb") << "";
    QTest::newRow("escaped line break") << QByteArray("UID:a\\nb") << "";
    // Only the first UID line counts: when it is unusable the card falls back to the derived
    // identifier, never to the second UID.
    QTest::newRow("first unusable, second ignored") << QByteArray("UID:\nUID:deux") << "";
}

void TstLecteurVCard::uidInutilisable()
{
    QFETCH(QByteArray, ligneUid);
    QFETCH(QString, attendu);
    const QByteArray sans = "BEGIN:VCARD\nN:A;B\nBDAY:19700101\nEND:VCARD\n";
    const QByteArray avec = "BEGIN:VCARD\nN:A;B\n" + ligneUid + "\nBDAY:19700101\nEND:VCARD\n";
    // The expected derived identifier comes from the same card without its UID line. This holds
    // only if an unusable UID leaves no trace in the derivation.
    QCOMPARE(uidDe(avec), attendu.isEmpty() ? uidDe(sans) : attendu);
}

// Runs the test object under a QCoreApplication, with no GUI. The moc include after it is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstLecteurVCard)
#include "tst_lecteur_vcard.moc"
