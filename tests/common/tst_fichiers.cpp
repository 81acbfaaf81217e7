#include "common/files/chemins.h"
#include "common/files/dossiers.h"
#include "common/files/element.h"
#include "common/files/suppression.h"
#include "common/files/volumes.h"
#include "tests/support/test_support.h"
#include "tests/support/verrou.h"

#include <atomic>
#include <QtTest>

using namespace Fncts;

namespace
{

// Replaces the mounted volumes for the fixture's lifetime.
class VolumesFactices
{
public:
    explicit VolumesFactices(QList<Volume> volumes)
        : m_ancienne(SetSourceVolumes([volumes] { return volumes; }))
    {
    }
    ~VolumesFactices() { SetSourceVolumes(std::move(m_ancienne)); }

private:
    SourceVolumes m_ancienne;
};

QString Creer(const QString& chemin, const QByteArray& contenu = "x")
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot create %s", qPrintable(chemin));
    f.write(contenu);
    return chemin;
}

const Volume Demarrage{QStringLiteral("Racine"), QStringLiteral("/")};

} // namespace

class TestFichiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void extension_data();
    void extension();
    void naff_data();
    void naff();
    void cheminAllerRetour_data();
    void cheminAllerRetour();
    void cheminDossierSeTermineParDeuxPoints();
    void cheminFormeDesComposants();
    void cheminsQuiNeMenentNullePart_data();
    void cheminsQuiNeMenentNullePart();
    void volumesDeMemeNom();
    void volumeSeul();
    void cheminAffiche_data();
    void cheminAffiche();
    void volumesDuSysteme();
    void aliasPendant();
    void aliasVivant();
    void suppressionArborescence();
    void suppressionLienNeSuitPasLaCible();
    void suppressionAbsente();
    void suppressionVerrouillee_data();
    void suppressionVerrouillee();
    void suppressionArretDemande();
    void dossiersUtilisateur();

private:
    QTemporaryDir m_dir;
    std::atomic<bool> ArretUrg{false}; // a run's stop request
    QString racine() const { return m_dir.path(); }
};

void TestFichiers::init()
{
    QDir(racine()).removeRecursively();
    QDir().mkpath(racine());
    ArretUrg = false;
}

void TestFichiers::extension_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("simple") << "Notes.txt"
                            << ".txt";
    QTest::newRow("sans point") << "Notes"
                                << "";
    QTest::newRow("fichier caché") << ".profile"
                                   << "";
    QTest::newRow("caché avec extension") << ".profile.bak"
                                          << ".bak";
    QTest::newRow("point final") << "Notes."
                                 << ".";
    QTest::newRow("dernier point") << "archive.tar.gz"
                                   << ".gz";
    QTest::newRow("casse gardée") << "NOTES.TXT"
                                  << ".TXT";
    QTest::newRow("deux points en tête") << "..profile"
                                         << ".profile";
}

void TestFichiers::extension()
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QCOMPARE(Extension_f(QStringLiteral("/tmp/dossier.d/") + nom), attendu);
}

void TestFichiers::naff_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("versAffiche");
    QTest::addColumn<bool>("normaliser");
    QTest::addColumn<QString>("attendu");
    const QString nfd = QStringLiteral("E\u0301te\u0301:2024");
    QTest::newRow("affiché") << "a:b:c" << true << false << "a/b/c";
    QTest::newRow("stocké") << "a/b/c" << false << false << "a:b:c";
    QTest::newRow("affiché NFC") << nfd << true << true << QStringLiteral("\u00C9t\u00E9/2024");
    QTest::newRow("affiché sans normaliser")
        << nfd << true << false << QStringLiteral("E\u0301te\u0301/2024");
}

void TestFichiers::naff()
{
    QFETCH(QString, nom);
    QFETCH(bool, versAffiche);
    QFETCH(bool, normaliser);
    QFETCH(QString, attendu);
    QCOMPARE(Naff(nom, versAffiche, normaliser), attendu);
}

void TestFichiers::cheminAllerRetour_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::newRow("fichier") << "Docs/Notes.txt";
    QTest::newRow("deux-points dans un nom") << "Réunion 10:30/Notes.txt";
    QTest::newRow("dossier") << "Docs/Sous dossier";
    QTest::newRow("nom décomposé sur le disque")
        << QStringLiteral("Docs/E\u0301ve\u0301nements.txt");
    QTest::newRow("emoji") << QStringLiteral("Docs/🎂 anniversaires.txt");
}

void TestFichiers::cheminAllerRetour()
{
    QFETCH(QString, relatif);
    VolumesFactices volumes({Demarrage});
    const QString chemin = racine() + u'/' + relatif;
    if (relatif.contains(u'.'))
        Creer(chemin);
    else
        QDir().mkpath(chemin);
    const QString colon = AbsPath_f(chemin, true);
    QVERIFY(colon.startsWith(QStringLiteral("Racine:")));
    QCOMPARE(colon, colon.normalized(QString::NormalizationForm_C));
    QCOMPARE(GetFitemAbsPath(colon, true), chemin);
}

void TestFichiers::cheminDossierSeTermineParDeuxPoints()
{
    VolumesFactices volumes({Demarrage});
    const QString dossier = racine() + QStringLiteral("/Docs");
    QDir().mkpath(dossier);
    const QString colon = AbsPath_f(dossier, true);
    QVERIFY(colon.endsWith(QStringLiteral(":Docs:")));
    QCOMPARE(AbsPath_f(dossier, false), colon.chopped(1));
    QCOMPARE(GetFitemAbsPath(colon, true), dossier);
    QCOMPARE(AbsPath_f(QStringLiteral("/"), true), QStringLiteral("Racine:"));
}

void TestFichiers::cheminFormeDesComposants()
{
    VolumesFactices volumes({Demarrage});
    const QString chemin = Creer(racine() + QStringLiteral("/R 10:30/E\u0301te\u0301.txt"));
    const QString attendu = QStringLiteral("Racine") + racine().replace(u'/', u':') +
                            QStringLiteral(":R 10/30:\u00C9t\u00E9.txt");
    QCOMPARE(AbsPath_f(chemin, true), attendu);
}

void TestFichiers::cheminsQuiNeMenentNullePart_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("commence par deux-points") << ":Docs:Notes.txt";
    QTest::newRow("vide") << "";
    QTest::newRow("volume inconnu") << "Absent:Docs:Notes.txt";
    QTest::newRow("dossier manquant") << "Racine:$R:Manquant:Notes.txt";
    QTest::newRow("composant vide") << "Racine:$R::Docs:Notes.txt";
    QTest::newRow("remonter") << "Racine:$R:Docs:..:..:Notes.txt";
    QTest::newRow("dernier vide") << "Racine:$R:Docs::";
}

void TestFichiers::cheminsQuiNeMenentNullePart()
{
    QFETCH(QString, chemin);
    VolumesFactices volumes({Demarrage});
    Creer(racine() + QStringLiteral("/Docs/Notes.txt"));
    chemin.replace(QStringLiteral("$R"), racine().mid(1).replace(u'/', u':'));
    QCOMPARE(GetFitemAbsPath(chemin, true), QString());
}

void TestFichiers::volumesDeMemeNom()
{
    const QString v1 = racine() + QStringLiteral("/v1"), v2 = racine() + QStringLiteral("/v2");
    QDir().mkpath(v1 + QStringLiteral("/Docs"));
    const QString fichier = Creer(v2 + QStringLiteral("/Docs/b.txt"));
    VolumesFactices volumes(
        {Demarrage, {QStringLiteral("Data"), v1}, {QStringLiteral("Data"), v2}});

    QCOMPARE(AbsPath_f(fichier, true), QStringLiteral("Data:Docs:b.txt"));
    QCOMPARE(GetFitemAbsPath(QStringLiteral("Data:Docs:b.txt"), true), fichier);
    QCOMPARE(GetFitemAbsPath(QStringLiteral("DATA:Docs:b.txt"), true), fichier);
    // Nowhere to be found: the first volume holding the folder.
    QCOMPARE(GetFitemAbsPath(QStringLiteral("Data:Docs:c.txt"), true),
             v1 + QStringLiteral("/Docs/c.txt"));
}

void TestFichiers::volumeSeul()
{
    const QString v1 = racine() + QStringLiteral("/v1");
    QDir().mkpath(v1);
    VolumesFactices volumes({Demarrage, {QStringLiteral("Disque:2"), v1}});
    QCOMPARE(AbsPath_f(v1, true), QStringLiteral("Disque/2:"));
    QCOMPARE(GetFitemAbsPath(QStringLiteral("Disque/2:"), true), v1);
    QCOMPARE(GetFitemAbsPath(QStringLiteral("Racine:"), true), QStringLiteral("/"));
}

void TestFichiers::cheminAffiche_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("démarrage, fichier absent") << "Racine:home:anne:Événements.txt" << "/home/anne/Événements.txt";
    QTest::newRow("dossier") << "Racine:home:anne:" << "/home/anne";
    QTest::newRow("racine") << "Racine:" << "/";
    QTest::newRow("deux-points dans un nom") << "Racine:tmp:a/b.txt" << "/tmp/a:b.txt";
    QTest::newRow("volume monté") << "DATA:Docs:b.txt" << "/media/anne/Data/Docs/b.txt";
    QTest::newRow("volume absent") << "Clé USB:Docs:b.txt" << "Clé USB/Docs/b.txt";
}

// The real path of a stored one, never its colon form, even when it is gone.
void TestFichiers::cheminAffiche()
{
    QFETCH(QString, chemin);
    QFETCH(QString, affiche);
    VolumesFactices volumes({Demarrage, {QStringLiteral("Data"), QStringLiteral("/media/anne/Data")}});
    QCOMPARE(CheminAffiche(chemin), affiche);
}

void TestFichiers::volumesDuSysteme()
{
    const QList<Volume> volumes = ListeVolumes();
    QVERIFY(!volumes.isEmpty());
    QCOMPARE(volumes.first().racine, QStringLiteral("/"));
    QVERIFY(!volumes.first().nom.isEmpty());
    const QString chemin = Creer(racine() + QStringLiteral("/Notes.txt"));
    QCOMPARE(GetFitemAbsPath(AbsPath_f(chemin, true), true), chemin);
}

void TestFichiers::aliasPendant()
{
    const QString cible = Creer(racine() + QStringLiteral("/cible.txt"));
    const QString lien = racine() + QStringLiteral("/lien.txt");
    QVERIFY(QFile::link(cible, lien));
    QVERIFY(PasNil_Existe_Alias(lien, true));
    QVERIFY(QFile::remove(cible));

    QVERIFY(!PasNil_Existe_Alias(lien, true));
    QVERIFY(PasNil_Existe_Alias(lien, false));
    QCOMPARE(GetItemMoT_f(lien, true), QString());
    QCOMPARE(GetItemMoT_f(lien, false), lien);
    QVERIFY(!PasNil_Existe_Alias(QString(), false));

    const QString boucle = racine() + QStringLiteral("/boucle");
    QVERIFY(QFile::link(boucle, boucle));
    QVERIFY(!PasNil_Existe_Alias(boucle, true));
}

void TestFichiers::aliasVivant()
{
    VolumesFactices volumes({Demarrage});
    const QString cible = Creer(racine() + QStringLiteral("/Docs/cible.txt"));
    const QString lien = racine() + QStringLiteral("/lien.txt");
    QVERIFY(QFile::link(cible, lien));
    QCOMPARE(GetItemMoT_f(lien, true), cible);
    const QString colon = AbsPath_f(lien, true);
    QVERIFY(colon.endsWith(QStringLiteral(":lien.txt")));
    QCOMPARE(GetFitemAbsPath(colon, true), cible);
    QCOMPARE(GetFitemAbsPath(colon, false), lien);
}

void TestFichiers::suppressionArborescence()
{
    const QString dossier = racine() + QStringLiteral("/arbre");
    Creer(dossier + QStringLiteral("/a.txt"));
    Creer(dossier + QStringLiteral("/.cache"));
    Creer(dossier + QStringLiteral("/sous/b.txt"));
    Creer(dossier + QStringLiteral("/sous/plus bas/c.txt"));
    QVERIFY(!RemoveFileOrFolder(dossier));
    QVERIFY(!ExisteElement(dossier));
    const QString seul = Creer(racine() + QStringLiteral("/seul.txt"));
    QVERIFY(!RemoveFileOrFolder(seul));
    QVERIFY(!ExisteElement(seul));
}

void TestFichiers::suppressionLienNeSuitPasLaCible()
{
    const QString garde = Creer(racine() + QStringLiteral("/garde/precieux.txt"));
    const QString dossier = racine() + QStringLiteral("/arbre");
    QDir().mkpath(dossier);
    QVERIFY(QFile::link(racine() + QStringLiteral("/garde"), dossier + QStringLiteral("/lien")));
    QVERIFY(!RemoveFileOrFolder(dossier));
    QVERIFY(!ExisteElement(dossier));
    QVERIFY(QFile::exists(garde));
}

void TestFichiers::suppressionAbsente()
{
    QVERIFY(RemoveFileOrFolder(racine() + QStringLiteral("/absent")));
    QVERIFY(!ArretUrg);
    QVERIFY(RemoveFileOrFolder(racine() + QStringLiteral("/absent"), &ArretUrg));
    QVERIFY(ArretUrg);
}

void TestFichiers::suppressionVerrouillee_data()
{
    QTest::addColumn<QString>("bloque");     // what cannot be removed
    QTest::addColumn<QString>("verrouille"); // what gets the lock
    QTest::newRow("fichier verrouillé") << "verrou.txt"
                                        << "verrou.txt";
    QTest::newRow("sous-dossier protégé") << "protege/c.txt"
                                          << "protege";
}

void TestFichiers::suppressionVerrouillee()
{
    QFETCH(QString, bloque);
    QFETCH(QString, verrouille);
    const QString dossier = racine() + QStringLiteral("/arbre");
    const QString a = Creer(dossier + QStringLiteral("/a.txt"));
    const QString z = Creer(dossier + QStringLiteral("/z.txt"));
    const QString reste = Creer(dossier + u'/' + bloque);
    TestSupport::Verrou verrou(dossier + u'/' + verrouille);
    if (!verrou.actif()) QSKIP("this lock cannot be set by this user");

    QVERIFY(RemoveFileOrFolder(dossier));
    QVERIFY(QFileInfo(dossier).isDir());
    QVERIFY(QFile::exists(reste));
    QVERIFY(!QFile::exists(a));
    QVERIFY(!QFile::exists(z));
    QVERIFY(!ArretUrg);
}

void TestFichiers::suppressionArretDemande()
{
    const QString fichier = Creer(racine() + QStringLiteral("/a.txt"));
    ArretUrg = true;
    QVERIFY(RemoveFileOrFolder(fichier, &ArretUrg));
    QVERIFY(QFile::exists(fichier));
    QVERIFY(!RemoveFileOrFolder(fichier));
}

void TestFichiers::dossiersUtilisateur()
{
    {
        TestSupport::TempHome home;
        QCOMPARE(DossierDonneesAppli(), home.dataHome());
        QCOMPARE(DossierPrefsUtilisateur(), home.configHome());
        QCOMPARE(DossierMaison(), home.home());
        TestSupport::ScopedEnv sansDonnees("XDG_DATA_HOME", QByteArray());
        TestSupport::ScopedEnv sansConfig("XDG_CONFIG_HOME", QByteArray());
        QCOMPARE(DossierDonneesAppli(), home.home() + QStringLiteral("/.local/share"));
        QCOMPARE(DossierPrefsUtilisateur(), home.home() + QStringLiteral("/.config"));
    }
    QCOMPARE(RetDossCetApp(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
