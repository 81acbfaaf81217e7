// The one run component: results, the stop token, the event file read on the
// worker, failures inside the worker; a run that tells the user nothing and
// waits for no dialog (the window's tests see the user told). The runs
// without the window: the reminder of what is due.
#include "common/dialogues_ouverts.h"
#include "common/fncts_text.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "run/chercher_rappel.h"
#include "run/recherche.h"
#include "tests/engine/search/outils_moteur.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <optional>
#include <stdexcept>

using namespace OutilsMoteur;

Q_DECLARE_METATYPE(IssueRecherche)

namespace
{

class CarnetEnPanne : public CarnetAdresses
{
public:
    void parcourirContacts(const std::function<bool(const Contact&)>&) const override
    {
        throw std::runtime_error("address book refused");
    }
};

std::shared_ptr<CarnetFaux> carnetDe(int nbContacts)
{
    auto faux = std::make_shared<CarnetFaux>();
    for (int i = 0; i < nbContacts; ++i)
        faux->contacts.append(personne(QString::number(i), QStringLiteral("P%1").arg(i), "",
                                       DateNaissance{10, 12, 1990}));
    return faux;
}

EntreesRecherche entrees(std::shared_ptr<const CarnetAdresses> carnet)
{
    const FenetreRecherche f = Fenetre(QDate(2026, 12, 1), 0, 30);
    EntreesRecherche e = entreesParDefaut(f);
    e.tabFich = QStringList{"2/12 one", "3/12 two", "bad line"};
    e.thDrapDsFichText = true;
    e.thDrapDsAdrBook = true;
    e.importants.evnmtImp = {"kept"};
    e.importants.evDatImp = {QDateTime(QDate(2020, 1, 1), QTime(12, 0))};
    e.importants.evIDpersImp = {"#"};
    e.carnet = std::move(carnet);
    return e;
}

// A run component whose worker makes the inputs above, with `carnet`; the
// worker's stop token and thread are kept for the test.
struct Banc {
    Recherche r;
    QSignalSpy fini{&r, &Recherche::fini};
    std::shared_ptr<const CarnetAdresses> carnet = carnetDe(2);
    std::optional<JetonArret> jeton;
    std::atomic<QThread*> filEntrees{nullptr};
    QSemaphore* attendre = nullptr; // the worker waits on it before its inputs

    Banc()
    {
        r.setFabriqueEntrees([this](const ParametresRecherche&, const QDateTime&,
                                    EntreesRecherche& e, const JetonArret& arret) {
            if (attendre) attendre->acquire();
            jeton = arret;
            filEntrees = QThread::currentThread();
            e = entrees(carnet);
            return EchecEntrees::Aucun;
        });
    }
    void lancer() { r.lancer(parametresSansPrefs(), QDateTime(QDate(2026, 12, 1), QTime(8, 30))); }
    IssueRecherche issue(int i = 0) const { return fini.at(i).first().value<IssueRecherche>(); }
};

} // namespace

class TstRecherche : public QObject
{
    Q_OBJECT
    TestSupport::ScopedEnv m_tz{"TZ", "Europe/Paris"};

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<IssueRecherche>(); }
    void runComplet();
    void arretPendantLesContacts();
    void arretAvantLeWorker();
    void arretSynchroneSauteLesSources();
    void dialogueOuvertSansAttente_data();
    void dialogueOuvertSansAttente();
    void fichierIllisible_data();
    void fichierIllisible();
    void chercherRappel_data();
    void chercherRappel();
    void echecDansLeWorker();
    void alertesDeCoherence();
    void destructionPendantUnRun();
};

void TstRecherche::runComplet()
{
    Banc b;
    b.lancer();
    QVERIFY(b.r.enCours());
    QVERIFY(b.fini.wait(5000));
    QCOMPARE(b.issue().arrete, false);
    QVERIFY(!b.r.enCours());
    // The inputs, the event file among them, are made on the worker.
    QVERIFY(b.filEntrees.load() && b.filEntrees.load() != QThread::currentThread());
    const ResultatsRecherche& res = b.issue().run->resultats;
    QCOMPARE(res.derEltImp, 0);
    QCOMPARE(res.evenmt.size(), 6);
    QCOMPARE(res.evenmt.first(), QStringLiteral("kept"));
    QCOMPARE(res.eveIDpers, QStringList({"#", "#", "#", "#", "0", "1"}));
    QCOMPARE(b.issue().run->entrees.tabFich.lignes().size(), 3);

    // A second run on the same object.
    b.carnet = carnetDe(0);
    b.lancer();
    QVERIFY(b.fini.wait(5000));
    QCOMPARE(b.issue(1).run->resultats.evenmt.size(), 4);
}

void TstRecherche::arretPendantLesContacts()
{
    Banc b;
    auto carnet = carnetDe(10);
    carnet->avantContact = [&b](int n) {
        if (n == 3) b.jeton->demander(); // a stop gesture while the third contact is read
    };
    b.carnet = carnet;
    b.lancer();
    QVERIFY(b.fini.wait(5000));
    // The stop is seen right after the item in hand (the pause before the
    // user sees it is the window's).
    QCOMPARE(carnet->visites.load(), 3);
    QCOMPARE(b.issue().arrete, true);
    QVERIFY(!b.r.arretDemande());
    QVERIFY(!b.r.enCours());
    QCOMPARE(b.issue().run->resultats.evenmt.size(), 1 + 3 + 3);
}

void TstRecherche::arretAvantLeWorker()
{
    Banc b;
    QSemaphore feu;
    b.attendre = &feu;
    b.carnet = carnetDe(5);
    QVERIFY(!b.r.demanderArret()); // no run: not a stop gesture
    b.lancer();
    QVERIFY(b.r.demanderArret());
    QVERIFY(b.r.arretDemande());
    QVERIFY(!b.r.demanderArret()); // already requested
    feu.release();
    QVERIFY(b.fini.wait(5000));
    QCOMPARE(b.issue().arrete, true);
    QCOMPARE(b.issue().run->resultats.evenmt, QStringList({"kept"}));
    QCOMPARE(b.issue().run->resultats.derEltImp, 0);
    QVERIFY(!b.r.arretDemande());

    // The next run has a token of its own.
    b.attendre = nullptr;
    b.lancer();
    QVERIFY(!b.r.arretDemande());
    QVERIFY(b.fini.wait(5000));
    QCOMPARE(b.issue(1).arrete, false);
}

void TstRecherche::arretSynchroneSauteLesSources()
{
    JetonArret arret;
    arret.demander();
    ResultatsRecherche res;
    res.evenmt = {"stale"};
    res.eveDate = {QDateTime()};
    res.eveIDpers = {"#"};
    chercherEvenements(entrees(carnetDe(5)), res, arret);
    QCOMPARE(res.evenmt, QStringList({"kept"}));
}

void TstRecherche::dialogueOuvertSansAttente_data()
{
    QTest::addColumn<DialoguesOuverts::Genre>("genre");
    QTest::newRow("message dialog") << DialoguesOuverts::Genre::Boite;
    QTest::newRow("modal window") << DialoguesOuverts::Genre::Fenetre;
}

// The run ends when its worker does, whatever dialog is up: when the user
// sees it is its owner's choice.
void TstRecherche::dialogueOuvertSansAttente()
{
    QFETCH(DialoguesOuverts::Genre, genre);
    Banc b;
    DialoguesOuverts::Garde dialogue(genre);
    b.lancer();
    QVERIFY(b.fini.wait(5000));
    QVERIFY(!b.r.enCours());
    QCOMPARE(b.issue().arrete, false);
    QCOMPARE(b.issue().run->resultats.evenmt.size(), 6);
}

void TstRecherche::fichierIllisible_data()
{
    QTest::addColumn<bool>("abandonner");
    QTest::newRow("the window: on without the file") << false;
    QTest::newRow("quorisel-list: the run ends") << true;
}

void TstRecherche::fichierIllisible()
{
    QFETCH(bool, abandonner);
    QTemporaryDir dossier; // a folder, not a file: it cannot be read
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    Recherche r;
    QSignalSpy illisible(&r, &Recherche::fichierIllisible);
    QSignalSpy fini(&r, &Recherche::fini);
    ParametresRecherche p = parametresSansPrefs();
    p.fichier = dossier.path();
    r.lancer(p, QDateTime(QDate(2026, 12, 1), QTime(8, 30)),
             abandonner ? Recherche::SiFichierIllisible::Abandonner
                        : Recherche::SiFichierIllisible::SansLeFichier);
    QVERIFY(fini.wait(5000));
    // Reported, never told: the window and quorisel-list tell the user.
    QCOMPARE(illisible.size(), 1);
    QCOMPARE(beeps.beeps, 0);
    QVERIFY(dialogues.dialogues.isEmpty());
    const IssueRecherche issue = fini.first().first().value<IssueRecherche>();
    QCOMPARE(issue.run->echec, abandonner ? EchecEntrees::FichierIllisible : EchecEntrees::Aucun);
    QCOMPARE(issue.run->entrees.thDrapDsFichText, false);
}

void TstRecherche::chercherRappel_data()
{
    QTest::addColumn<QByteArray>("evenements"); // "": the event file is a folder
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("signales");
    QTest::newRow("two due within the lead")
        << QByteArray("10/02 Galette\n12/02 Cidre\n14/02 Loin\n") << 2 << QStringList();
    QTest::newRow("unreadable event file")
        << QByteArray() << 0 << QStringList{Localisation::raisonSysteme(EISDIR)};
}

// The user's settings, looking as far ahead as the lead; an unreadable file
// ends the run with an empty reminder and one line naming it, and nothing is
// shown: the login notification tells the user.
void TstRecherche::chercherRappel()
{
    QFETCH(QByteArray, evenements);
    QFETCH(int, nombre);
    QFETCH(QStringList, signales);
    TestSupport::TempHome maison;
    TestSupport::FixedClock horloge(QDateTime(QDate(2027, 2, 10), QTime(9, 0)));
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    maison.ecrire(u".local/share/%1/%2"_qs.arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
                  "Fichier Texte :@: :dates.txt\nChercher Ds FichierTexte :@: True\n"
                  "Chercher Ds AddressBook :@: False\nFormat Date :@: 1\nRappel Avance :@: 3\n");
    if (evenements.isEmpty())
        QVERIFY(QDir(maison.home()).mkdir(u"dates.txt"_qs));
    else
        maison.ecrire(u"dates.txt"_qs, evenements);
    Recherche r;
    QSignalSpy illisible(&r, &Recherche::fichierIllisible);
    QStringList lignes;
    std::optional<Rappel> rappel;
    ::chercherRappel(
        r, [&lignes](const QString& l) { lignes << l; },
        [&rappel](const Rappel& x) { rappel = x; });
    QVERIFY(!rappel);
    QTRY_VERIFY_WITH_TIMEOUT(rappel, 20000);
    QCOMPARE(rappel->nombre, nombre);
    QCOMPARE(illisible.size(), signales.size());
    QCOMPARE(lignes.size(), signales.size());
    for (int i = 0; i < signales.size(); ++i)
        QCOMPARE(lignes.at(i),
                 Fncts::avecValeurs(Localisation::Cli_FichierIllisible(),
                                    {maison.home() + u"/dates.txt"_qs, signales.at(i)}));
    QVERIFY(dialogues.dialogues.isEmpty());
    QCOMPARE(beeps.beeps, 0);
}

void TstRecherche::echecDansLeWorker()
{
    TestSupport::AlertRecorder alertes;
    Banc b;
    b.carnet = std::make_shared<CarnetEnPanne>();
    b.lancer();
    QVERIFY(b.fini.wait(5000));
    QVERIFY(!b.r.enCours());
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.first().contains(u"address book refused"));
    QCOMPARE(b.issue().erreur, QStringLiteral("address book refused"));
    // What was gathered before the failure is still there.
    QCOMPARE(b.issue().run->resultats.evenmt.size(), 4);
}

void TstRecherche::alertesDeCoherence()
{
    TestSupport::AlertRecorder alertes;
    Banc b;
    b.lancer();
    b.lancer(); // a start while a run is in progress: alerted and refused
    QCOMPARE(alertes.alertes.size(), 1);
    QVERIFY(alertes.alertes.at(0).contains(u"ThreadMDate, ThDateEnCours should be False."));
    QVERIFY(b.fini.wait(5000));
    QCOMPARE(b.issue().arrete, false);
    QVERIFY(!b.fini.wait(300));
    QCOMPARE(b.fini.size(), 1);
}

void TstRecherche::destructionPendantUnRun()
{
    auto carnet = carnetDe(1);
    std::optional<JetonArret> jeton;
    {
        Banc b;
        // The worker's token, set before the contacts are read.
        carnet->avantContact = [&b](int) {
            for (int i = 0; i < 500 && !b.jeton->demande(); ++i)
                QThread::msleep(10);
        };
        b.carnet = carnet;
        b.lancer();
        QTRY_COMPARE_WITH_TIMEOUT(carnet->visites.load(), 1, 5000);
        jeton = b.jeton;
    }
    QVERIFY(jeton->demande());
}

QTEST_GUILESS_MAIN(TstRecherche)
#include "tst_recherche.moc"
