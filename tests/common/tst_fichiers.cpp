/*
 * Checks the file helpers against a temporary folder: extensions, stored colon paths and the way
 * back, display paths, symbolic links, recursive removal and the user folders. Volume lookups go
 * through VolumesFactices, which installs a fixed volume list for one test and puts the previous
 * source back when it is destroyed, so every test that builds or resolves colon paths declares its
 * volumes first. init empties the temporary folder and clears the stop flag before each test, so
 * no file or flag carries over. creer builds missing parent folders and writes a file in one step,
 * and ends the whole run if it cannot.
 */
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
    // The list is captured by value, so the source still holds it after the constructor's argument
    // is gone; the source it replaces is kept for the destructor.
    explicit VolumesFactices(QList<Volume> volumes)
        : m_ancienne(setSourceVolumes([volumes] { return volumes; }))
    {
    }
    // Restoring in the destructor also covers a test that leaves early on a failed check.
    ~VolumesFactices() { setSourceVolumes(std::move(m_ancienne)); }

private:
    SourceVolumes m_ancienne;
};

// Returns the path so a call can initialise a variable; the default content "x" makes the file
// non-empty.
QString creer(const QString& chemin, const QByteArray& contenu = "x")
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot create %s", qPrintable(chemin));
    f.write(contenu);
    return chemin;
}

// The start volume: a file under the temporary folder gets a stored path of "Racine:" followed by
// that folder with colons for slashes.
const Volume Demarrage{QStringLiteral("Racine"), QStringLiteral("/")};

} // namespace

class TstFichiers : public QObject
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
    // Passed by address to removeFileOrFolder, which may raise it; tests read it after the call.
    std::atomic<bool> m_arretUrg{false}; // a run's stop request
    QString racine() const { return m_dir.path(); }
};

// Runs before each test function, and before each data row.
void TstFichiers::init()
{
    QDir(racine()).removeRecursively();
    QDir().mkpath(racine());
    m_arretUrg = false;
}

void TstFichiers::extension_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("simple") << "Notes.txt"
                            << ".txt";
    QTest::newRow("sans point") << "Notes"
                                << "";
    // A leading dot marks a hidden name, not an extension.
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
    // Only the first of two leading dots is taken as the hidden-name dot; the rest is the
    // extension.
    QTest::newRow("deux points en tête") << "..profile"
                                         << ".profile";
}

void TstFichiers::extension()
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    // The folder name holds a dot, so an empty result for "Notes" shows that only the last path
    // component is searched.
    QCOMPARE(Fncts::extension(QStringLiteral("/tmp/dossier.d/") + nom), attendu);
}

void TstFichiers::naff_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("versAffiche");
    QTest::addColumn<bool>("normaliser");
    QTest::addColumn<QString>("attendu");
    // Decomposed text: each accented letter is a base letter followed by a combining acute.
    const QString nfd = QStringLiteral("E\u0301te\u0301:2024");
    QTest::newRow("affiché") << "a:b:c" << true << false << "a/b/c";
    QTest::newRow("stocké") << "a/b/c" << false << false << "a:b:c";
    // With normalisation the decomposed letters become their composed forms while colons still
    // turn into slashes.
    QTest::newRow("affiché NFC") << nfd << true << true << QStringLiteral("\u00C9t\u00E9/2024");
    QTest::newRow("affiché sans normaliser")
        << nfd << true << false << QStringLiteral("E\u0301te\u0301/2024");
}

void TstFichiers::naff()
{
    QFETCH(QString, nom);
    QFETCH(bool, versAffiche);
    QFETCH(bool, normaliser);
    QFETCH(QString, attendu);
    QCOMPARE(Fncts::naff(nom, versAffiche, normaliser), attendu);
}

void TstFichiers::cheminAllerRetour_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::newRow("fichier") << "Docs/Notes.txt";
    // A colon inside a name becomes a slash in the stored form and turns back into a colon on the
    // way back.
    QTest::newRow("deux-points dans un nom") << "Réunion 10:30/Notes.txt";
    QTest::newRow("dossier") << "Docs/Sous dossier";
    QTest::newRow("nom décomposé sur le disque")
        << QStringLiteral("Docs/E\u0301ve\u0301nements.txt");
    QTest::newRow("emoji") << QStringLiteral("Docs/🎂 anniversaires.txt");
}

void TstFichiers::cheminAllerRetour()
{
    QFETCH(QString, relatif);
    VolumesFactices volumes({Demarrage});
    const QString chemin = racine() + u'/' + relatif;
    // Paths with a dot are created as files and the others as folders, so "Docs/Sous dossier"
    // becomes a folder.
    if (relatif.contains(u'.'))
        creer(chemin);
    else
        QDir().mkpath(chemin);
    const QString colon = cheminAbsolu(chemin, true);
    QVERIFY(colon.startsWith(QStringLiteral("Racine:")));
    // The stored form is composed even when the name on disk is decomposed, yet the way back still
    // finds the name as it is on disk.
    QCOMPARE(colon, colon.normalized(QString::NormalizationForm_C));
    QCOMPARE(getFitemAbsPath(colon, true), chemin);
}

void TstFichiers::cheminDossierSeTermineParDeuxPoints()
{
    VolumesFactices volumes({Demarrage});
    const QString dossier = racine() + QStringLiteral("/Docs");
    QDir().mkpath(dossier);
    const QString colon = cheminAbsolu(dossier, true);
    QVERIFY(colon.endsWith(QStringLiteral(":Docs:")));
    // Without the second argument set, a folder loses its trailing colon; the root of the start
    // volume is just "Racine:".
    QCOMPARE(cheminAbsolu(dossier, false), colon.chopped(1));
    QCOMPARE(getFitemAbsPath(colon, true), dossier);
    QCOMPARE(cheminAbsolu(QStringLiteral("/"), true), QStringLiteral("Racine:"));
}

void TstFichiers::cheminFormeDesComposants()
{
    VolumesFactices volumes({Demarrage});
    const QString chemin = creer(racine() + QStringLiteral("/R 10:30/E\u0301te\u0301.txt"));
    // With the temporary folder at /tmp/x this reads "Racine:tmp:x:R 10/30:Été.txt": the colon in
    // the name becomes a slash, and the accents are composed.
    const QString attendu = QStringLiteral("Racine") + racine().replace(u'/', u':') +
                            QStringLiteral(":R 10/30:\u00C9t\u00E9.txt");
    QCOMPARE(cheminAbsolu(chemin, true), attendu);
}

void TstFichiers::cheminsQuiNeMenentNullePart_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("commence par deux-points") << ":Docs:Notes.txt";
    QTest::newRow("vide") << "";
    QTest::newRow("volume inconnu") << "Absent:Docs:Notes.txt";
    // $R is replaced below by the temporary folder path without its leading slash, written with
    // colons.
    QTest::newRow("dossier manquant") << "Racine:$R:Manquant:Notes.txt";
    QTest::newRow("composant vide") << "Racine:$R::Docs:Notes.txt";
    // ".." components are not followed, even though Docs exists.
    QTest::newRow("remonter") << "Racine:$R:Docs:..:..:Notes.txt";
    QTest::newRow("dernier vide") << "Racine:$R:Docs::";
}

void TstFichiers::cheminsQuiNeMenentNullePart()
{
    QFETCH(QString, chemin);
    VolumesFactices volumes({Demarrage});
    creer(racine() + QStringLiteral("/Docs/Notes.txt"));
    chemin.replace(QStringLiteral("$R"), racine().mid(1).replace(u'/', u':'));
    // Each of these paths resolves to an empty string rather than to a guess.
    QCOMPARE(getFitemAbsPath(chemin, true), QString());
}

void TstFichiers::volumesDeMemeNom()
{
    const QString v1 = racine() + QStringLiteral("/v1"), v2 = racine() + QStringLiteral("/v2");
    QDir().mkpath(v1 + QStringLiteral("/Docs"));
    const QString fichier = creer(v2 + QStringLiteral("/Docs/b.txt"));
    VolumesFactices volumes(
        {Demarrage, {QStringLiteral("Data"), v1}, {QStringLiteral("Data"), v2}});

    // Both volumes are named Data; the stored path uses the name of the volume that holds the
    // file.
    QCOMPARE(cheminAbsolu(fichier, true), QStringLiteral("Data:Docs:b.txt"));
    QCOMPARE(getFitemAbsPath(QStringLiteral("Data:Docs:b.txt"), true), fichier);
    // Volume names match without regard to case.
    QCOMPARE(getFitemAbsPath(QStringLiteral("DATA:Docs:b.txt"), true), fichier);
    // Nowhere to be found: the first volume holding the folder.
    QCOMPARE(getFitemAbsPath(QStringLiteral("Data:Docs:c.txt"), true),
             v1 + QStringLiteral("/Docs/c.txt"));
}

void TstFichiers::volumeSeul()
{
    const QString v1 = racine() + QStringLiteral("/v1");
    QDir().mkpath(v1);
    // A colon in a volume name is shown as a slash, like a colon in a file name, and the volume
    // root alone ends with a colon.
    VolumesFactices volumes({Demarrage, {QStringLiteral("Disque:2"), v1}});
    QCOMPARE(cheminAbsolu(v1, true), QStringLiteral("Disque/2:"));
    QCOMPARE(getFitemAbsPath(QStringLiteral("Disque/2:"), true), v1);
    QCOMPARE(getFitemAbsPath(QStringLiteral("Racine:"), true), QStringLiteral("/"));
}

void TstFichiers::cheminAffiche_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("affiche");
    QTest::newRow("démarrage, fichier absent") << "Racine:home:anne:Événements.txt"
                                               << "/home/anne/Événements.txt";
    QTest::newRow("dossier") << "Racine:home:anne:"
                             << "/home/anne";
    QTest::newRow("racine") << "Racine:"
                            << "/";
    QTest::newRow("deux-points dans un nom") << "Racine:tmp:a/b.txt"
                                             << "/tmp/a:b.txt";
    // DATA matches the mounted Data volume regardless of case, and is replaced by its mount point.
    QTest::newRow("volume monté") << "DATA:Docs:b.txt"
                                  << "/media/anne/Data/Docs/b.txt";
    // An unknown volume keeps its name as the first component, with no leading slash.
    QTest::newRow("volume absent") << "Clé USB:Docs:b.txt"
                                   << "Clé USB/Docs/b.txt";
}

// The real path of a stored one, never its colon form, even when it is gone.
void TstFichiers::cheminAffiche()
{
    QFETCH(QString, chemin);
    QFETCH(QString, affiche);
    VolumesFactices volumes(
        {Demarrage, {QStringLiteral("Data"), QStringLiteral("/media/anne/Data")}});
    QCOMPARE(Fncts::cheminAffiche(chemin), affiche);
}

void TstFichiers::volumesDuSysteme()
{
    // Uses the real system volumes, with no fixture: the first one is the root, and it has a name.
    const QList<Volume> volumes = listeVolumes();
    QVERIFY(!volumes.isEmpty());
    QCOMPARE(volumes.first().racine, QStringLiteral("/"));
    QVERIFY(!volumes.first().nom.isEmpty());
    const QString chemin = creer(racine() + QStringLiteral("/Notes.txt"));
    QCOMPARE(getFitemAbsPath(cheminAbsolu(chemin, true), true), chemin);
}

void TstFichiers::aliasPendant()
{
    const QString cible = creer(racine() + QStringLiteral("/cible.txt"));
    const QString lien = racine() + QStringLiteral("/lien.txt");
    QVERIFY(QFile::link(cible, lien));
    QVERIFY(existe(lien, true));
    QVERIFY(QFile::remove(cible));

    // When links are followed, a dangling link does not exist; taken as itself it does, and an
    // empty path never exists.
    QVERIFY(!existe(lien, true));
    QVERIFY(existe(lien, false));
    // dateModification gives an empty string for a dangling link when following links, and the
    // link's own path when not.
    QCOMPARE(dateModification(lien, true), QString());
    QCOMPARE(dateModification(lien, false), lien);
    QVERIFY(!existe(QString(), false));

    const QString boucle = racine() + QStringLiteral("/boucle");
    // A link that points to itself ends the check as non-existent instead of looping.
    QVERIFY(QFile::link(boucle, boucle));
    QVERIFY(!existe(boucle, true));
}

void TstFichiers::aliasVivant()
{
    VolumesFactices volumes({Demarrage});
    const QString cible = creer(racine() + QStringLiteral("/Docs/cible.txt"));
    const QString lien = racine() + QStringLiteral("/lien.txt");
    QVERIFY(QFile::link(cible, lien));
    QCOMPARE(dateModification(lien, true), cible);
    const QString colon = cheminAbsolu(lien, true);
    QVERIFY(colon.endsWith(QStringLiteral(":lien.txt")));
    // The colon form keeps the link's name; resolving with links followed gives the target, and
    // without gives the link.
    QCOMPARE(getFitemAbsPath(colon, true), cible);
    QCOMPARE(getFitemAbsPath(colon, false), lien);
}

void TstFichiers::suppressionArborescence()
{
    const QString dossier = racine() + QStringLiteral("/arbre");
    creer(dossier + QStringLiteral("/a.txt"));
    creer(dossier + QStringLiteral("/.cache"));
    creer(dossier + QStringLiteral("/sous/b.txt"));
    creer(dossier + QStringLiteral("/sous/plus bas/c.txt"));
    // removeFileOrFolder returns false once everything is gone, hidden files and nested folders
    // included, and does the same for a single file.
    QVERIFY(!removeFileOrFolder(dossier));
    QVERIFY(!existeElement(dossier));
    const QString seul = creer(racine() + QStringLiteral("/seul.txt"));
    QVERIFY(!removeFileOrFolder(seul));
    QVERIFY(!existeElement(seul));
}

void TstFichiers::suppressionLienNeSuitPasLaCible()
{
    const QString garde = creer(racine() + QStringLiteral("/garde/precieux.txt"));
    const QString dossier = racine() + QStringLiteral("/arbre");
    QDir().mkpath(dossier);
    QVERIFY(QFile::link(racine() + QStringLiteral("/garde"), dossier + QStringLiteral("/lien")));
    // The link inside the tree is removed as a link; the folder it points to keeps its file.
    QVERIFY(!removeFileOrFolder(dossier));
    QVERIFY(!existeElement(dossier));
    QVERIFY(QFile::exists(garde));
}

void TstFichiers::suppressionAbsente()
{
    // A missing path counts as a failure: true is returned, and when a stop flag is given the flag
    // is raised.
    QVERIFY(removeFileOrFolder(racine() + QStringLiteral("/absent")));
    QVERIFY(!m_arretUrg);
    QVERIFY(removeFileOrFolder(racine() + QStringLiteral("/absent"), &m_arretUrg));
    QVERIFY(m_arretUrg);
}

void TstFichiers::suppressionVerrouillee_data()
{
    // One row locks a single file; the other protects a subfolder that holds the file.
    QTest::addColumn<QString>("bloque");     // what cannot be removed
    QTest::addColumn<QString>("verrouille"); // what gets the lock
    QTest::newRow("fichier verrouillé") << "verrou.txt"
                                        << "verrou.txt";
    QTest::newRow("sous-dossier protégé") << "protege/c.txt"
                                          << "protege";
}

void TstFichiers::suppressionVerrouillee()
{
    QFETCH(QString, bloque);
    QFETCH(QString, verrouille);
    const QString dossier = racine() + QStringLiteral("/arbre");
    const QString a = creer(dossier + QStringLiteral("/a.txt"));
    const QString z = creer(dossier + QStringLiteral("/z.txt"));
    const QString reste = creer(dossier + u'/' + bloque);
    TestSupport::Verrou verrou(dossier + u'/' + verrouille);
    if (!verrou.actif()) QSKIP("this lock cannot be set by this user");

    // Removal goes past the blocked item: files sorting before and after it are removed, the
    // folder and the blocked file stay, true is returned and the stop flag is left down.
    QVERIFY(removeFileOrFolder(dossier));
    QVERIFY(QFileInfo(dossier).isDir());
    QVERIFY(QFile::exists(reste));
    QVERIFY(!QFile::exists(a));
    QVERIFY(!QFile::exists(z));
    QVERIFY(!m_arretUrg);
}

void TstFichiers::suppressionArretDemande()
{
    const QString fichier = creer(racine() + QStringLiteral("/a.txt"));
    m_arretUrg = true;
    // With the flag already raised the call returns true and removes nothing; the same file then
    // goes when no flag is given.
    QVERIFY(removeFileOrFolder(fichier, &m_arretUrg));
    QVERIFY(QFile::exists(fichier));
    QVERIFY(!removeFileOrFolder(fichier));
}

void TstFichiers::dossiersUtilisateur()
{
    {
        TestSupport::TempHome home;
        QCOMPARE(dossierDonneesAppli(), home.dataHome());
        QCOMPARE(dossierPrefsUtilisateur(), home.configHome());
        QCOMPARE(dossierMaison(), home.home());
        TestSupport::ScopedEnv sansDonnees("XDG_DATA_HOME", QByteArray());
        TestSupport::ScopedEnv sansConfig("XDG_CONFIG_HOME", QByteArray());
        QCOMPARE(dossierDonneesAppli(), home.home() + QStringLiteral("/.local/share"));
        QCOMPARE(dossierPrefsUtilisateur(), home.home() + QStringLiteral("/.config"));
    }
    // Checked after the block, once the environment has been put back.
    QCOMPARE(retDossCetApp(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TstFichiers)
#include "tst_fichiers.moc"
