// A search run on its worker thread: results, stop request, deferred
// completion, failures inside the worker.
#include "common/fncts.h"
#include "engine/search/recherche_mdate.h"
#include "outils_moteur.h"
#include "tests/support/test_support.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <stdexcept>

using namespace OutilsMoteur;

namespace
{

// An address book whose walk always throws, so echecDansLeWorker can check that an exception
// raised inside the worker ends as one alert and a normal completion, with the rows gathered
// before it kept.
class CarnetEnPanne : public CarnetAdresses
{
public:
    void Parcourir(const std::function<bool(const Contact&)>&) const override
    {
        // echecDansLeWorker looks for this exact message among the recorded alerts, so the two
        // must change together.
        throw std::runtime_error("address book refused");
    }
};

// Builds run inputs over a window from 1 December 2026 to 30 days later, with three text lines,
// both sources on and one kept event "kept" marked "#". With no carnet given, a CarnetFaux is
// filled with nbContacts people born on 10 December 1990, whose uids are "0", "1" and so on. With
// no contacts a run yields four "#" rows; each contact adds one birthday row.
EntreesRecherche Entrees(std::shared_ptr<const CarnetAdresses> carnet, int nbContacts = 0)
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    EntreesRecherche e = EntreesParDefaut(f);
    e.TabFich = QStringList{"2/12 one", "3/12 two", "bad line"};
    e.ThDrapDsFichText = true;
    e.ThDrapDsAdrBook = true;
    e.importants.EvnmtImp = {"kept"};
    // The kept event's date lies years before the window, yet runComplet expects it to stay first
    // in the results.
    e.importants.EvDatImp = {QDateTime(QDate(2020, 1, 1), QTime(12, 0))};
    e.importants.EvIDpersImp = {"#"};
    // A caller's own address book, such as a failing one or one with hooks, is used as given; only
    // a missing one is replaced.
    if (!carnet) {
        auto faux = std::make_shared<CarnetFaux>();
        for (int i = 0; i < nbContacts; ++i)
            faux->contacts.append(Personne(QString::number(i), QStringLiteral("P%1").arg(i), "",
                                           DateNaissance{10, 12, 1990}));
        carnet = faux;
    }
    e.carnet = std::move(carnet);
    return e;
}

} // namespace

// m_tz sets TZ to Europe/Paris for the test object's whole life, so the noon dates in the results
// don't depend on the machine's zone.
class TstRecherche : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    // The stop flag is global; arretPendantLesContacts, arretSynchroneSauteLesSources and
    // alertesDeCoherence raise it, and a leftover value would stop the next test's run at once.
    void cleanup() { Fncts::ArretUrg = false; }
    void runComplet();
    void arretPendantLesContacts();
    void arretAvantLeWorker();
    void arretSynchroneSauteLesSources();
    void dialogueOuvertDiffere();
    void echecDansLeWorker();
    void alertesDeCoherence();
    void destructionPendantUnRun();
};

void TstRecherche::runComplet()
{
    RechercheMDate r;
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    r.LancerWorker(Entrees(nullptr, 2));
    // The run counts as in progress from the launch; it becomes false only once Fini has been
    // emitted.
    QVERIFY(r.ThDateEnCours());
    QVERIFY(fini.wait(5000));
    // Fini's argument reports whether the run was stopped; false here because nothing asked for a
    // stop.
    QCOMPARE(fini.first().first().toBool(), false);
    QVERIFY(!r.ThDateEnCours());
    QVERIFY(!r.WorkerActif());
    const ResultatsRecherche& res = r.resultats();
    QCOMPARE(res.DerEltImp, 0);
    QCOMPARE(res.Evenmt.size(), 6);
    QCOMPARE(res.Evenmt.first(), QStringLiteral("kept"));
    // The four "#" rows are the kept event and the text lines; "0" and "1" are the two contacts'
    // birthdays, which come after them.
    QCOMPARE(res.EveIDpers, QStringList({"#", "#", "#", "#", "0", "1"}));
    QCOMPARE(r.periodeTimer(), RechercheMDate::PeriodeFin);
    QCOMPARE(r.entrees().TabFich.size(), 3);

    // A second run on the same object.
    r.LancerWorker(Entrees(nullptr, 0));
    QVERIFY(fini.wait(5000));
    QCOMPARE(r.resultats().Evenmt.size(), 4);
}

void TstRecherche::arretPendantLesContacts()
{
    RechercheMDate r;
    auto carnet = std::make_shared<CarnetFaux>();
    for (int i = 0; i < 10; ++i)
        carnet->contacts.append(Personne(QString::number(i), QStringLiteral("P%1").arg(i), "",
                                         DateNaissance{10, 12, 1990}));
    // The hook gets the number of the contact about to be read; raising the flag at 3 leaves
    // exactly three visits, so the worker checks for a stop after each contact.
    carnet->avantContact = [](int n) {
        if (n == 3) Fncts::ArretUrg = true; // a stop gesture while the third contact is read
    };
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    QElapsedTimer chrono;
    chrono.start();
    r.LancerWorker(Entrees(carnet));
    QVERIFY(fini.wait(5000));
    // The stop is seen right after the item in hand, and the completion waits
    // one 200 ms retry after a stop.
    QCOMPARE(carnet->visites.load(), 3);
    QCOMPARE(fini.first().first().toBool(), true);
    QVERIFY(chrono.elapsed() >= RechercheMDate::PeriodeReprise);
    // The object lowers the global flag itself once the stopped run has completed.
    QVERIFY(!Fncts::ArretUrg);
    QVERIFY(!r.ThDateEnCours());
    QCOMPARE(r.periodeTimer(), RechercheMDate::PeriodeFin);
    // The kept event, three text-line rows and the three contacts read before the stop.
    QCOMPARE(r.resultats().Evenmt.size(), 1 + 3 + 3);
}

void TstRecherche::arretAvantLeWorker()
{
    RechercheMDate r;
    // DemanderArret returns true only while a run has begun and no stop has been asked for yet.
    QVERIFY(!r.DemanderArret()); // no run: not a stop gesture
    r.DebutRun();
    QVERIFY(r.DemanderArret());
    QVERIFY(!r.DemanderArret()); // already requested
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    // A stop asked for before the worker starts leaves only the kept event in the results, and
    // Fini reports true.
    r.LancerWorker(Entrees(nullptr, 5));
    QVERIFY(fini.wait(5000));
    QCOMPARE(fini.first().first().toBool(), true);
    QCOMPARE(r.resultats().Evenmt, QStringList({"kept"}));
    QCOMPARE(r.resultats().DerEltImp, 0);
    QVERIFY(!Fncts::ArretUrg);
}

void TstRecherche::arretSynchroneSauteLesSources()
{
    // The flag is left raised on purpose; cleanup lowers it after the test.
    Fncts::ArretUrg = true;
    ResultatsRecherche res;
    res.Evenmt = {"stale"};
    res.EveDate = {QDateTime()};
    res.EveIDpers = {"#"};
    // With the flag already raised, the synchronous run still replaces the stale rows with the
    // kept event but reads no source.
    ThreadMDate_Run(Entrees(nullptr, 5), res);
    QCOMPARE(res.Evenmt, QStringList({"kept"}));
}

void TstRecherche::dialogueOuvertDiffere()
{
    RechercheMDate r;
    bool dialogue = true;
    // While this callback returns true, completion is held back even though the worker has
    // finished.
    r.SetDialogueOuvert([&dialogue] { return dialogue; });
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    r.LancerWorker(Entrees(nullptr, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!r.WorkerActif(), 5000);
    // No Fini within 450 ms: the timer has switched to the retry period and the run still counts
    // as in progress.
    QVERIFY(!fini.wait(450));
    QVERIFY(r.ThDateEnCours());
    QCOMPARE(r.periodeTimer(), RechercheMDate::PeriodeReprise);
    // Once the dialogue is closed, a later retry emits Fini with false, within 2 s.
    dialogue = false;
    QVERIFY(fini.wait(2000));
    QCOMPARE(fini.first().first().toBool(), false);
}

void TstRecherche::echecDansLeWorker()
{
    // AlertRecorder collects the alerts raised while it is in scope, so the test can count them.
    TestSupport::AlertRecorder alertes;
    RechercheMDate r;
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    r.LancerWorker(Entrees(std::make_shared<CarnetEnPanne>()));
    QVERIFY(fini.wait(5000));
    QVERIFY(!r.ThDateEnCours());
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.first().contains(u"address book refused"));
    // What was gathered before the failure is still there.
    QCOMPARE(r.resultats().Evenmt.size(), 4);
}

void TstRecherche::alertesDeCoherence()
{
    TestSupport::AlertRecorder alertes;
    RechercheMDate r;
    // Marking the run as in progress before DebutRun is an inconsistent state; DebutRun reports it
    // with exactly one alert.
    r.SetThDateEnCours(true); // the window's opening
    r.DebutRun();
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.at(0).contains(u"ThreadMDate, ThDateEnCours should be False."));
    Fncts::ArretUrg = true;
    // This second call adds two alerts, the last about the stop flag, and lowers the flag; a run
    // launched afterwards still completes normally.
    r.DebutRun();
    QCOMPARE(alertes.alertes.size(), 3);
    QVERIFY(alertes.alertes.at(2).contains(u"ArretUrg should be False."));
    QVERIFY(!Fncts::ArretUrg);
    QSignalSpy fini(&r, &RechercheMDate::Fini);
    r.LancerWorker(Entrees(nullptr, 0));
    QVERIFY(fini.wait(5000));
    QCOMPARE(fini.first().first().toBool(), false);
}

void TstRecherche::destructionPendantUnRun()
{
    auto carnet = std::make_shared<CarnetFaux>();
    carnet->contacts.append(Personne("a", "A", "", DateNaissance{10, 12, 1990}));
    // The hook holds the worker for up to 5 s (500 × 10 ms) unless the stop flag rises, so the
    // scope's end destroys r while the worker is inside the address book.
    carnet->avantContact = [](int) {
        for (int i = 0; i < 500 && !Fncts::ArretUrg; ++i)
            QThread::msleep(10);
    };
    {
        RechercheMDate r;
        r.LancerWorker(Entrees(carnet));
        QTRY_COMPARE_WITH_TIMEOUT(carnet->visites.load(), 1, 5000);
    }
    // After the destruction the global flag must be back to false, or it would stop the next run.
    QVERIFY(!Fncts::ArretUrg);
}

// A GUI-less main still gives QSignalSpy::wait and QTRY_* an event loop, which the timers behind
// Fini need.
QTEST_GUILESS_MAIN(TstRecherche)
#include "tst_recherche.moc"
