// The desktop's opener: what it asks of the desktop, and what the user is
// told when no program takes the address.
#include "common/bureau/ouvreur.h"
#include "l10n/localisation.h"
#include "tests/support/ouvreur_test.h"
#include "tests/support/test_support.h"

#include <QObject>
#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;

class TstOuvreur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void echec_data();
    void echec();
    void reussite();
    void sansProgramme();
    void xdgOpen_data();
    void xdgOpen();
    void finiApresLeMessage_data();
    void finiApresLeMessage();
    // Last: it runs and quits the application's event loop.
    void xdgOpenQuiDure();
};

void TstOuvreur::echec_data()
{
    QTest::addColumn<QUrl>("adresse");
    QTest::addColumn<QString>("designation"); // named in the message
    QTest::addColumn<QString>("explication");
    QTest::newRow("fichier") << QUrl::fromLocalFile(u"/home/anne/Événements & fêtes/dates.txt"_qs)
                             << u"/home/anne/Événements & fêtes/dates.txt"_qs
                             << Localisation::Txt_OuvrirFichierImposs();
    QTest::newRow("dossier") << QUrl::fromLocalFile(u"/home/anne/.local/share/x"_qs)
                             << u"/home/anne/.local/share/x"_qs
                             << Localisation::Txt_OuvrirFichierImposs();
    QTest::newRow("courriel")
        << QUrl(u"mailto:Anne%20Dupont%20%3Ca@x.fr%3E?Subject=Bon%20anniversaire"_qs)
        << u"Anne Dupont <a@x.fr>"_qs << Localisation::Txt_OuvrirEmailImposs();
    QTest::newRow("page") << QUrl(u"https://www.sarnik.fr/Tarn/PgAide/Quorisel_FAQ.html"_qs)
                          << u"https://www.sarnik.fr/Tarn/PgAide/Quorisel_FAQ.html"_qs
                          << Localisation::Txt_OuvrirPageImposs();
}

// No program takes it: one beep and one message over the window asking,
// naming what could not be opened and why.
void TstOuvreur::echec()
{
    QFETCH(QUrl, adresse);
    QFETCH(QString, designation);
    QFETCH(QString, explication);
    TestSupport::OuvreurTest desktop;
    desktop.programmeInstalle = false;
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    QObject fenetre;
    desktop.ouvreur().ouvrirAdresse(adresse, &fenetre);
    QCOMPARE(desktop.urls, QList<QUrl>{adresse});
    QCOMPARE(beeps.beeps, 1);
    QCOMPARE(dialogues.dialogues.size(), 1);
    const Fncts::DemandeDialogue& d = dialogues.dialogues.constFirst();
    QCOMPARE(d.message, Localisation::Txt_OuvertureImpossible() + u'\n' + designation);
    QCOMPARE(d.explication, explication);
    QCOMPARE(d.parent, &fenetre);
    QCOMPARE(d.icone, int(Fncts::IconeAttention));
}

void TstOuvreur::reussite()
{
    TestSupport::OuvreurTest desktop;
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    const QUrl page(u"https://www.sarnik.fr"_qs);
    desktop.ouvreur().ouvrirAdresse(page);
    QCOMPARE(desktop.urls, QList<QUrl>{page});
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
}

// An opener made without the desktop's (a forgotten seam) opens nothing and says so.
void TstOuvreur::sansProgramme()
{
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    Bureau::Ouvreur().ouvrirAdresse(QUrl(u"https://www.sarnik.fr"_qs));
    QCOMPARE(dialogues.dialogues.size(), 1);
}

void TstOuvreur::xdgOpen_data()
{
    QTest::addColumn<QUrl>("adresse");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("sortie"); // xdg-open's exit status
    const QUrl fichier = QUrl::fromLocalFile(u"/tmp/a b/é.txt"_qs);
    const QUrl page(u"https://www.sarnik.fr/Tarn/?a=1"_qs);
    QTest::newRow("fichier ouvert") << fichier << u"/tmp/a b/é.txt"_qs << 0;
    QTest::newRow("page ouverte") << page << u"https://www.sarnik.fr/Tarn/?a=1"_qs << 0;
    QTest::newRow("pas de navigateur") << page << u"https://www.sarnik.fr/Tarn/?a=1"_qs << 3;
    QTest::newRow("l'action échoue") << fichier << u"/tmp/a b/é.txt"_qs << 4;
}

// The desktop's opener runs xdg-open on the address; an exit status other
// than 0 (no program for it) is reported once xdg-open ends.
void TstOuvreur::xdgOpen()
{
    QFETCH(QUrl, adresse);
    QFETCH(QString, argument);
    QFETCH(int, sortie);
    TestSupport::FauxProgrammes faux;
    faux.ecrire(u"xdg-open"_qs, TestSupport::FauxProgrammes::EnregistrerArgv + QByteArray("exit ") +
                                    QByteArray::number(sortie) + '\n');
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    int finis = 0;
    Bureau::Ouvreur::duBureau().ouvrirAdresse(adresse, nullptr, [&finis] { ++finis; });
    QTRY_VERIFY(faux.argv(u"xdg-open"_qs));
    QCOMPARE(*faux.argv(u"xdg-open"_qs), QStringList{argument});
    if (sortie == 0) {
        QTest::qWait(200);
        QVERIFY(dialogues.dialogues.isEmpty());
    } else {
        QTRY_COMPARE(dialogues.dialogues.size(), 1);
        QVERIFY(dialogues.dialogues.constFirst().message.endsWith(
            Bureau::Ouvreur::designation(adresse)));
    }
    QCOMPARE(beeps.beeps, int(dialogues.dialogues.size()));
    QTRY_COMPARE(finis, 1);
}

// The caller learns when the opener is done: the address taken, or the
// message answered, never before.
void TstOuvreur::finiApresLeMessage_data()
{
    QTest::addColumn<bool>("programme");
    QTest::newRow("ouverte") << true;
    QTest::newRow("aucun programme") << false;
}

void TstOuvreur::finiApresLeMessage()
{
    QFETCH(bool, programme);
    TestSupport::OuvreurTest desktop;
    desktop.programmeInstalle = programme;
    QStringList evenements;
    const auto ancien = Fncts::setDialogueHandler([&evenements](const Fncts::DemandeDialogue&) {
        evenements << u"message"_qs;
        return Fncts::ReponseDialogue::Action;
    });
    TestSupport::BeepRecorder beeps;
    desktop.ouvreur().ouvrirAdresse(QUrl(u"mailto:a@x.fr"_qs), nullptr,
                                    [&evenements] { evenements << u"fini"_qs; });
    Fncts::setDialogueHandler(ancien);
    QCOMPARE(evenements,
             programme ? QStringList{u"fini"_qs} : (QStringList{u"message"_qs, u"fini"_qs}));
}

// Outside a desktop environment xdg-open runs the program it starts and
// waits for it: still running past the delay, the address counts as taken,
// and its exit status later says nothing. When the application quits, it is
// ended without a word (Qt would warn and report a crash).
void TstOuvreur::xdgOpenQuiDure()
{
    TestSupport::FauxProgrammes faux;
    faux.ecrire(u"xdg-open"_qs,
                TestSupport::FauxProgrammes::EnregistrerArgv +
                    QByteArray("echo $$ >\"$0.pid.part\" && mv -f \"$0.pid.part\" \"$0.pid\"\n"
                               "exec sleep 60\n"));
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    QTest::failOnWarning(QRegularExpression(u"QProcess"_qs));
    int finis = 0;
    Bureau::Ouvreur::duBureau(300ms).ouvrirAdresse(QUrl(u"mailto:a@x.fr"_qs), nullptr,
                                                   [&finis] { ++finis; });
    QTRY_COMPARE(finis, 1);
    QVERIFY(dialogues.dialogues.isEmpty());
    QFile fichierPid(faux.dossier() + u"/xdg-open.pid"_qs);
    QTRY_VERIFY(fichierPid.exists());
    QVERIFY(fichierPid.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(fichierPid.readAll().trimmed().toLongLong());
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid, 0), 0); // still running

    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(::kill(pid, 0), -1); // ended and reaped
    QCOMPARE(finis, 1);
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

QTEST_MAIN(TstOuvreur)
#include "tst_ouvreur.moc"
