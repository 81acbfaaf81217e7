// The reminders' settings: the leads as the Preferences' field reads them,
// and the memory of what was announced today (one day kept, rows put off).
#include "prefs/settings/annonces_du_jour.h"
#include "prefs/settings/avances_rappel.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The fixed "now" given to every memory, so day changes and hour offsets in the tests do not
// depend on the clock.
const QDateTime Matin(QDate(2027, 2, 10), QTime(9, 0));

// A file that cannot be opened reads as an empty array, so a missing file compares like an empty
// one.
QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets have no order; sorting gives lists that compare the same on every run.
QStringList Triees(const QSet<QString>& cles)
{
    QStringList liste(cles.cbegin(), cles.cend());
    liste.sort();
    return liste;
}

} // namespace

class TstRappelsReglages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lireAvances_data();
    void lireAvances();
    void avancesJusqua();
    void annonceeUneFoisParJour();
    void plusTard();
    void joursPassesRetires();
    void fichierIllisible_data();
    void fichierIllisible();
};

// Rows give the typed text, the form EcrireAvances writes back (largest first, duplicates dropped,
// joined by ", "), and the word reported when the text is refused. The empty and separator-only
// rows are refused without a word being named.
void TstRappelsReglages::lireAvances_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("avances"); // written back; "" when refused
    QTest::addColumn<QString>("fautif");
    QTest::newRow("l'exemple") << u"14, 7, 1, 0"_qs << u"14, 7, 1, 0"_qs << QString();
    QTest::newRow("désordre et doublons") << u"0,7 ,14;7  1"_qs << u"14, 7, 1, 0"_qs << QString();
    QTest::newRow("un seul jour") << u" 3 "_qs << u"3"_qs << QString();
    QTest::newRow("bornes") << u"189, 0"_qs << u"189, 0"_qs << QString();
    QTest::newRow("au-delà de 189") << u"14, 190"_qs << QString() << u"190"_qs;
    QTest::newRow("négatif") << u"7, -1"_qs << QString() << u"-1"_qs;
    QTest::newRow("signe plus") << u"+3"_qs << QString() << u"+3"_qs;
    QTest::newRow("mot") << u"14, demain"_qs << QString() << u"demain"_qs;
    QTest::newRow("fraction") << u"1.5"_qs << QString() << u"1.5"_qs;
    QTest::newRow("chiffres arabes orientaux") << u"٣"_qs << QString() << u"٣"_qs;
    QTest::newRow("très grand") << u"99999999999"_qs << QString() << u"99999999999"_qs;
    QTest::newRow("vide") << QString() << QString() << QString();
    QTest::newRow("seulement des virgules") << u" , ;"_qs << QString() << QString();
}

void TstRappelsReglages::lireAvances()
{
    QFETCH(QString, texte);
    QFETCH(QString, avances);
    QFETCH(QString, fautif);
    // The marker shows whether LireAvances wrote to its out-parameter: an accepted text must leave
    // it as it is, a refused one must replace it with the offending word.
    QString lu = u"inchangé"_qs;
    const std::optional<AvancesRappel> a = LireAvances(texte, &lu);
    QCOMPARE(a.has_value(), !avances.isEmpty());
    if (a) {
        QCOMPARE(EcrireAvances(*a), avances);
        QCOMPARE(lu, u"inchangé"_qs);
    } else {
        QCOMPARE(lu, fautif);
    }
}

void TstRappelsReglages::avancesJusqua()
{
    // As checked here, AvancesJusqua(n) counts down from n to 0; zero and negatives give {0}, and
    // 500 is capped so the list starts at RappelAvanceMax and holds RappelAvanceMax + 1 leads.
    QCOMPARE(AvancesJusqua(1), (AvancesRappel{1, 0}));
    QCOMPARE(AvancesJusqua(0), AvancesRappel{0});
    QCOMPARE(AvancesJusqua(-4), AvancesRappel{0});
    QCOMPARE(AvancesJusqua(500).size(), RappelAvanceMax + 1);
    QCOMPARE(AvancesJusqua(500).first(), RappelAvanceMax);
}

void TstRappelsReglages::annonceeUneFoisParJour()
{
    QTemporaryDir dossier;
    // The path lies under folders that do not exist yet, so sauver has to create them.
    const QString chemin = dossier.filePath(u"sous/dossier/annonces.txt"_qs);
    QString erreur;
    {
        // The block ends this object's life before the file is read again, as a later run of the
        // program would.
        AnnoncesDuJour a(chemin, Matin);
        QVERIFY(a.retenues().isEmpty());
        a.noterAnnoncees({u"aa"_qs, u"bb"_qs});
        QVERIFY2(a.sauver(erreur), qPrintable(erreur));
    }
    // The same day, in another run: held back, whatever the hour.
    QCOMPARE(Triees(AnnoncesDuJour(chemin, Matin.addSecs(14 * 3600)).retenues()),
             (QStringList{u"aa"_qs, u"bb"_qs}));
    // The next day: announced again.
    QVERIFY(AnnoncesDuJour(chemin, Matin.addDays(1)).retenues().isEmpty());
    // One row per key announced, each prefixed with its day and a tab, in the order noted.
    QCOMPARE(lire(chemin), QByteArray("2027-02-10\taa\n2027-02-10\tbb\n"));
}

void TstRappelsReglages::plusTard()
{
    // Put off for an hour: held back until then, free from then on (a
    // minute early too: a timer may fire a little early), held back again
    // once announced again.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"annonces.txt"_qs);
    QString erreur;
    AnnoncesDuJour a(chemin, Matin);
    a.noterAnnoncees({u"aa"_qs, u"bb"_qs});
    // Putting aa off adds the time to its row as a third tab-separated field, as the next check
    // shows.
    a.reporter({u"aa"_qs}, Matin.addSecs(3600));
    QVERIFY(a.sauver(erreur));
    QCOMPARE(lire(chemin), QByteArray("2027-02-10\taa\t2027-02-10T10:00:00\n2027-02-10\tbb\n"));
    QCOMPARE(Triees(AnnoncesDuJour(chemin, Matin.addSecs(1800)).retenues()),
             (QStringList{u"aa"_qs, u"bb"_qs}));
    // Thirty seconds before the hour aa is already free, within the minute of early firing
    // allowed.
    QCOMPARE(Triees(AnnoncesDuJour(chemin, Matin.addSecs(3600 - 30)).retenues()),
             QStringList{u"bb"_qs});
    QCOMPARE(Triees(AnnoncesDuJour(chemin, Matin.addSecs(3600 + 60)).retenues()),
             QStringList{u"bb"_qs});
    // Noting aa again after its put-off time drops the time from its row, so five hours later aa
    // is held back again.
    AnnoncesDuJour apres(chemin, Matin.addSecs(3600));
    apres.noterAnnoncees({u"aa"_qs});
    QVERIFY(apres.sauver(erreur));
    QCOMPARE(Triees(AnnoncesDuJour(chemin, Matin.addSecs(5 * 3600)).retenues()),
             (QStringList{u"aa"_qs, u"bb"_qs}));
}

void TstRappelsReglages::joursPassesRetires()
{
    // The file keeps today's rows only: yesterday's go at the next writing.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"annonces.txt"_qs);
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Rows with no tab, with an empty day, with an empty key, from the day before and from the
        // day after are all dropped; only today's row aa survives.
        f.write("2027-02-09\tvieux\n2027-02-10\taa\nligne sans "
                "tabulation\n\t\n2027-02-10\t\n2027-02-11\tdemain\n");
    }
    AnnoncesDuJour a(chemin, Matin);
    QCOMPARE(Triees(a.retenues()), QStringList{u"aa"_qs});
    a.noterAnnoncees({u"cc"_qs});
    QString erreur;
    QVERIFY(a.sauver(erreur));
    // Writing keeps today's rows with a key: the surviving aa and the new cc.
    QCOMPARE(lire(chemin), QByteArray("2027-02-10\taa\n2027-02-10\tcc\n"));
}

void TstRappelsReglages::fichierIllisible_data()
{
    QTest::addColumn<QString>("relatif"); // what the file's place holds
    QTest::newRow("un dossier") << u"annonces.txt/x"_qs;
    QTest::newRow("sous un fichier") << u"fichier"_qs;
}

void TstRappelsReglages::fichierIllisible()
{
    // Nothing to read: an empty memory; nothing to write: the file named.
    QFETCH(QString, relatif);
    QTemporaryDir dossier;
    {
        // For "annonces.txt/x" this makes a folder named annonces.txt holding a file x, so the
        // memory's path is a folder; for "fichier" it makes a plain file, so the path
        // fichier/annonces.txt lies under a file.
        QVERIFY(QDir(dossier.path()).mkpath(QFileInfo(dossier.filePath(relatif)).path()));
        QFile f(dossier.filePath(relatif));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The memory's path is chosen to collide with what the row just made.
    const QString chemin = relatif == u"fichier" ? dossier.filePath(u"fichier/annonces.txt"_qs)
                                                 : dossier.filePath(u"annonces.txt"_qs);
    AnnoncesDuJour a(chemin, Matin);
    QVERIFY(a.retenues().isEmpty());
    a.noterAnnoncees({u"aa"_qs});
    QString erreur;
    QVERIFY(!a.sauver(erreur));
    // The error names what blocks the writing: the file standing where a folder is needed, or the
    // memory's own path.
    QVERIFY2(erreur.contains(relatif == u"fichier" ? dossier.filePath(u"fichier"_qs) : chemin),
             qPrintable(erreur));
}

QTEST_GUILESS_MAIN(TstRappelsReglages)
#include "tst_rappels_reglages.moc"
