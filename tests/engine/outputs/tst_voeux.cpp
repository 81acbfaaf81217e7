// The e-mail of wishes in the user's words: the placeholders filled in for
// the row's contact, the anniversary's own text for a 💍 row, the program's
// texts when none is written, and every character carried through mailto:.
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

// Fixed day that the engine-run test treats as today: the marriage of 11/02/2002 then falls one
// day later, inside the window of 0 to 7 days, and its years come to 2027 − 2002 = 25.
const QDate Aujourdhui(2027, 2, 10);

// Builds the contact fields of one row as RemplirVoeux and adresseVoeux take them. The full name
// is the first and family names joined by a space and trimmed, so an empty first name gives
// "Dupont" with no leading space. Every row gets the same address. The expected texts show {nom}
// filled from the family name, not from this full name, since "{prénom} {nom}" gives "Anne Dupont"
// and not "Anne Anne Dupont".
ChampsContact champsDeLigne(const QString& prenom, const QString& nom, int age,
                            GenreDate genre = GenreDate::Anniversaire)
{
    ChampsContact c;
    c.genre = genre;
    c.prenom = prenom;
    c.nomFamille = nom;
    c.nom = (prenom + u' ' + nom).trimmed();
    c.adresse = u"anne@x.fr"_qs;
    c.age = age;
    return c;
}

// Reads one query item fully decoded, so the tests compare the characters as written rather than
// their percent codes; an item that is absent reads as an empty string.
QString valeur(const QUrl& url, const QString& cle)
{
    return QUrlQuery(url).queryItemValue(cle, QUrl::FullyDecoded);
}

} // namespace

class TstVoeux : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void remplir_data();
    void remplir();
    void adresse_data();
    void adresse();
    void caracteresCodes();
    void rappelDUnMariage();
};

void TstVoeux::remplir_data()
{
    QTest::addColumn<QString>("modele");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("chaque marque") << u"{prénom} {nom}, {âge} ans, {années} années"_qs << u"Anne"_qs
                                   << 37 << u"Anne Dupont, 37 ans, 37 années"_qs;
    QTest::newRow("deux fois la même")
        << u"{prénom}, oui {prénom}"_qs << u"Anne"_qs << 37 << u"Anne, oui Anne"_qs;
    // A missing value takes one neighbouring space away with its mark: "anniversaire {prénom} !"
    // becomes "anniversaire !", a mark at the end leaves no trailing space, and one at the start
    // leaves no leading space.
    QTest::newRow("sans prénom") << u"Joyeux anniversaire {prénom} !"_qs << QString() << 37
                                 << u"Joyeux anniversaire !"_qs;
    QTest::newRow("sans prénom en fin")
        << u"Bonne fête {prénom}"_qs << QString() << 37 << u"Bonne fête"_qs;
    QTest::newRow("sans prénom en tête") << u"{prénom} {nom}"_qs << QString() << 37 << u"Dupont"_qs;
    // An age of 0 counts as no age, so the mark is emptied and not written as "0"; the parentheses
    // stay.
    QTest::newRow("sans âge") << u"Bon anniversaire ({âge})"_qs << u"Anne"_qs << 0
                              << u"Bon anniversaire ()"_qs;
    QTest::newRow("sans âge entre deux mots")
        << u"Déjà {âge} ans"_qs << u"Anne"_qs << 0 << u"Déjà ans"_qs;
    // Only the known marks in their exact case are replaced; anything else between braces is
    // copied as it stands.
    QTest::newRow("marque inconnue")
        << u"Salut {surnom} {prénom}"_qs << u"Anne"_qs << 37 << u"Salut {surnom} Anne"_qs;
    QTest::newRow("casse autre") << u"{Prénom}"_qs << u"Anne"_qs << 37 << u"{Prénom}"_qs;
    // The unaccented spellings are accepted too, and so is an accent written as a combining
    // character after the plain letter.
    QTest::newRow("sans accents") << u"{prenom} {age} {annees}"_qs << u"Anne"_qs << 37
                                  << u"Anne 37 37"_qs;
    QTest::newRow("accent combinant") << u"{pre\u0301nom}"_qs << u"Anne"_qs << 37 << u"Anne"_qs;
    // A brace with no closing brace is left untouched, together with everything after it.
    QTest::newRow("accolade sans fin")
        << u"{prénom et {nom"_qs << u"Anne"_qs << 37 << u"{prénom et {nom"_qs;
    // Only the inner mark is replaced, so the outer pair of braces stays around the value.
    QTest::newRow("accolades doublées") << u"{{prénom}}"_qs << u"Anne"_qs << 37 << u"{Anne}"_qs;
    // A value is not read again for marks: a first name that looks like "{nom}" is written as it
    // is.
    QTest::newRow("valeur en forme de marque")
        << u"{prénom}"_qs << u"{nom}"_qs << 37 << u"{nom}"_qs;
    QTest::newRow("vide") << QString() << u"Anne"_qs << 37 << QString();
}

// The family name is the same for every row; only the first name and the age come from the table.
void TstVoeux::remplir()
{
    QFETCH(QString, modele);
    QFETCH(QString, prenom);
    QFETCH(int, age);
    QFETCH(QString, attendu);
    QCOMPARE(RemplirVoeux(modele, champsDeLigne(prenom, u"Dupont"_qs, age)), attendu);
}

// Each row gives the kind of date, the four texts of the user, and the expected subject and body;
// QStringList(4) means four empty texts.
void TstVoeux::adresse_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QStringList>(
        "textes"); // subject, body, anniversary's subject, anniversary's body
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("corps"); // "": no body in the address
    const QStringList propres{u"Bon anniversaire {prénom}"_qs, u"Déjà {âge} ans !"_qs,
                              u"{années} ans de mariage"_qs, u"Bravo {prénom} {nom}"_qs};
    // The kind is carried as an int in the table and turned back into GenreDate in adresse().
    const int anniv = int(GenreDate::Anniversaire);
    const int mariage = int(GenreDate::Mariage);
    QTest::newRow("anniversaire par défaut")
        << anniv << QStringList(4) << Localisation::Txt_BonAnniv() << QString();
    QTest::newRow("mariage par défaut")
        << mariage << QStringList(4) << Localisation::Txt_BonAnnivMariage() << QString();
    QTest::newRow("anniversaire, vos mots")
        << anniv << propres << u"Bon anniversaire Anne"_qs << u"Déjà 25 ans !"_qs;
    QTest::newRow("mariage, vos mots")
        << mariage << propres << u"25 ans de mariage"_qs << u"Bravo Anne Dupont"_qs;
    // The marriage texts are not taken from the birthday's: with both left empty, a 💍 row falls
    // back to the program's marriage subject and has no body.
    QTest::newRow("mariage sans texte à lui")
        << mariage << QStringList{propres[0], propres[1], {}, {}}
        << Localisation::Txt_BonAnnivMariage() << QString();
    // Subject and body fall back separately: the empty subject takes the program's text while the
    // user's body is still used.
    QTest::newRow("anniversaire sans objet à lui")
        << anniv << QStringList{{}, propres[1], {}, {}} << Localisation::Txt_BonAnniv()
        << u"Déjà 25 ans !"_qs;
}

void TstVoeux::adresse()
{
    QFETCH(int, genre);
    QFETCH(QStringList, textes);
    QFETCH(QString, sujet);
    QFETCH(QString, corps);
    // The braced list gives the four texts in the column's order: subject, body, anniversary's
    // subject, anniversary's body.
    const QUrl url = adresseVoeux(champsDeLigne(u"Anne"_qs, u"Dupont"_qs, 25, GenreDate(genre)),
                                  {textes[0], textes[1], textes[2], textes[3]});
    QVERIFY(url.isValid());
    // The path holds the recipient as "full name <address>", built from the full name rather than
    // the family name.
    QCOMPARE(url.path(QUrl::FullyDecoded), u"Anne Dupont <anne@x.fr>"_qs);
    QCOMPARE(valeur(url, u"Subject"_qs), sujet);
    // The body item is left out of the address entirely when no body is expected, rather than
    // being written empty.
    QCOMPARE(QUrlQuery(url).hasQueryItem(u"body"_qs), !corps.isEmpty());
    QCOMPARE(valeur(url, u"body"_qs), corps);
}

void TstVoeux::caracteresCodes()
{
    // What would end a field or the address (&, =, #, ?), a "+" a mail
    // program reads as a space, a "%", and line ends as CR LF.
    const QString sujet = u"A&B=C?D#E%F+G {prénom}"_qs;
    const QString corps = u"Ligne 1\nLigne 2 & « fin »"_qs;
    const QUrl url = adresseVoeux(champsDeLigne(u"Zoé"_qs, u"Roux"_qs, 30), {sujet, corps, {}, {}});
    QVERIFY(url.isValid());
    // The encoded form shows each character coded: & %26, = %3D, ? %3F, # %23, % %25, + %2B, space
    // %20, é as its UTF-8 bytes %C3%A9, and the line end as %0D%0A. The check stops before the
    // guillemets, so it tests only this prefix.
    const QString code = url.toString(QUrl::FullyEncoded);
    QVERIFY2(
        code.contains(
            u"?Subject=A%26B%3DC%3FD%23E%25F%2BG%20Zo%C3%A9&body=Ligne%201%0D%0ALigne%202%20%26%20"_qs),
        qPrintable(code));
    QCOMPARE(valeur(url, u"Subject"_qs), u"A&B=C?D#E%F+G Zoé"_qs);
    // Decoding gives back CR LF, so the "\n" of the body was turned into a CR LF pair, not only
    // percent-coded.
    QCOMPARE(valeur(url, u"body"_qs), u"Ligne 1\r\nLigne 2 & « fin »"_qs);
}

// The contact has no birth date, so the marriage is its only row, as the count of 1 below checks.
void TstVoeux::rappelDUnMariage()
{
    // Through the engine: the row's contact gives the names and the years
    // of marriage; a 💍 row takes the anniversary's text.
    Contact c = personne(u"uid-a"_qs, u"Anne"_qs, u"Dupont"_qs, {}, {u"anne@x.fr"_qs});
    c.autresDates = {AutreDate{AutreDate::Mariage, {11, 2, 2002}, {}}};
    ListeEvenements liste;
    liste.resetListe();
    liste.remplirModele(executer(Fenetre(Aujourdhui, 0, 7), {}, {c}),
                        QDateTime(Aujourdhui, QTime(8, 30)));
    QCOMPARE(liste.rowCount(), 1);
    ChoixRappel choix;
    // Only the subjects are written; the marriage subject uses the family name for {nom} and the
    // 25 years for {années}.
    choix.voeux = {
        u"Anniversaire de {prénom}"_qs, {}, u"{prénom} {nom} : {années} ans de mariage"_qs, {}};
    const Rappel r = rappelDe(liste, choix);
    QCOMPARE(r.nombre, 1);
    QCOMPARE(valeur(r.voeux, u"Subject"_qs), u"Anne Dupont : 25 ans de mariage"_qs);
}

QTEST_GUILESS_MAIN(TstVoeux)
#include "tst_voeux.moc"
