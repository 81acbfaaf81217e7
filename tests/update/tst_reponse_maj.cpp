// The reading of an update check's answer on its own: what each answer says,
// without a dialog, a beep or a page opened (the showing is about/vrf_ver_maj.h,
// tested with the whole check in tst_verif_maj).
#include "tests/support/test_support.h"
#include "update/reponse_maj.h"

#include <QTest>

using Fncts::AnnonceMaJ;

namespace
{

const QString Adresse = QStringLiteral("https://www.sarnik.fr/Tarn/NtVers/Quorisel_V.txt");
const QString Historique = QStringLiteral("https://www.sarnik.fr/Tarn/NtVers/Quorisel_AffV.html");
const QString Site = QStringLiteral("https://www.sarnik.fr/quorisel.html");
// The notes that the two "--" items of fichier's default text are expected to become, one bullet
// per line.
const QString NotesUnDeux = QStringLiteral("\u2022 un\n\u2022 deux");

// A version file with `version` on its version line and `suite` after it.
QString fichier(const QString& version, const QString& suite = QStringLiteral("-- un -- deux\n"),
                const QString& fin = QStringLiteral("\r\n"))
{
    return u"Release Notes Quorisel"_qs + fin + Site + fin + version + fin + suite;
}

} // namespace

class TstReponseMaJ : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void page_data();
    void page();
    void echec_data();
    void echec();
};

void TstReponseMaJ::page_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<AnnonceMaJ::Genre>("genre");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("historique");

    using G = AnnonceMaJ::Genre;
    // Every row is read against the running version "1.6.1" (see page()).
    QTest::newRow("nouvelle version") << Adresse << fichier("v.1.7.0") << G::Nouvelle << "v.1.7.0"
                                      << NotesUnDeux << Site << Historique;
    // Any version line that differs from the running one counts as new, even an older one, so no
    // ordering is done.
    QTest::newRow("version plus ancienne: nouvelle aussi")
        << Adresse << fichier("V.1.0") << G::Nouvelle << "V.1.0" << NotesUnDeux << Site
        << Historique;
    // The trailing space is kept in the version and makes it differ.
    QTest::newRow("même version suivie d'un espace: différente")
        << Adresse << fichier("v.1.6.1 ") << G::Nouvelle << "v.1.6.1 " << NotesUnDeux << Site
        << Historique;
    // When the versions match, notes and site stay empty, but the history address is still given.
    QTest::newRow("même version") << Adresse << fichier("v.1.6.1") << G::AJour << "v.1.6.1"
                                  << QString() << QString() << Historique;
    // The "v." prefix is matched without regard to case: "V.1.6.1" still equals "1.6.1".
    QTest::newRow("même version, casse différente")
        << Adresse << fichier("V.1.6.1") << G::AJour << "V.1.6.1" << QString() << QString()
        << Historique;
    // The blank lines after the notes must add nothing to them.
    QTest::newRow("fins de ligne LF")
        << Adresse << fichier("v.2.0", "-- un -- deux\n\n\n", "\n") << G::Nouvelle << "v.2.0"
        << NotesUnDeux << Site << Historique;
    QTest::newRow("fins de ligne CR")
        << Adresse << fichier("v.2.0", "-- un -- deux\r", "\r") << G::Nouvelle << "v.2.0"
        << NotesUnDeux << Site << Historique;
    QTest::newRow("NextVers: les lignes 3 et 4 sautées, la version en ligne 5")
        << Adresse << fichier("NextVers: bientôt", "v.9.9\nv.1.6.1\nrien\n") << G::AJour
        << "v.1.6.1" << QString() << QString() << Historique;
    // Reading stops at the "Older versions" line, so the version listed below it never reaches the
    // notes.
    QTest::newRow("Older versions: la suite ignorée")
        << Adresse << fichier("v.2.0", "-- un -- deux\n\nOlder versions\nv.1.6.1 -- secret\n")
        << G::Nouvelle << "v.2.0" << NotesUnDeux << Site << Historique;
    QTest::newRow("notes sans tiret en tête")
        << Adresse << fichier("v.2.0", "Corrections -- un\n") << G::Nouvelle << "v.2.0"
        << u"Corrections\n\u2022 un"_qs << Site << Historique;
    // "https:" is exactly as long as the "_V.txt" ending of Adresse. This row pins down that the
    // history address is what comes before that ending, here nothing, followed by "_AffV.html".
    QTest::newRow("adresse courte: l'historique à côté")
        << "https:" << fichier("v.2.0") << G::Nouvelle << "v.2.0" << NotesUnDeux << Site
        << "_AffV.html";
    // Not a version file: nothing to announce, nothing to explain.
    QTest::newRow("page d'erreur")
        << Adresse << "<html><body>Not found</body></html>" << G::Impossible << QString()
        << QString() << QString() << QString();
    QTest::newRow("page vide") << Adresse << QString() << G::Impossible << QString() << QString()
                               << QString() << QString();
    QTest::newRow("version seule, sans adresse")
        << Adresse << "Release Notes\nv.2.0\n"
        << G::Impossible << QString() << QString() << QString() << QString();
    QTest::newRow("adresse non https")
        << Adresse << "Release Notes\nhttp://www.sarnik.fr/quorisel.html\nv.2.0\n"
        << G::Impossible << QString() << QString() << QString() << QString();
    // mid(8) drops the word "Release" and its space, so the first line no longer begins as a
    // version file's heading.
    QTest::newRow("en-tête manquant") << Adresse << fichier("v.2.0").mid(8) << G::Impossible
                                      << QString() << QString() << QString() << QString();
    // A version line without the "v." prefix makes the whole file unreadable rather than just the
    // version.
    QTest::newRow("version sans v.") << Adresse << fichier("1.7.0") << G::Impossible << QString()
                                     << QString() << QString() << QString();
}

void TstReponseMaJ::page()
{
    QFETCH(QString, adresse);
    QFETCH(QString, corps);
    QFETCH(AnnonceMaJ::Genre, genre);
    QFETCH(QString, version);
    QFETCH(QString, notes);
    QFETCH(QString, site);
    QFETCH(QString, historique);
    // Every row must end with no dialog and no beep, which keeps lireReponseMaJ to reading only.
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    Fncts::ResultatMaJ r;
    r.adresse = QUrl(adresse);
    r.corps = corps;
    const AnnonceMaJ a = Fncts::lireReponseMaJ(r, QStringLiteral("1.6.1"));
    QCOMPARE(a.genre, genre);
    QCOMPARE(a.version, version);
    QCOMPARE(a.notes, notes);
    QCOMPARE(a.site, QUrl(site));
    QCOMPARE(a.historique, QUrl(historique));
    // r.echec is never set here, so no row has a failure to explain.
    QVERIFY(a.explication.isEmpty());
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

void TstReponseMaJ::echec_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explication");
    // Both explications begin with the host taken from Adresse.
    const QString site =
        QStringLiteral("Le site %1 n’a pu être joint : ").arg(QUrl(Adresse).host());
    QTest::newRow("poignée de main TLS")
        << 6 << "SSL handshake failed" << site + u"la connexion sécurisée (TLS) a échoué."_qs;
    // The reason depends on the error number alone: an empty Qt message still gives the full
    // sentence.
    QTest::newRow("délai, message vide")
        << 5 << QString() << site + u"le serveur n’a pas répondu à temps."_qs;
}

// A request that got no page: why, in one sentence, whatever the body.
void TstReponseMaJ::echec()
{
    QFETCH(int, erreur);
    QFETCH(QString, message);
    QFETCH(QString, explication);
    Fncts::ResultatMaJ r;
    r.adresse = QUrl(Adresse);
    // A readable, newer version file, so only the failure flag can be what turns the answer into
    // Impossible.
    r.corps = fichier("v.1.7.0");
    r.echec = true;
    r.erreur = erreur;
    r.message = message;
    const AnnonceMaJ a = Fncts::lireReponseMaJ(r, QStringLiteral("1.6.1"));
    QCOMPARE(a.genre, AnnonceMaJ::Genre::Impossible);
    QCOMPARE(a.explication, explication);
    // Nothing from the body leaks into a failed answer.
    QVERIFY(a.version.isEmpty() && a.site.isEmpty() && a.historique.isEmpty());
}

QTEST_GUILESS_MAIN(TstReponseMaJ)
#include "tst_reponse_maj.moc"
