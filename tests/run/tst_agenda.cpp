// Quorisel's events in the desktop's calendar, from a run of the user's
// sources over the next 12 months, against the real calendar service on a
// private bus with a temporary home (tests/support/sur_bus_prive): the
// events read back through the service are the calendar file's, follow the
// event file, never double, and go with the choice.
#include "prefs/settings/dossier_pref.h"
#include "run/agenda.h"
#include "tests/support/eds/calendrier_eds.h"
#include "tests/support/eds/service_eds.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets IssueAgenda travel in the QVariant that QSignalSpy stores for Agenda::fini, so
// value<IssueAgenda>() can read it back.
Q_DECLARE_METATYPE(IssueAgenda)

namespace
{

// Fixing now at 13 December 2026, 9:00, makes the 12-month window end on 12 December 2027. That is
// why "12/12/2027" is in the window and "13/12/2027" is not.
const QDateTime maintenant(QDate(2026, 12, 13), QTime(9, 0));
// The calendar source the program keeps in the service, as its UID text; the service helpers take
// a std::string.
const std::string Source = AgendaBureau::UidSource.toString().toStdString();

// An event first due the day after the 12 months is left out.
const QByteArray lignesDe = "20/12 Fête de Lucie\n"
                            "14/02 Saint-Valentin, à deux\n"
                            "12/12/2027 Dernier jour\n"
                            "13/12/2027 Trop loin\n";

// The calendar file's events: UID and SUMMARY, its folded lines unfolded.
QStringList EvenementsDuFichier(const QString& chemin)
{
    QFile f(chemin);
    // An unreadable file gives a one-item list, so comparisons fail instead of matching an empty
    // service.
    if (!f.open(QIODevice::ReadOnly)) return {u"(unreadable)"_qs};
    // Removing each CRLF followed by a space unfolds the file's continued lines before it is split
    // on CRLF.
    const QString texte = QString::fromUtf8(f.readAll()).replace(u"\r\n "_qs, QString());
    QStringList evenements;
    QString uid;
    for (const QString& ligne : texte.split(u"\r\n"_qs)) {
        // Each SUMMARY is paired with the last UID seen before it. "UID:" is 4 characters and
        // "SUMMARY:" is 8, hence mid(4) and mid(8).
        if (ligne.startsWith(u"UID:")) uid = ligne.mid(4);
        if (ligne.startsWith(u"SUMMARY:"))
            evenements << uid + u' ' + QString(ligne.mid(8)).replace(u"\\,"_qs, u","_qs);
    }
    // Sorting makes the order of events in the file irrelevant.
    evenements.sort();
    return evenements;
}

QStringList EvenementsDuService()
{
    QStringList evenements;
    // Each event of the source as "uid summary", the same shape that EvenementsDuFichier gives, so
    // the two lists compare directly.
    for (const TestEds::EvenementLu& e : TestEds::evenementsDe(Source))
        evenements << QString::fromStdString(e.uid + ' ' + e.resume);
    return evenements;
}

// The service's processes started with `home`, the bus's.
QStringList processusDuService(const std::string& home)
{
    // Used to check that no process of the service ran during a test.
    QStringList noms;
    for (const std::string& nom : TestEds::processusDuService(home))
        noms.append(QString::fromStdString(nom));
    return noms;
}

} // namespace

class TstAgenda : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_evenements;    // the event file
    QString m_ics;           // the calendar file kept current
    std::string m_homeDuBus; // the home the service's processes get

    // A short or failed write aborts the whole program, since every later check would read the
    // wrong file.
    void ecrireEvenements(const QByteArray& lignes)
    {
        QFile f(m_evenements);
        if (!f.open(QIODevice::WriteOnly) || f.write(lignes) != lignes.size())
            qFatal("cannot write %s", qPrintable(m_evenements));
    }

    IssueAgenda actualiser(const QString& ics)
    {
        // A fresh Agenda for each update, with the agenda module path from the build.
        Agenda agenda(nullptr, QStringLiteral(QUORISEL_MODULES_AGENDA));
        QSignalSpy fini(&agenda, &Agenda::fini);
        // Parameters without user preferences; only the event file is set.
        ParametresRecherche p = parametresSansPrefs();
        p.fichier = m_evenements;
        agenda.actualiser(p, maintenant, ics);
        // Waits up to 60 seconds for the service. qFatal ends the run rather than letting a test
        // go on without an outcome.
        if (!fini.wait(60000)) qFatal("the calendar was not brought up to date");
        // The first argument of the first fini emission is the outcome.
        return fini.takeFirst().at(0).value<IssueAgenda>();
    }

private Q_SLOTS:
    void initTestCase();
    void rienSansLeChoix_data();
    void rienSansLeChoix();
    void douzeMois_data();
    void douzeMois();
    void evenementsDuFichierDansLeService();
    void suitLeFichierDesEvenements_data();
    void suitLeFichierDesEvenements();
    void dixRecherchesSansDoublon();
    void fichierIllisibleNeRetireRien();
    void retirer();
};

void TstAgenda::initTestCase()
{
    // Never the user's own calendar.
    if (!TestEds::surBusPrive()) QFAIL("run through tests/support/sur_bus_prive");
    // Under the private bus, HOME is the bus's temporary home, the same one the service's
    // processes get.
    m_homeDuBus = qgetenv("HOME").toStdString();
    // Both the event file and the calendar file live in the temporary directory. The calendar file
    // is placed in a subfolder.
    m_evenements = m_dir.filePath(u"Événements.txt"_qs);
    m_ics = m_dir.filePath(u"données/Quorisel.ics"_qs);
}

void TstAgenda::rienSansLeChoix_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<bool>("choisi");
    QTest::newRow("sans réglages") << QByteArray() << false;
    // Preference lines as the file holds them: key, ":@:", then value.
    QTest::newRow("non choisi") << QByteArray("Calendrier Bureau :@: False\n") << false;
    QTest::newRow("choisi") << QByteArray("Calendrier Bureau :@: True\nTolerance Sup :@: 3\n")
                            << true;
}

// The daily reminder asks the saved choice; nothing of the service runs for it.
void TstAgenda::rienSansLeChoix()
{
    QFETCH(QByteArray, prefs);
    QFETCH(bool, choisi);
    // A temporary home, so the preferences written here are the only ones read.
    TestSupport::TempHome maison;
    if (!prefs.isEmpty())
        maison.ecrire(
            QStringLiteral(".local/share/%1/%2").arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
            prefs);
    ParametresRecherche p;
    // -1 marks tolerSup as untouched. Only a chosen calendar copies in the saved Tolerance Sup of
    // 3.
    p.fenetre.tolerSup = -1;
    QString ics;
    QCOMPARE(AgendaDesReglages(p, ics), choisi);
    QCOMPARE(p.fenetre.tolerSup, choisi ? 3 : -1);
    // With the choice made, the calendar file is Quorisel.ics in the preferences folder under the
    // data home. Without it, ics stays empty.
    QCOMPARE(ics, choisi ? maison.dataHome() +
                               QStringLiteral("/%1/Quorisel.ics").arg(Fncts::NomDossierPref)
                         : QString());
    // Reading the choice must start none of the service's processes.
    QCOMPARE(processusDuService(m_homeDuBus), QStringList());
}

void TstAgenda::douzeMois_data()
{
    QTest::addColumn<QDateTime>("maintenant");
    QTest::addColumn<QDate>("dernier");
    QTest::newRow("décembre") << maintenant << QDate(2027, 12, 12);
    // The last day is the day before the same date a year later: from 1 March 2027, that is 29
    // February 2028.
    QTest::newRow("avant un 29 février")
        << QDateTime(QDate(2027, 3, 1), QTime(23, 30)) << QDate(2028, 2, 29);
    // From 29 February 2028, a year later is taken as 28 February 2029, so the last day is 27
    // February.
    QTest::newRow("un 29 février")
        << QDateTime(QDate(2028, 2, 29), QTime(0, 5)) << QDate(2029, 2, 27);
    QTest::newRow("1er janvier") << QDateTime(QDate(2027, 1, 1), QTime(12, 0))
                                 << QDate(2027, 12, 31);
}

// From today through the day before the same date a year later, whatever the
// window's sliders say.
void TstAgenda::douzeMois()
{
    QFETCH(QDateTime, maintenant);
    QFETCH(QDate, dernier);
    ParametresRecherche p = parametresSansPrefs();
    // The sliders are set to last launch and +2 days, which the 12-month parameters must override.
    p.fenetre.tolerInf = ParametresFenetre::PositionDernierLancement;
    p.fenetre.tolerSup = 2;
    const FenetreRecherche f =
        calculerFenetre(maintenant, Agenda::Parametres12Mois(p, maintenant).fenetre);
    QCOMPARE(f.jourInf, maintenant.date());
    QCOMPARE(f.jourSup, dernier);
}

void TstAgenda::evenementsDuFichierDansLeService()
{
    ecrireEvenements(lignesDe);
    const IssueAgenda issue = actualiser(m_ics);
    QVERIFY2(issue.reussi, qPrintable(issue.message));
    const QStringList fichier = EvenementsDuFichier(m_ics);
    QStringList titres;
    // section from field 1 drops the UID and keeps the whole title, spaces included.
    for (const QString& e : fichier)
        titres << e.section(u' ', 1);
    titres.sort();
    // The line dated 13 December 2027 is past the window and absent.
    QCOMPARE(titres,
             (QStringList{u"Dernier jour"_qs, u"Fête de Lucie"_qs, u"Saint-Valentin, à deux"_qs}));
    QCOMPARE(issue.bilan.ajoutes, 3);
    // The service holds exactly the calendar file's events, UIDs included.
    QCOMPARE(EvenementsDuService(), fichier);
}

void TstAgenda::suitLeFichierDesEvenements_data()
{
    QTest::addColumn<QByteArray>("lignes");
    QTest::addColumn<int>("ajoutes");
    QTest::addColumn<int>("retires");
    QTest::newRow("une ligne retirée")
        << QByteArray("20/12 Fête de Lucie\n14/02 Saint-Valentin, à deux\n") << 0 << 1;
    QTest::newRow("une ligne changée")
        << QByteArray("20/12 Fête de Lucie et Léa\n14/02 Saint-Valentin, à "
                      "deux\n12/12/2027 Dernier jour\n")
        << 1 << 1;
    QTest::newRow("une ligne ajoutée") << lignesDe + "1/5 Muguet\n" << 1 << 0;
    QTest::newRow("plus rien") << QByteArray("\n") << 0 << 3;
}

void TstAgenda::suitLeFichierDesEvenements()
{
    QFETCH(QByteArray, lignes);
    QFETCH(int, ajoutes);
    QFETCH(int, retires);
    // Each row starts from the same three events, then rewrites the file with its own lines.
    ecrireEvenements(lignesDe);
    QVERIFY(actualiser(m_ics).reussi);
    ecrireEvenements(lignes);
    const IssueAgenda issue = actualiser(m_ics);
    QVERIFY2(issue.reussi, qPrintable(issue.message));
    // The first and third fields of Bilan are the added and removed counts. A changed line counts
    // as one removal and one addition.
    QCOMPARE(issue.bilan, (AgendaBureau::Bilan{ajoutes, 0, retires}));
    QCOMPARE(EvenementsDuService(), EvenementsDuFichier(m_ics));
}

void TstAgenda::dixRecherchesSansDoublon()
{
    ecrireEvenements(lignesDe);
    QVERIFY(actualiser(m_ics).reussi);
    const QStringList avant = EvenementsDuService();
    // Ten more runs on the unchanged file must add and remove nothing.
    for (int i = 0; i < 10; ++i) {
        const IssueAgenda issue = actualiser(m_ics);
        QVERIFY2(issue.reussi, qPrintable(issue.message));
        QCOMPARE(issue.bilan, AgendaBureau::Bilan());
    }
    QCOMPARE(EvenementsDuService(), avant);
    QCOMPARE(avant.size(), 3);
}

// A run without its rows is no reason to empty the calendar.
void TstAgenda::fichierIllisibleNeRetireRien()
{
    ecrireEvenements(lignesDe);
    QVERIFY(actualiser(m_ics).reussi);
    const QStringList avant = EvenementsDuService();
    // 4096 identical non-text bytes replace the events.
    ecrireEvenements(QByteArray(4096, '\x01'));
    const IssueAgenda issue = actualiser(m_ics);
    // The run still succeeds and leaves the calendar as it was.
    QVERIFY(issue.reussi);
    QCOMPARE(EvenementsDuService(), avant);
    // The calendar file also keeps the earlier events.
    QCOMPARE(EvenementsDuFichier(m_ics), avant);
}

void TstAgenda::retirer()
{
    ecrireEvenements(lignesDe);
    QVERIFY(actualiser(m_ics).reussi);
    QVERIFY(QFile::exists(m_ics));
    Agenda agenda(nullptr, QStringLiteral(QUORISEL_MODULES_AGENDA));
    QSignalSpy fini(&agenda, &Agenda::fini);
    // retirer also reports through fini.
    agenda.retirer(m_ics);
    QVERIFY(fini.wait(60000));
    QVERIFY(fini.takeFirst().at(0).value<IssueAgenda>().reussi);
    // The source is gone from the service, not just emptied.
    QCOMPARE(TestEds::NomSource(Source), std::nullopt);
    QVERIFY(!QFile::exists(m_ics));
}

QTEST_GUILESS_MAIN(TstAgenda)
#include "tst_agenda.moc"
