/*
 * Tests how defDossAppDataPref establishes the preferences folder under the data home of a
 * temporary home. The folder must be created unreadable by group and others, kept when already
 * present, and taken over from an older folder or a single older file under the config home. A
 * failed creation must give three beeps and one alert. The last two tests check that
 * chargerReglagesUtilisateur only reads: it finds the file in any of the three places, leaves its
 * bytes and modification time untouched, and creates no folder. When the new folder exists but is
 * empty, it returns defaults and ignores older files.
 */
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/reglages_utilisateur.h"
#include "tests/support/test_support.h"
#include "tests/support/verrou.h"

#include <QtTest>

using namespace Fncts;

namespace
{

const QString NomDossier = QStringLiteral("fr.Sarnik.Quorisel Datas");
const QString NomFichier = QStringLiteral("Quorisel Prefs.txt");

// Returns an empty array both for a missing file and for an empty one.
QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstDossierPref : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void premiereFois();
    void dejaLa();
    void donneesAppliAbsentes();
    void reprendAncienDossier();
    void reprendAncienFichier();
    void creationImpossible();
    void lectureSeuleNeDeplaceRien_data();
    void lectureSeuleNeDeplaceRien();
    void lectureSeuleSansFichier();
};

void TstDossierPref::premiereFois()
{
    TestSupport::TempHome home;
    const QString dossier = defDossAppDataPref();
    QCOMPARE(dossier, home.dataHome() + u'/' + NomDossier);
    QVERIFY(QFileInfo(dossier).isDir());
    // Masking to the group and other read bits, the result must be empty.
    QCOMPARE(QFileInfo(dossier).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    QCOMPARE(cheminFichierPrefs(dossier), dossier + u'/' + NomFichier);
    // Without a folder there is no file path.
    QCOMPARE(cheminFichierPrefs(QString()), QString());
}

void TstDossierPref::dejaLa()
{
    TestSupport::TempHome home;
    const QString fichier =
        home.ecrire(QStringLiteral(".local/share/") + NomDossier + u'/' + NomFichier, "a");
    // An older file is left in place when the new folder already holds a preferences file.
    home.ecrire(QStringLiteral(".config/Quorisel Prefs.txt"), "ancien");
    QVERIFY(!defDossAppDataPref().isEmpty());
    QCOMPARE(lire(fichier), QByteArray("a"));
    QVERIFY(QFile::exists(home.configHome() + QStringLiteral("/Quorisel Prefs.txt")));
}

void TstDossierPref::donneesAppliAbsentes()
{
    TestSupport::TempHome home;
    // Without .local, the whole chain down to the preferences folder has to be recreated.
    QVERIFY(QDir(home.home() + QStringLiteral("/.local")).removeRecursively());
    QVERIFY(!defDossAppDataPref().isEmpty());
    QVERIFY(QFileInfo(home.dataHome() + u'/' + NomDossier).isDir());
}

void TstDossierPref::reprendAncienDossier()
{
    TestSupport::TempHome home;
    home.ecrire(QStringLiteral(".config/Quorisel/Quorisel Prefs.txt"), "ancien");
    home.ecrire(QStringLiteral(".config/Quorisel/FontsList Prefs.txt"), "polices");
    const QString dossier = defDossAppDataPref();
    QVERIFY(!dossier.isEmpty());
    // The older folder disappears once taken over. Its font cache moves along with the preferences
    // file.
    QVERIFY(!QFileInfo::exists(home.configHome() + QStringLiteral("/Quorisel")));
    QCOMPARE(lire(cheminFichierPrefs(dossier)), QByteArray("ancien"));
    QCOMPARE(lire(dossier + QStringLiteral("/FontsList Prefs.txt")), QByteArray("polices"));
}

void TstDossierPref::reprendAncienFichier()
{
    TestSupport::TempHome home;
    home.ecrire(QStringLiteral(".config/Quorisel Prefs.txt"), "ancien");
    const QString dossier = defDossAppDataPref();
    QVERIFY(!dossier.isEmpty());
    QVERIFY(!QFileInfo::exists(home.configHome() + u'/' + NomFichier));
    QCOMPARE(lire(cheminFichierPrefs(dossier)), QByteArray("ancien"));
}

void TstDossierPref::creationImpossible()
{
    TestSupport::TempHome home;
    TestSupport::Verrou verrou(home.dataHome());
    // Creation is expected to fail only while the lock is active; otherwise the test is skipped.
    if (!verrou.actif()) QSKIP("the application-data folder cannot be locked by this user");
    TestSupport::AlertRecorder alertes;
    TestSupport::BeepRecorder beeps;
    QCOMPARE(defDossAppDataPref(), QString());
    QCOMPARE(beeps.beeps, 3);
    QCOMPARE(alertes.alertes,
             QStringList{
                 QStringLiteral("Error ! Please contact the authors.\n"
                                "DefDossAppDataPref, problem while creating Preferences folder!")});
}

void TstDossierPref::lectureSeuleNeDeplaceRien_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::newRow("dossier des préférences")
        << QStringLiteral(".local/share/") + NomDossier + u'/' + NomFichier;
    QTest::newRow("ancien dossier") << QStringLiteral(".config/Quorisel/") + NomFichier;
    QTest::newRow("ancien fichier") << QStringLiteral(".config/") + NomFichier;
}

void TstDossierPref::lectureSeuleNeDeplaceRien()
{
    QFETCH(QString, relatif);
    TestSupport::TempHome home;
    // The fixed clock makes dateDuJour exactly 9:00, for the check further on.
    TestSupport::FixedClock horloge(QDateTime(QDate(2027, 2, 14), QTime(9, 0)));
    const QString texte = home.ecrire(QStringLiteral("Documents/dates.txt"), "x");
    const QString fichier =
        home.ecrire(relatif, "Volume Sonore :@: 30\nDerniere Date :@: 2027-02-01 12:00:00\n"
                             "Fichier Texte :@: :Documents:dates.txt\n"
                             "Carnet Adresses :@: :.contacts:\tAbsent:Carnet:\n");
    // Only existing address-book folders are returned, so .contacts must exist before loading.
    QDir().mkpath(home.home() + QStringLiteral("/.contacts"));
    const QByteArray avant = lire(fichier);
    // The recorded time lets the later check show that the file was not rewritten, not only left
    // with the same bytes.
    const QDateTime modifie = QFileInfo(fichier).lastModified();

    // An empty context: the function has to find the file on its own.
    const ReglagesUtilisateur u = chargerReglagesUtilisateur(ContextePrefs());
    QCOMPARE(u.fichier, fichier);
    QCOMPARE(u.fenetre.volume, 30);
    QCOMPARE(u.reglages.fichText, texte);
    QCOMPARE(cheminsCarnetAdresses(u.reglages),
             QStringList{home.home() + QStringLiteral("/.contacts")});
    QCOMPARE(u.reglages.dateDuJour, QDateTime(QDate(2027, 2, 14), QTime(9, 0)));
    QCOMPARE(u.reglages.derniereDate, QDateTime(QDate(2027, 2, 1), QTime(12, 0)));
    QCOMPARE(lire(fichier), avant);
    QCOMPARE(QFileInfo(fichier).lastModified(), modifie);
    // Loading from an older location must not create the new folder.
    if (!relatif.startsWith(u".local"))
        QVERIFY(!QFileInfo::exists(home.dataHome() + u'/' + NomDossier));
}

void TstDossierPref::lectureSeuleSansFichier()
{
    TestSupport::TempHome home;
    QDir().mkpath(home.dataHome() + u'/' + NomDossier);
    home.ecrire(QStringLiteral(".config/Quorisel Prefs.txt"), "Volume Sonore :@: 30\n");
    const ReglagesUtilisateur u = chargerReglagesUtilisateur(ContextePrefs());
    QCOMPARE(u.fichier, QString());
    // With the new folder present but empty, the older file is not read, and the volume is the
    // default 80.
    QCOMPARE(u.fenetre.volume, 80);
    QVERIFY(u.reglages.fichText.isEmpty());
}

QTEST_GUILESS_MAIN(TstDossierPref)
#include "tst_dossier_pref.moc"
