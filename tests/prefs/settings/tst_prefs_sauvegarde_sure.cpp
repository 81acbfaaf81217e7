#include "prefs/settings/format_prefs.h"
#include "tests/prefs/settings/prefs_test_support.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

namespace
{

// Whole: every key once, in order, and all kept events of one generation.
bool fichierEntier(const QByteArray& octets, QString& pourquoi)
{
    if (!octets.endsWith('\n')) {
        pourquoi = QStringLiteral("no final line end");
        return false;
    }
    // A final line end leaves one empty piece after the split, so a whole file gives NombreCles +
    // 1 pieces.
    const QStringList lignes = QString::fromUtf8(octets).split(u'\n');
    if (lignes.size() != Prefs::NombreCles + 1) {
        pourquoi = QStringLiteral("%1 lines").arg(lignes.size());
        return false;
    }
    for (int i = 0; i < Prefs::NombreCles; ++i)
        if (!lignes[i].startsWith(Prefs::nomCle(Prefs::Cle(i)) + Prefs::Separateur.toString())) {
            pourquoi = QStringLiteral("line %1: %2").arg(i).arg(lignes[i].left(40));
            return false;
        }
    // Key i sits on line i, so the kept-events line is found by its key's number and read after
    // the key's label and separator.
    const QStringList textes = lignes[int(Prefs::Cle::EvenementsImportants)]
                                   .mid(QStringLiteral("Evenements Importants :@: ").size())
                                   .split(u'\t');
    // The count of the first entry equals the size only if every entry is the same text, so
    // entries from two generations, or a cut list, fail here.
    if (textes.size() != 3000 || textes.count(textes.first()) != textes.size()) {
        pourquoi = QStringLiteral("kept events mixed or cut: %1").arg(textes.size());
        return false;
    }
    return true;
}

} // namespace

class TstPrefsSauvegardeSure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tueEnPleineSauvegarde();
};

void TstPrefsSauvegardeSure::tueEnPleineSauvegarde()
{
    TestPrefs::PrefsHome home;
    const QString programme =
        QCoreApplication::applicationDirPath() + QStringLiteral("/prefs_sauvegarde_boucle");
    QVERIFY(QFileInfo::exists(programme));
    QSet<QString> generations;
    for (int essai = 0; essai < 30; ++essai) {
        QProcess enfant;
        enfant.start(programme, {});
        // Every other try lets one more save finish first, so that the kills
        // find both generations on disk however slow the saves are.
        const int sauvegardes = 1 + essai % 2;
        int vues = 0;
        // Each line the child prints is taken as one finished save; the test fails if 30 seconds
        // pass with no line.
        while (vues < sauvegardes) {
            QVERIFY(enfant.canReadLine() || enfant.waitForReadyRead(30000));
            while (enfant.canReadLine() && vues < sauvegardes) {
                enfant.readLine();
                ++vues;
            }
        }
        // Waiting 1 to 59 ms makes the kill land at a different point of the next save on each
        // try.
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 60));
        enfant.kill(); // SIGKILL: no chance to tidy up
        QVERIFY(enfant.waitForFinished(10000));

        const QByteArray octets = home.lirePrefs();
        QString pourquoi;
        QVERIFY2(fichierEntier(octets, pourquoi), qPrintable(pourquoi));
        generations.insert(QString::fromUtf8(octets).section(u'\n', 18, 18).left(40));
    }
    // Both generations were seen: the kills did land between different saves.
    QCOMPARE(generations.size(), 2);
    const QStringList restes =
        QDir(home.dossier()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Leftover files are printed, not checked.
    qInfo() << "files left in the preferences folder:" << restes.size();
}

QTEST_GUILESS_MAIN(TstPrefsSauvegardeSure)
#include "tst_prefs_sauvegarde_sure.moc"
