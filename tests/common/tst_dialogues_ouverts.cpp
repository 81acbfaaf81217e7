// The dialog layer's wait for the user: what comes after the last message or
// file dialog, never inside the code that closes it, and never for a
// context that is gone.
#include "common/dialogues_ouverts.h"

#include <QTest>

#include <list>
#include <memory>
#include <optional>

using Genre = DialoguesOuverts::Genre;

class TstDialoguesOuverts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apresLesBoites_data();
    void apresLesBoites();
    void contexteDisparu();
};

void TstDialoguesOuverts::apresLesBoites_data()
{
    QTest::addColumn<QList<Genre>>("ouverts");  // up when the wait is asked
    QTest::addColumn<bool>("autreAvantLAppel"); // another box opens before the queued call
    QTest::addColumn<bool>("attend");
    QTest::newRow("nothing up: at once") << QList<Genre>{} << false << false;
    QTest::newRow("a modal window: at once") << QList<Genre>{Genre::Fenetre} << false << false;
    QTest::newRow("a message dialog") << QList<Genre>{Genre::Boite} << false << true;
    QTest::newRow("two dialogs, one over the other")
        << QList<Genre>{Genre::Boite, Genre::Boite} << false << true;
    QTest::newRow("another dialog before the call") << QList<Genre>{Genre::Boite} << true << true;
}

void TstDialoguesOuverts::apresLesBoites()
{
    QFETCH(QList<Genre>, ouverts);
    QFETCH(bool, autreAvantLAppel);
    QFETCH(bool, attend);
    DialoguesOuverts& d = DialoguesOuverts::duProgramme();
    std::list<DialoguesOuverts::Garde> gardes;
    for (Genre g : ouverts)
        gardes.emplace_back(g);
    QObject contexte;
    int appels = 0;
    d.apresLesBoites(&contexte, [&appels] { ++appels; });
    QCOMPARE(appels, attend ? 0 : 1);
    if (!attend) return;
    // Closed one by one: nothing until the last, and then not inside the closing.
    while (gardes.size() > 1) {
        gardes.pop_back();
        QCoreApplication::processEvents();
        QCOMPARE(appels, 0);
    }
    gardes.clear();
    QCOMPARE(appels, 0);
    std::optional<DialoguesOuverts::Garde> autre;
    if (autreAvantLAppel) {
        autre.emplace();
        QCoreApplication::processEvents();
        QCOMPARE(appels, 0);
        autre.reset();
    }
    QTRY_COMPARE(appels, 1);
    QCoreApplication::processEvents();
    QCOMPARE(appels, 1); // once
}

void TstDialoguesOuverts::contexteDisparu()
{
    int appels = 0;
    {
        auto contexte = std::make_unique<QObject>();
        DialoguesOuverts::Garde boite;
        DialoguesOuverts::duProgramme().apresLesBoites(contexte.get(), [&appels] { ++appels; });
        contexte.reset();
    }
    QTest::qWait(20);
    QCOMPARE(appels, 0);
}

QTEST_GUILESS_MAIN(TstDialoguesOuverts)
#include "tst_dialogues_ouverts.moc"
