// The rows of the contacts' name days: found by first name in a table, made
// like the birthday's row, in the user's language, wished with their own text.
#include "engine/outputs/champs_sortie.h"
#include "engine/search/sources.h"
#include "l10n/localisation.h"
#include "outils_moteur.h"

#include <QTest>
#include <QUrlQuery>

using namespace OutilsMoteur;

namespace
{

// Each entry line gives month/day, a tab, then the text. The tests below find Jean on 31/01 and
// 08/03, Jeanne on 02/04, Marc on 04/25 and Ábel on 01/02, so one name can have several days and
// one line can name several people.
const QString Table = QStringLiteral(R"(/* a table in the system's format */
LANG=UTF-8
01/31	Bonne fête aux Jean !
03/08	N'oubliez pas les Jean !
02/04	Aujourd'hui, c'est la St(e) Jeanne.
04/25	Aujourd'hui, c'est la St(e) Marc.
01/02	Ábel, Gergely
)");

// A run over `contacts` with the table, its wish in `langue`.
ResultatsRecherche executer(const FenetreRecherche& f, const QList<Contact>& contacts,
                            const QString& langue = u"fr"_qs)
{
    // The table is parsed once per run. The lambda captures it by reference, which holds because
    // the shared executer runs it at once, before returning.
    const auto fetes = std::make_shared<const FetesPrenoms>(FetesPrenoms::depuisTexte(Table));
    return OutilsMoteur::executer(f, {}, contacts, {}, [&](EntreesRecherche& e) {
        e.fetes = fetes;
        e.reglages.txtBonneFete = Localisation::Txt_BonneFete(langue);
    });
}

} // namespace

class TstFetes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected texts are written for a French default locale, which is set once for the whole
    // run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void lignes_data();
    void lignes();
    void texteDansChaqueLangue_data();
    void texteDansChaqueLangue();
    void sansTableNiApresLeDeces();
    void voeux();
};

void TstFetes::lignes_data()
{
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("dates"); // the rows' leading dates, in the list's order
    QTest::newRow("a name with one day in the window") << "Marc"
                                                       << "Roux" << QStringList{"25/04"};
    QTest::newRow("every day of a name in the window") << "Jean"
                                                       << "Roux" << QStringList{"31/01", "08/03"};
    // Matching ignores case and accents: "ABEL" finds "Ábel".
    QTest::newRow("case and accents") << "ABEL"
                                      << "Kiss" << QStringList{"02/01"};
    // Only whole names match: "Jeannette" finds nothing, and in the same way "Jeanne" does not
    // take Jean's days.
    QTest::newRow("whole names only") << "Jeannette"
                                      << "Roux" << QStringList{};
    // Each part of a compound first name is looked up, and the rows come in date order across the
    // parts.
    QTest::newRow("compound: each part") << "Jean-Marc"
                                         << "Roux" << QStringList{"31/01", "08/03", "25/04"};
    // With the family name empty, only the first word of the first name is looked up, so "Jeanne
    // Roux" gets Jeanne's day and none of Jean's.
    QTest::newRow("formatted name only: its first word") << "Jeanne Roux"
                                                         << "" << QStringList{"04/02"};
}

void TstFetes::lignes()
{
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QStringList, dates);
    // 1 January to 30 April.
    const FenetreRecherche f = Fenetre(QDate(2027, 1, 1), 0, 119);
    // The birthday on 15/06 lies outside the window, so every row counted here is a name day.
    Contact c = personne("id-1", prenom, nom, DateNaissance{15, 6, 1980}, {"p@x.org"});
    const ResultatsRecherche r = executer(f, {c});
    QCOMPARE(r.size(), dates.size());
    const QString nb(nombreDe);
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // The birthday's row with the name day's mark and wish in place of the cake.
        QString personne = nb + prenom + (nom.isEmpty() ? QString() : nb + nom);
        // The parts of the row are joined by no-break spaces: date, names, address in angle
        // brackets, 💐, then the wish.
        QCOMPARE(r.evenmt.at(i),
                 dates.at(i) + personne + nb + "<p@x.org>" + nb + "💐" + nb + "Bonne fête\u202f!");
        QCOMPARE(r.eveIDpers.at(i), QStringLiteral("id-1"));
        const QDate jour = QDate::fromString(dates.at(i) + "/2027", "dd/MM/yyyy");
        // A name-day row is dated at noon of its day.
        QCOMPARE(r.eveDate.at(i), QDateTime(jour, QTime(12, 0)));
        // The row keeps its contact fields with the Fete kind; the e-mail of wishes picks its text
        // from that kind.
        QVERIFY(r.champs.champs(i));
        QCOMPARE(r.champs.champs(i)->genre, GenreDate::Fete);
    }
}

void TstFetes::texteDansChaqueLangue_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("voeu");
    QTest::newRow("French") << "fr"
                            << "Bonne fête\u202f!";
    QTest::newRow("English") << "en"
                             << "Happy name day!";
    QTest::newRow("Dutch") << "nl"
                           << "Fijne naamdag!";
}

void TstFetes::texteDansChaqueLangue()
{
    QFETCH(QString, langue);
    QFETCH(QString, voeu);
    // The window from 20 April to 30 April holds Marc's 25/04 only. The contact has no address, so
    // the row text has no "<…>" part.
    const FenetreRecherche f = Fenetre(QDate(2027, 4, 20), 0, 10);
    const ResultatsRecherche r = executer(f, {personne("id-1", "Marc", "Roux", {})}, langue);
    QCOMPARE(r.evenmt, QStringList{"25/04" + QString(nombreDe) + "Marc" + nombreDe + "Roux" +
                                   nombreDe + "💐" + nombreDe + voeu});
}

void TstFetes::sansTableNiApresLeDeces()
{
    const FenetreRecherche f = Fenetre(QDate(2027, 4, 20), 0, 10);
    Contact c = personne("id-1", "Marc", "Roux", {});
    // No table chosen: no name day.
    QCOMPARE(OutilsMoteur::executer(f, {}, {c}).size(), 0);
    QCOMPARE(executer(f, {c}).size(), 1);
    // No wish to a person who has died.
    c.autresDates = {AutreDate{AutreDate::Deces, {1, 1, 2020}, {}}};
    QCOMPARE(executer(f, {c}).size(), 0);
}

// Without any text of the user's, the subject is the program's wish for the row's kind.
void TstFetes::voeux()
{
    // A name day's e-mail of wishes says its own wish; a birthday's its own.
    ChampsContact champs;
    champs.nom = QStringLiteral("Marc Roux");
    champs.adresse = QStringLiteral("marc@x.org");
    champs.genre = GenreDate::Fete;
    const auto sujet = [&] {
        return QUrlQuery(adresseVoeux(champs)).queryItemValue("Subject", QUrl::FullyDecoded);
    };
    QCOMPARE(sujet(), Localisation::Txt_BonneFete());
    champs.genre = GenreDate::Anniversaire;
    QCOMPARE(sujet(), Localisation::Txt_BonAnniv());
}

QTEST_GUILESS_MAIN(TstFetes)
#include "tst_fetes.moc"
