// The one resource lookup: the build tree, an install moved anywhere, the
// configured prefix, and the resources the programs really load.
#include "common/ressources.h"

#include <QtTest>

using namespace Fncts;

class TstRessources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chercher_data();
    void chercher();
    void ressourcesDuProgramme_data();
    void ressourcesDuProgramme();
};

// A program in <tmp>/app/bin, built for the prefix <tmp>/usr; `fichiers` are
// made under <tmp>, and `attendu` is where `relatif` must be found ("" for nowhere).
void TstRessources::chercher_data()
{
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<QString>("attendu");

    const QString bop = QStringLiteral("resources/Bop.wav");
    const QString arbre = QStringLiteral("app/bin/resources/Bop.wav");
    const QString deplace = QStringLiteral("app/share/quorisel/resources/Bop.wav");
    const QString prefixe = QStringLiteral("usr/share/quorisel/resources/Bop.wav");
    QTest::newRow("build tree") << QStringList{arbre} << bop << arbre;
    QTest::newRow("install moved anywhere") << QStringList{deplace} << bop << deplace;
    QTest::newRow("configured prefix") << QStringList{prefixe} << bop << prefixe;
    // With all three copies present, the one in the build tree wins.
    QTest::newRow("build tree before an install")
        << QStringList{prefixe, deplace, arbre} << bop << arbre;
    // app/share/quorisel sits beside the program's bin folder and is searched before the
    // configured prefix.
    QTest::newRow("beside the program before the prefix")
        << QStringList{prefixe, deplace} << bop << deplace;
    // The relative path may name a folder, which is found like a file.
    QTest::newRow("a folder") << QStringList{QStringLiteral(
                                     "usr/share/quorisel/translations/quorisel_en.qm")}
                              << QStringLiteral("translations")
                              << QStringLiteral("usr/share/quorisel/translations");
    // Only the exact relative path counts: another file in the same resources folder gives an
    // empty result.
    QTest::newRow("another file only")
        << QStringList{QStringLiteral("app/bin/resources/Zoum.wav")} << bop << QString();
    QTest::newRow("nowhere") << QStringList{} << bop << QString();
}

void TstRessources::chercher()
{
    QFETCH(QStringList, fichiers);
    QFETCH(QString, relatif);
    QFETCH(QString, attendu);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // bin is made even for rows that put no file there, so the program's folder always exists.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("app/bin"))));
    for (const QString& f : std::as_const(fichiers)) {
        QVERIFY(QDir().mkpath(QFileInfo(tmp.filePath(f)).absolutePath()));
        QFile fichier(tmp.filePath(f));
        // Opening a file for writing is enough to create it, empty.
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    // The roots come from the program's folder and the prefix's data folder, so each row tests the
    // order in which `cheminRessource` tries them.
    const QStringList racines =
        racinesRessources(tmp.filePath(QStringLiteral("app/bin")),
                          tmp.filePath(QStringLiteral("usr/share/quorisel")));
    // A found resource is expected as an absolute path under the temporary folder. A missing one
    // gives a null QString.
    QCOMPARE(cheminRessource(relatif, racines),
             attendu.isEmpty() ? QString() : tmp.filePath(attendu));
}

// Every resource a program of the build tree loads is found beside it, none
// of them a program.
void TstRessources::ressourcesDuProgramme_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<bool>("programme");
    // Each row is named by its file, and no resource is expected to be executable.
    for (const char* son : {"Bop.wav", "Zoum.wav"})
        QTest::newRow(son) << QStringLiteral("resources/") + QLatin1String(son) << false;
    for (const char* image : {"IconApp.svg", "Tarn_Logo_Lm.svg", "Tarn_Logo_Dm.svg"})
        QTest::newRow(image) << QStringLiteral("resources/pictures/") + QLatin1String(image)
                             << false;
    for (const char* langue : {"en", "nl"})
        QTest::newRow(langue)
            << QStringLiteral("translations/quorisel_%1.qm").arg(QLatin1String(langue)) << false;
}

void TstRessources::ressourcesDuProgramme()
{
    QFETCH(QString, relatif);
    QFETCH(bool, programme);
    // Without explicit roots the lookup uses the running program's. The test binary sits in the
    // build tree, so every resource must resolve beside it.
    const QString chemin = cheminRessource(relatif);
    QCOMPARE(chemin, QCoreApplication::applicationDirPath() + u'/' + relatif);
    // A size above zero rules out an empty file being taken for the resource.
    QVERIFY(QFileInfo(chemin).size() > 0);
    QCOMPARE(QFileInfo(chemin).isExecutable(), programme);
}

QTEST_GUILESS_MAIN(TstRessources)
#include "tst_ressources.moc"
