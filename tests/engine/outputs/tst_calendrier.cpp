// The list as a calendar, a contact row's fields read back, and the
// reminder of what is due.
#include "engine/outputs/calendrier.h"
#include "engine/outputs/champs_ligne.h"
#include "engine/outputs/rappel.h"
#include "tests/engine/search/outils_moteur.h"
#include "l10n/localisation.h"

#include <QTest>
#include <QUrlQuery>

using namespace OutilsMoteur;

namespace
{

const QDate Aujourdhui(2027, 2, 10);

// Today's run: two birthdays (one with an e-mail and a telephone), two
// events of the file, one of them long.
struct Run {
    explicit Run(const QStringList& lignes, const QList<Contact>& contacts = Contacts())
    {
        const FenetreRecherche f = Fenetre(Aujourdhui, -7, 7);
        liste.ResetListe();
        liste.Remplir(Executer(f, lignes, contacts), QDateTime(Aujourdhui, QTime(8, 30)));
    }
    static QList<Contact> Contacts()
    {
        return {Personne(u"uid-a"_qs, u"Anne"_qs, u"Dupont, fille"_qs, {11, 2, 1990},
                         {u"a@x.fr"_qs}, {u"+33 6 12"_qs}),
                Personne(u"uid-b"_qs, u"Paul"_qs, u"Roux"_qs, {12, 2, 0})};
    }
    ListeEvenements liste;
};

const QStringList Lignes{u"10/02 Galette; des rois"_qs,
                         u"13/02 "_qs + QString(60, u'é') + u" fin"_qs};

QList<QByteArray> Evenements(const QByteArray& ics)
{
    QList<QByteArray> evenements;
    for (qsizetype debut = ics.indexOf("BEGIN:VEVENT"); debut >= 0;
         debut = ics.indexOf("BEGIN:VEVENT", debut + 1))
        evenements.append(ics.mid(debut, ics.indexOf("END:VEVENT", debut) - debut));
    return evenements;
}

// A content property of an event, unfolded.
QString Propriete(QByteArray evenement, const QByteArray& nom)
{
    evenement.replace("\r\n ", "");
    for (const QByteArray& ligne : evenement.split('\n'))
        if (ligne.startsWith(nom + ':') || ligne.startsWith(nom + ';'))
            return QString::fromUtf8(ligne.trimmed());
    return {};
}

} // namespace

class TstCalendrier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows' dates as the program writes them in its own language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void calendrier();
    void uidStables();
    void pliage_data();
    void pliage();
    void sansDateEnTete_data();
    void sansDateEnTete();
    void champsContact_data();
    void champsContact();
    void adresseVoeux_data();
    void adresseVoeux();
    void rappel();
    void voeuxSeulementPourUnAnniversaire();
};

void TstCalendrier::calendrier()
{
    const Run run(Lignes);
    const QByteArray ics = TexteCalendrier(run.liste, QDateTime(Aujourdhui, QTime(9, 5), Qt::UTC));
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Sarnik//Quorisel "));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    QCOMPARE(ics.count("\n"), ics.count("\r\n")); // CRLF only
    for (const QByteArray& ligne : ics.split('\n'))
        QVERIFY2(ligne.size() <= 76, ligne.constData()); // 75 octets and the CR
    const QList<QByteArray> e = Evenements(ics);
    QCOMPARE(e.size(), run.liste.rowCount());
    QCOMPARE(e.size(), 4);
    // In the list's order: today's event, Anne tomorrow, Paul, the long one.
    QCOMPARE(Propriete(e[0], "DTSTART"), u"DTSTART;VALUE=DATE:20270210"_qs);
    QCOMPARE(Propriete(e[0], "DTEND"), u"DTEND;VALUE=DATE:20270211"_qs);
    QCOMPARE(Propriete(e[0], "DTSTAMP"), u"DTSTAMP:20270210T090500Z"_qs);
    QCOMPARE(Propriete(e[0], "SUMMARY"), u"SUMMARY:Galette\\; des rois"_qs);
    QCOMPARE(Propriete(e[0], "DESCRIPTION"), QString());
    QCOMPARE(Propriete(e[1], "DTSTART"), u"DTSTART;VALUE=DATE:20270211"_qs);
    QCOMPARE(Propriete(e[1], "SUMMARY"),
             u"SUMMARY:Anne\u00A0Dupont\\, fille\u00A0<a@x.fr>\u00A0+33 6 12\u00A0🎂\u00A037\u00A0ans"_qs);
    QCOMPARE(Propriete(e[1], "DESCRIPTION"), u"DESCRIPTION:a@x.fr\\n+33 6 12"_qs);
    QCOMPARE(Propriete(e[2], "SUMMARY"), u"SUMMARY:Paul\u00A0Roux"_qs);
    QCOMPARE(Propriete(e[3], "SUMMARY"), u"SUMMARY:"_qs + QString(60, u'é') + u" fin"_qs);
    QVERIFY(e[3].contains("\r\n ")); // folded
}

void TstCalendrier::uidStables()
{
    const QByteArray un = TexteCalendrier(Run(Lignes).liste, QDateTime::currentDateTimeUtc());
    const QByteArray deux = TexteCalendrier(Run(Lignes).liste, QDateTime::currentDateTimeUtc().addDays(1));
    QStringList uids;
    for (const QByteArray& e : Evenements(un))
        uids.append(Propriete(e, "UID"));
    QStringList uids2;
    for (const QByteArray& e : Evenements(deux))
        uids2.append(Propriete(e, "UID"));
    QCOMPARE(uids2, uids);
    uids.removeDuplicates();
    QCOMPARE(uids.size(), 4);
    // Another text on the same day is another event.
    const QByteArray autre = TexteCalendrier(Run({u"10/02 Crêpes"_qs}).liste, QDateTime::currentDateTimeUtc());
    QVERIFY(!uids.contains(Propriete(Evenements(autre).first(), "UID")));
}

void TstCalendrier::pliage_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::newRow("courte") << QByteArray("SUMMARY:abc");
    QTest::newRow("75 octets") << QByteArray("SUMMARY:") + QByteArray(67, 'a');
    QTest::newRow("76 octets") << QByteArray("SUMMARY:") + QByteArray(68, 'a');
    QTest::newRow("é à cheval") << QByteArray("SUMMARY:") + QByteArray(66, 'a') + QString(40, u'é').toUtf8();
    QTest::newRow("emoji") << QByteArray("SUMMARY:") + u"🎂"_qs.repeated(60).toUtf8();
}

void TstCalendrier::pliage()
{
    QFETCH(QByteArray, ligne);
    const QByteArray plie = PlierLignes(ligne + "\r\nEND:X\r\n");
    QVERIFY(plie.endsWith("\r\nEND:X\r\n"));
    const QList<QByteArray> morceaux = plie.chopped(2).split('\n');
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        const QByteArray m = morceaux[i].endsWith('\r') ? morceaux[i].chopped(1) : morceaux[i];
        QVERIFY2(m.size() <= 75, m.constData());
        if (i > 0 && i < morceaux.size() - 1) QVERIFY(m.startsWith(' '));
        // Never a UTF-8 sequence cut in two.
        QVERIFY2(QString::fromUtf8(m).toUtf8() == m, m.constData());
    }
    QByteArray deplie = plie;
    deplie.replace("\r\n ", "");
    QCOMPARE(deplie, ligne + "\r\nEND:X\r\n");
}

void TstCalendrier::sansDateEnTete_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("contact") << u"11/02/1990\u00A0Anne\u00A0Roux"_qs << true << u"Anne\u00A0Roux"_qs;
    QTest::newRow("contact, mois en lettres") << u"11 Feb 1990\u00A0Anne"_qs << true << u"Anne"_qs;
    QTest::newRow("ligne") << u"14/2 Saint Valentin"_qs << false << u"Saint Valentin"_qs;
    QTest::newRow("deux-points") << u"30-06-07:Ça marche"_qs << false << u"Ça marche"_qs;
    QTest::newRow("âge en espaces insécables") << u"1/3/2000 Fête\u00A0🎉\u00A027\u00A0ans"_qs << false
                                               << u"Fête\u00A0🎉\u00A027\u00A0ans"_qs;
    QTest::newRow("sans date") << u"### !!! DateErr"_qs << false << u"### !!! DateErr"_qs;
    QTest::newRow("chiffres collés") << u"2CV rallye"_qs << false << u"2CV rallye"_qs;
}

void TstCalendrier::sansDateEnTete()
{
    QFETCH(QString, texte);
    QFETCH(bool, contact);
    QFETCH(QString, attendu);
    QCOMPARE(SansDateEnTete(texte, contact).toString(), attendu);
}

void TstCalendrier::champsContact_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("champs"); // name, address, telephone
    const QChar nb(0x00A0);
    QTest::newRow("tout") << u"1/1"_qs + nb + u"Anne"_qs + nb + u"Dupont"_qs + nb + u"<a@x.fr>"_qs + nb +
                                 u"+33 6"_qs + nb + u"🎂"_qs + nb + u"37"_qs + nb + u"ans"_qs
                          << QStringList{u"Anne Dupont"_qs, u"a@x.fr"_qs, u"+33 6"_qs};
    QTest::newRow("sans adresse") << u"1/1"_qs + nb + u"Luc"_qs + nb + u"06 12"_qs
                                  << QStringList{u"Luc"_qs, QString(), u"06 12"_qs};
    QTest::newRow("âge seul") << u"1/1"_qs + nb + u"Luc"_qs + nb + u"🎂"_qs + nb + u"3"_qs + nb + u"ans"_qs
                              << QStringList{u"Luc"_qs, QString(), QString()};
    QTest::newRow("ligne du fichier") << u"14/2 Saint Valentin"_qs
                                      << QStringList{QString(), QString(), QString()};
}

void TstCalendrier::champsContact()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, champs);
    const ChampsContact c = LireChampsContact(texte);
    QCOMPARE((QStringList{c.nom, c.adresse, c.telephone}), champs);
}

void TstCalendrier::adresseVoeux_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("destinataire"); // "" : no usable address
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("anniversaire") << "14/02" + nbsp + "Anne" + nbsp + "Dupont" + nbsp + "<anne@x.fr>" + nbsp + "37 ans"
                                  << "Anne Dupont <anne@x.fr>";
    QTest::newRow("adresse entre nom et téléphone")
        << "14/02" + nbsp + "Anne" + nbsp + "<anne@x.fr>" + nbsp + "+33 6 12" + nbsp + "🎂" + nbsp +
               "37" + nbsp + "ans"
        << "Anne <anne@x.fr>";
    QTest::newRow("deux adresses : la première")
        << "1/1" + nbsp + "Anne" + nbsp + "<anne@x.fr>" + nbsp + "<a@y.fr>" << "Anne <anne@x.fr>";
    QTest::newRow("cinq caractères") << "1/1" + nbsp + "A" + nbsp + "<a@b.c>" << "A <a@b.c>";
    QTest::newRow("quatre caractères") << "1/1" + nbsp + "A" + nbsp + "<a@bc>" << "";
    QTest::newRow("sans nom") << "1/1" + nbsp + "<anne@x.fr>" << "";
    QTest::newRow("sans adresse") << "1/1" + nbsp + "Paul Martin" << "";
    QTest::newRow("sans espace insécable") << "1/1 Anne <anne@x.fr>" << "";
    QTest::newRow("caractères à coder") << "1/1" + nbsp + "Zoé & Lou?" + nbsp + "<z+l@x.fr>"
                                        << "Zoé & Lou? <z+l@x.fr>";
}

void TstCalendrier::adresseVoeux()
{
    QFETCH(QString, texte);
    QFETCH(QString, destinataire);
    const QUrl url = AdresseVoeux(texte);
    if (destinataire.isEmpty()) {
        QVERIFY(url.isEmpty());
        return;
    }
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(QUrl::FullyDecoded), destinataire);
    QCOMPARE(QUrlQuery(url).queryItemValue("Subject", QUrl::FullyDecoded), Localisation::Txt_BonAnniv());
}

void TstCalendrier::rappel()
{
    const Run run(Lignes);
    const Rappel r = RappelDe(run.liste, 1);
    QCOMPARE(r.nombre, 2);
    QCOMPARE(r.resume, u"2 événements, dont 10/02 Galette; des rois"_qs);
    QCOMPARE(r.corps, u"Aujourd'hui : 10/02 Galette; des rois\n"
                      "Demain : 11/02/1990 Anne Dupont, fille <a@x.fr> +33 6 12 🎂 37 ans"_qs);
    QCOMPARE(r.voeux.scheme(), u"mailto"_qs);
    QCOMPARE(r.voeux.path(QUrl::FullyDecoded), u"Anne Dupont, fille <a@x.fr>"_qs);
    QCOMPARE(RappelDe(run.liste, 3).nombre, 4);
    QCOMPARE(RappelDe(run.liste, 0).resume, u"1 événement : 10/02 Galette; des rois"_qs);
    QCOMPARE(RappelDe(run.liste, 0).voeux, QUrl());
    QCOMPARE(RappelDe(Run({u"01/01 Loin"_qs}, {}).liste, 7).nombre, 0);
}

void TstCalendrier::voeuxSeulementPourUnAnniversaire()
{
    QList<Contact> deux = Run::Contacts();
    deux[1].emails = {u"p@x.fr"_qs};
    const Run run(Lignes, deux);
    QCOMPARE(RappelDe(run.liste, 1).voeux.isEmpty(), false);
    QCOMPARE(RappelDe(run.liste, 2).voeux, QUrl()); // two birthdays with an address
}

QTEST_GUILESS_MAIN(TstCalendrier)
#include "tst_calendrier.moc"
