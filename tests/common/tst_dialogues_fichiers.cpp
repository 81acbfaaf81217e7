// The save dialog on a real QFileDialog, driven as a user does: the type
// chosen in it comes back with the path, so that the caller can let the
// type decide the format.
#include "common/gui/dialogues_fichiers.h"
#include "tests/support/boite_ouverte.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QStringList Types{QStringLiteral("Texte (*.txt)"), QStringLiteral("CSV (*.csv)"),
                        QStringLiteral("Calendrier (*.ics)")};

} // namespace

class TstDialoguesFichiers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeChoisi_data();
    void typeChoisi();
};

void TstDialoguesFichiers::typeChoisi_data()
{
    QTest::addColumn<QStringList>("extensions"); // as the caller gives them
    QTest::addColumn<QString>("tape");           // the name typed
    QTest::addColumn<int>("bas");                // presses of Down on the type menu
    QTest::addColumn<QString>("nom");            // of the file chosen
    QTest::addColumn<QString>("type");           // the type answered
    QTest::newRow("le premier type") << Types << "liste.txt" << 0 << "liste.txt" << Types[0];
    QTest::newRow("CSV choisi après le nom")
        << Types << "liste.txt" << 1 << "liste.csv" << Types[1];
    QTest::newRow("calendrier, nom sans extension")
        << Types << "liste" << 2 << "liste.ics" << Types[2];
    QTest::newRow("extensions ensemble : pas un type")
        << QStringList{".txt", ".csv"} << "a.csv" << 0 << "a.csv" << QString();
}

void TstDialoguesFichiers::typeChoisi()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, tape);
    QFETCH(int, bas);
    QFETCH(QString, nom);
    QFETCH(QString, type);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    bool vu = false;
    TestSupport::quandModaleOuverte<QFileDialog>([&](QFileDialog* d) {
        vu = true;
        auto* champ = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* menu = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!champ || !menu) return d->reject();
        champ->setText(tape);
        for (int i = 0; i < bas; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(champ, Qt::Key_Return);
    });
    const Fncts::ReponseFichier r =
        Fncts::myDialogSave(dossier.path(), QStringLiteral("Enregistrer :"), extensions, tape);
    QVERIFY(vu);
    QCOMPARE(r.chemin, QFileInfo(dossier.path() + u'/' + nom).absoluteFilePath());
    QCOMPARE(r.type, type);
}

QTEST_MAIN(TstDialoguesFichiers)
#include "tst_dialogues_fichiers.moc"
