// The launch: the login mode's notification and its actions, and the
// requests of later launches, against a stand-in notification service.
#include "app/lancement.h"
#include "common/bureau/instance_unique.h"
#include "common/fncts_text.h"
#include "common/identite.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/notifications/serveur_notifications.h"
#include "tests/support/test_support.h"
#include "ui/main_window/win_main.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <optional>

namespace
{

Rappel rappelDeux(bool voeux)
{
    Rappel r;
    r.nombre = 2;
    r.resume = u"2 événements, dont 10/02 Anne Dupont"_qs;
    r.corps = u"Aujourd'hui : 10/02 Anne Dupont <a@x.fr>\nDemain : 11/02 Fête"_qs;
    if (voeux) r.voeux = QUrl(u"mailto:Anne%20Dupont%20%3Ca%40x.fr%3E?Subject=Bon"_qs);
    r.cles = {u"cle-anne"_qs, u"cle-fete"_qs};
    return r;
}

// A launch with its outside recorded.
struct Banc {
    // `ouvreurDuBureau`: the program's own opener, xdg-open; else the test's.
    explicit Banc(Rappel rappel = {}, bool ouvreurDuBureau = false,
                  int delaiMs = ClientNotifications::DelaiParDefautMs)
        : client(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_qs),
                 Identite::nomApplication(), Identite::identifiantBureau()),
          lancement(client, services(std::move(rappel), ouvreurDuBureau))
    {
        client.setDelai(delaiMs);
    }
    Lancement::Services services(Rappel rappel, bool ouvreurDuBureau)
    {
        Lancement::Services s;
        s.fenetre = [this](bool pourRappel) {
            ++fenetres;
            pourRappels.append(pourRappel);
            return std::make_unique<QWidget>();
        };
        // The opener keeps the address until the test says it is done.
        s.ouvrirUrl = [this](const QUrl& u, std::function<void()> fini) {
            urls.append(u);
            finis.append(std::move(fini));
        };
        if (ouvreurDuBureau) s.ouvrirUrl = Lancement::servicesDuProgramme().ouvrirUrl;
        s.quitter = [this] { ++quittes; };
        s.journal = [this](const QString& ligne) { journal.append(ligne); };
        s.memoriser = [this](const QStringList& cles, const QDateTime& encoreA) {
            memoires.append({cles, encoreA});
        };
        s.reporter = [this](const QDateTime& quand) {
            reports.append(quand);
            return dehors;
        };
        s.attendre = [this](qint64 ms, std::function<void()> rappeler) {
            attentes.append(ms);
            this->rappel = std::move(rappeler);
        };
        s.chercher = [this, rappel](std::function<void(const Rappel&)> rendre) {
            ++recherches;
            if (differee)
                reponse = [rendre, rappel] { rendre(rappel); };
            else
                rendre(rappel);
        };
        return s;
    }

    bool differee = false; // the search answers when the test calls `reponse`
    std::function<void()> reponse;
    int fenetres = 0;
    QList<bool> pourRappels; // each window's argument
    int quittes = 0;
    int recherches = 0;
    QList<QUrl> urls;
    QList<std::function<void()>> finis;
    QStringList journal;
    QList<std::pair<QStringList, QDateTime>> memoires; // rows remembered, and until when put off
    QList<QDateTime> reports;                          // the timers asked outside the program
    bool dehors = false;                               // whether one can be set
    QList<qint64> attentes;                            // the running copy's timers
    std::function<void()> rappel;                      // the last one's end, fired by the test
    ClientNotifications client;
    Lancement lancement;
};

const QStringList notifier{Lancement::OptionNotifier};

// Where the notification's window comes from when no service shows it.
QString raisonSansService()
{
    return Fncts::fracTexte(Localisation::Txt_SansServiceNotif(), 1);
}

} // namespace

class TstLancement : public QObject
{
    Q_OBJECT
    ServeurEnFond* m_serveur = nullptr;

private Q_SLOTS:
    void init();
    void cleanup();
    void fenetreSansOption();
    void rienAEcheance();
    void notificationPuisFenetre();
    void souhaiter_data();
    void souhaiter();
    void fermetureTermine();
    void plusTard_data();
    void plusTard();
    void souhaiterAvecLOuvreurDuBureau_data();
    void souhaiterAvecLOuvreurDuBureau();
    void sansService();
    void serviceQuiNeRepondPas();
    void demandeDeLaCopieEnCours();
    void lancementPendantLEnvoi();
    void rechercheEnCours();
    void rechercheDuProgramme_data();
    void rechercheDuProgramme();
    void fenetreDuProgramme_data();
    void fenetreDuProgramme();
    void reponsesDirectes_data();
    void reponsesDirectes();
    void programmeSansFenetre_data();
    void programmeSansFenetre();
};

void TstLancement::init()
{
    m_serveur = new ServeurEnFond;
    QVERIFY(m_serveur->enregistre());
}

void TstLancement::cleanup()
{
    delete m_serveur;
    m_serveur = nullptr;
}

void TstLancement::fenetreSansOption()
{
    Banc b(rappelDeux(true));
    b.lancement.traiter({});
    QCOMPARE(b.fenetres, 1);
    QCOMPARE(b.pourRappels, QList<bool>{false});
    QCOMPARE(b.recherches, 0);
    QVERIFY(m_serveur->appels().isEmpty());
    QCOMPARE(b.quittes, 0);
}

void TstLancement::rienAEcheance()
{
    Banc b;
    b.lancement.traiter(notifier);
    QCOMPARE(b.recherches, 1);
    QCOMPARE(b.fenetres, 0);
    QCOMPARE(b.quittes, 1);
    QTest::qWait(50);
    QVERIFY(m_serveur->appels().isEmpty());
}

void TstLancement::notificationPuisFenetre()
{
    Banc b(rappelDeux(false));
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    const AppelNotify a = m_serveur->appels().first();
    QCOMPARE(a.resume, rappelDeux(false).resume);
    QCOMPARE(a.corps, rappelDeux(false).corps);
    QCOMPARE(a.actions,
             (QStringList{u"default"_qs, u"Ouvrir Quorisel"_qs, u"plus-tard"_qs, u"Plus tard"_qs}));
    // No window until the notification is clicked.
    QCOMPARE(b.fenetres, 0);
    QCOMPARE(b.quittes, 0);
    m_serveur->agir(a.id + 7, u"default"_qs); // another program's notification
    QTest::qWait(50);
    QCOMPARE(b.fenetres, 0);
    m_serveur->agir(a.id, u"default"_qs);
    QTRY_COMPARE(b.fenetres, 1);
    QCOMPARE(b.pourRappels, QList<bool>{true}); // the list, whatever the day
    m_serveur->fermer(a.id);
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0); // the window is open: it quits when closed
}

void TstLancement::souhaiter_data()
{
    QTest::addColumn<bool>("fenetre");
    QTest::newRow("sans fenêtre") << false;
    QTest::newRow("fenêtre ouverte") << true;
}

void TstLancement::souhaiter()
{
    QFETCH(bool, fenetre);
    Banc b(rappelDeux(true));
    if (fenetre) b.lancement.traiter({});
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    const AppelNotify a = m_serveur->appels().first();
    QCOMPARE(a.actions, (QStringList{u"default"_qs, u"Ouvrir Quorisel"_qs, u"souhaiter"_qs,
                                     u"Souhaiter"_qs, u"plus-tard"_qs, u"Plus tard"_qs}));
    m_serveur->agir(a.id, u"souhaiter"_qs);
    QTRY_COMPARE(b.urls.size(), 1);
    QCOMPARE(b.urls.first(), rappelDeux(true).voeux);
    QCOMPARE(b.fenetres, fenetre ? 1 : 0);
    // The opener still works on it (it may show a message): the program stays.
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0);
    b.finis.first()();
    QCOMPARE(b.quittes, fenetre ? 0 : 1);
}

// "Plus tard": the rows shown are remembered as put off for an hour; a timer
// outside the program brings them back (the program may end), else this
// copy waits the hour itself and announces them again.
void TstLancement::plusTard_data()
{
    QTest::addColumn<bool>("fenetre");
    QTest::addColumn<bool>("dehors"); // a timer outside the program can be set
    QTest::newRow("minuteur du bureau") << false << true;
    QTest::newRow("cette copie attend") << false << false;
    QTest::newRow("fenêtre ouverte, cette copie attend") << true << false;
}

void TstLancement::plusTard()
{
    QFETCH(bool, fenetre);
    QFETCH(bool, dehors);
    const QDateTime neufHeures(QDate(2027, 2, 10), QTime(9, 0));
    TestSupport::FixedClock horloge(neufHeures);
    Banc b(rappelDeux(false));
    b.dehors = dehors;
    if (fenetre) b.lancement.traiter({});
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    const QStringList cles = rappelDeux(false).cles;
    // Shown: remembered as announced today.
    QTRY_COMPARE(b.memoires.size(), 1);
    QCOMPARE(b.memoires.first(), std::pair(cles, QDateTime()));

    horloge.set(neufHeures.addSecs(20));
    m_serveur->agir(m_serveur->appels().first().id, u"plus-tard"_qs);
    const QDateTime dixHeures = neufHeures.addSecs(20 + 3600);
    QTRY_COMPARE(b.memoires.size(), 2);
    QCOMPARE(b.memoires.last(), std::pair(cles, dixHeures));
    QCOMPARE(b.reports, QList<QDateTime>{dixHeures});
    QCOMPARE(b.attentes, dehors ? QList<qint64>() : QList<qint64>{3600 * 1000});
    QTest::qWait(50);
    // Only a timer outside lets the program end now; a window quits itself.
    QCOMPARE(b.quittes, dehors && !fenetre ? 1 : 0);
    QCOMPARE(m_serveur->appels().size(), 1);
    if (dehors) return;

    // The hour has passed: the same search, and the rows shown again.
    horloge.set(dixHeures);
    b.rappel();
    QCOMPARE(b.recherches, 2);
    QTRY_COMPARE(m_serveur->appels().size(), 2);
    QCOMPARE(m_serveur->appels().last().corps, rappelDeux(false).corps);
    QTRY_COMPARE(b.memoires.size(), 3);
    QCOMPARE(b.memoires.last(), std::pair(cles, QDateTime()));
    m_serveur->fermer(m_serveur->appels().last().id);
    QTRY_COMPARE(b.quittes, fenetre ? 0 : 1);
}

// The login mode's action with the desktop's own opener, xdg-open standing
// in for it: the address is handed over, or the missing mail program is
// told, and the program ends only then.
void TstLancement::souhaiterAvecLOuvreurDuBureau_data()
{
    QTest::addColumn<int>("sortie"); // xdg-open's exit status
    QTest::newRow("courriel écrit") << 0;
    QTest::newRow("aucun programme de courriel") << 3;
}

void TstLancement::souhaiterAvecLOuvreurDuBureau()
{
    QFETCH(int, sortie);
    TestSupport::FauxProgrammes faux;
    faux.ecrire(u"xdg-open"_qs, QByteArray(TestSupport::FauxProgrammes::EnregistrerArgv) +
                                    "sleep 0.5\nexit " + QByteArray::number(sortie) + '\n');
    TestSupport::BeepRecorder beeps;
    QTest::failOnWarning(QRegularExpression(u"QProcess|QWidget"_qs));
    Banc b(rappelDeux(true), true);
    QStringList messages; // each with whether the program was ending then
    const auto ancien = Fncts::setDialogueHandler([&](const Fncts::DemandeDialogue& d) {
        messages << d.message.section(u'\n', 1) + (b.quittes ? u" (après la fin)"_qs : QString());
        return Fncts::ReponseDialogue::Action;
    });
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    m_serveur->agir(m_serveur->appels().first().id, u"souhaiter"_qs);
    QTRY_VERIFY(faux.argv(u"xdg-open"_qs));
    QCOMPARE(*faux.argv(u"xdg-open"_qs),
             QStringList{rappelDeux(true).voeux.toString(QUrl::FullyEncoded)});
    QCOMPARE(b.quittes, 0); // xdg-open has not said yet
    QTRY_COMPARE(b.quittes, 1);
    Fncts::setDialogueHandler(ancien);
    QCOMPARE(messages, sortie == 0 ? QStringList() : QStringList{u"Anne Dupont <a@x.fr>"_qs});
    QCOMPARE(beeps.beeps, int(messages.size()));
    QCOMPARE(b.fenetres, 0);
}

void TstLancement::fermetureTermine()
{
    Banc b(rappelDeux(true));
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    m_serveur->fermer(m_serveur->appels().first().id, 1); // expired
    QTRY_COMPARE(b.quittes, 1);
    QCOMPARE(b.fenetres, 0);
    QVERIFY(b.urls.isEmpty());
}

// Nothing can show the notification: the window shows what it would have
// listed, and the log says why, in the user's language.
void TstLancement::sansService()
{
    delete m_serveur;
    m_serveur = nullptr;
    Banc b(rappelDeux(true));
    b.lancement.traiter(notifier);
    QTRY_COMPARE(b.fenetres, 1);
    QCOMPARE(b.pourRappels, QList<bool>{true});
    QCOMPARE(b.quittes, 0);
    QCOMPARE(b.journal.size(), 1);
    QVERIFY2(b.journal.first().startsWith(raisonSansService()) &&
                 b.journal.first().size() > Localisation::Txt_SansServiceNotif().size(),
             qPrintable(b.journal.first()));
}

// A service that answers after 3 s, with the client bound to 300 ms: given
// up, the window instead.
void TstLancement::serviceQuiNeRepondPas()
{
    delete m_serveur;
    m_serveur = new ServeurEnFond(false, 3000);
    QVERIFY(m_serveur->enregistre());
    Banc b(rappelDeux(false), false, 300);
    b.lancement.traiter(notifier);
    QTRY_COMPARE_WITH_TIMEOUT(b.fenetres, 1, 2500);
    QCOMPARE(b.pourRappels, QList<bool>{true});
    QCOMPARE(b.journal.size(), 1);
    QVERIFY(b.journal.first().startsWith(raisonSansService()));
}

// A later launch, handed over: the window once, brought forward after.
void TstLancement::demandeDeLaCopieEnCours()
{
    Banc b(rappelDeux(false));
    b.lancement.traiter({});
    b.lancement.traiter({});
    QCOMPARE(b.fenetres, 1);
    QVERIFY(b.lancement.fenetre());
    b.lancement.traiter(notifier);
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    m_serveur->agir(m_serveur->appels().first().id, u"default"_qs);
    QTest::qWait(50);
    QCOMPARE(b.fenetres, 1);
    QCOMPARE(b.quittes, 0);
}

// While the notification waits for a service slow to answer, the event loop
// turns: a window launch handed over meanwhile is answered, and opens it.
void TstLancement::lancementPendantLEnvoi()
{
    delete m_serveur;
    m_serveur = new ServeurEnFond(false, 3000);
    QVERIFY(m_serveur->enregistre());
    QTemporaryDir execution;
    InstanceUnique premiere(execution.path());
    QCOMPARE(premiere.demarrer({}), InstanceUnique::Role::Premiere);
    Banc b(rappelDeux(false), false, 2000);
    connect(&premiere, &InstanceUnique::demandeRecue, &b.lancement, &Lancement::traiter);
    b.differee = true;
    b.lancement.traiter(notifier);

    std::atomic<int> role{-1};
    std::unique_ptr<QThread> seconde(QThread::create([&role, dossier = execution.path()] {
        InstanceUnique instance(dossier);
        role = int(instance.demarrer({}, 1000));
    }));
    seconde->start();
    b.reponse(); // the notification leaves for the slow service
    QTRY_VERIFY_WITH_TIMEOUT(role != -1, 10000);
    seconde->wait();
    QCOMPARE(role, int(InstanceUnique::Role::Transmise));
    QTRY_COMPARE(b.fenetres, 1);
    QCOMPARE(b.pourRappels, QList<bool>{false});
    QCOMPARE(b.quittes, 0);
}

// The search answers later, from the event loop: nothing is shown nor ended
// before; a later launch's request meanwhile starts no second search; the
// window asked meanwhile stays.
void TstLancement::rechercheEnCours()
{
    Banc b(rappelDeux(false));
    b.differee = true;
    b.lancement.traiter(notifier);
    QCOMPARE(b.recherches, 1);
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0);
    QVERIFY(m_serveur->appels().isEmpty());
    b.lancement.traiter(notifier);
    QCOMPARE(b.recherches, 1);
    b.lancement.traiter({});
    QCOMPARE(b.fenetres, 1);
    b.reponse();
    QTRY_COMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(m_serveur->appels().first().resume, rappelDeux(false).resume);
    m_serveur->fermer(m_serveur->appels().first().id);
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0); // the window is open
    // Answered, a new request searches again.
    b.lancement.traiter(notifier);
    QCOMPARE(b.recherches, 2);
}

void TstLancement::rechercheDuProgramme_data()
{
    QTest::addColumn<QByteArray>("evenements"); // "": the event file cannot be read
    QTest::addColumn<int>("nombre");
    QTest::newRow("deux échéances") << QByteArray("10/02 Galette\n12/02 Cidre\n20/03 Loin\n") << 2;
    QTest::newRow("fichier illisible") << QByteArray() << 0;
}

// The program's own search: the user's settings, on a run component, while
// the event loop turns; it returns before the run has ended.
void TstLancement::rechercheDuProgramme()
{
    QFETCH(QByteArray, evenements);
    QFETCH(int, nombre);
    TestSupport::TempHome maison;
    TestSupport::FixedClock horloge(QDateTime(QDate(2027, 2, 10), QTime(9, 0)));
    TestSupport::DialogRecorder dialogues;
    maison.ecrire(u".local/share/%1/%2"_qs.arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
                  "Fichier Texte :@: :dates.txt\nChercher Ds FichierTexte :@: True\n"
                  "Chercher Ds AddressBook :@: False\nFormat Date :@: 1\n"
                  "Rappel Avance :@: 3\n");
    if (!evenements.isEmpty()) maison.ecrire(u"dates.txt"_qs, evenements);
    std::optional<Rappel> rappel;
    Lancement::servicesDuProgramme().chercher([&rappel](const Rappel& r) { rappel = r; });
    QVERIFY(!rappel);
    QTRY_VERIFY_WITH_TIMEOUT(rappel, 20000);
    QCOMPARE(rappel->nombre, nombre);
    // An unreadable file is told as the window tells it, and nothing is due.
    QCOMPARE(dialogues.dialogues.size(), evenements.isEmpty() ? 1 : 0);
}

// The program's window: opened for the notification, it lists what is due
// even when the user wants no search at a later launch of the same day.
void TstLancement::fenetreDuProgramme_data()
{
    QTest::addColumn<bool>("pourRappel");
    QTest::newRow("depuis la notification") << true;
    QTest::newRow("lancement du même jour") << false;
}

void TstLancement::fenetreDuProgramme()
{
    QFETCH(bool, pourRappel);
    TestSupport::TempHome maison;
    TestSupport::FixedClock horloge(QDateTime(QDate(2027, 2, 10), QTime(9, 0)));
    TestSupport::DialogRecorder dialogues;
    maison.ecrire(u".local/share/%1/%2"_qs.arg(Fncts::NomDossierPref, Fncts::NomFichierPrefs),
                  "Date Launch :@: 2027-02-10 08:00:00\nDeja Envoye Don 03 :@: True\n"
                  "Pas Rechercher si meme jour :@: True\nFichier Texte :@: :dates.txt\n"
                  "Chercher Ds FichierTexte :@: True\nChercher Ds AddressBook :@: False\n"
                  "Format Date :@: 1\n");
    maison.ecrire(u"dates.txt"_qs, "10/02 Galette\n12/02 Cidre\n");
    const std::unique_ptr<QWidget> fenetre = Lancement::servicesDuProgramme().fenetre(pourRappel);
    auto* w = qobject_cast<WinMain*>(fenetre.get());
    QVERIFY(w && w->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!w->rechercheEnCours(), 20000);
    QCOMPARE(w->liste().rowCount(), pourRappel ? 2 : 0);
    QVERIFY(dialogues.dialogues.isEmpty());
}

// What quorisel answers before any window: the usage, the version, or an
// argument it does not know.
void TstLancement::reponsesDirectes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("texte"); // "" : a launch
    QTest::addColumn<bool>("erreur");
    const QString usage = Localisation::Txt_UsageQuorisel();
    const QString version = u"quorisel "_qs + Identite::versionCourte() + u'\n';
    const auto inconnue = [](const QString& a) {
        const QString m = Localisation::Txt_OptionInconnue();
        return u"quorisel: "_qs + Fncts::fracTexte(m, 1) + a + Fncts::fracTexte(m, 2) + u'\n';
    };
    QTest::newRow("fenêtre") << QStringList{} << QString() << false;
    QTest::newRow("--notify") << QStringList{u"--notify"_qs} << QString() << false;
    QTest::newRow("--help") << QStringList{u"--help"_qs} << usage << false;
    QTest::newRow("-h") << QStringList{u"-h"_qs} << usage << false;
    QTest::newRow("--notify --help") << QStringList{u"--notify"_qs, u"--help"_qs} << usage << false;
    QTest::newRow("--help --inconnue")
        << QStringList{u"--help"_qs, u"--inconnue"_qs} << usage << false;
    QTest::newRow("--version") << QStringList{u"--version"_qs} << version << false;
    QTest::newRow("-v") << QStringList{u"-v"_qs} << version << false;
    QTest::newRow("--inconnue") << QStringList{u"--inconnue"_qs} << inconnue(u"--inconnue"_qs)
                                << true;
    QTest::newRow("un fichier") << QStringList{u"--notify"_qs, u"dates.txt"_qs}
                                << inconnue(u"dates.txt"_qs) << true;
}

void TstLancement::reponsesDirectes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, texte);
    QFETCH(bool, erreur);
    const auto reponse = Lancement::reponseDirecte(arguments);
    QCOMPARE(reponse.has_value(), !texte.isEmpty());
    if (reponse) {
        QCOMPARE(reponse->texte, texte);
        QCOMPARE(reponse->erreur, erreur);
    }
    // Asked before the display is opened: the usage and the version only.
    QCOMPARE(Lancement::demandeReponse(arguments), !texte.isEmpty() && !erreur);
}

// The program itself: it answers and ends without a window, in the
// language of the environment it is given, whatever the machine's.
void TstLancement::programmeSansFenetre_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("locale"); // LC_ALL
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreurs");
    QTest::addColumn<int>("statut");
    for (const auto& [locale, langue] : {std::pair<QByteArray, QString>{"C.UTF-8", u"fr"_qs},
                                         {"fr_FR.UTF-8", u"fr"_qs},
                                         {"en_GB.UTF-8", u"en"_qs},
                                         {"nl_NL.UTF-8", u"nl"_qs}}) {
        QTest::addRow("--help, %s", locale.constData())
            << QStringList{u"--help"_qs} << locale << Localisation::Txt_UsageQuorisel(langue)
            << QString() << 0;
        const QString m = Localisation::Txt_OptionInconnue(langue);
        QTest::addRow("--inconnue, %s", locale.constData())
            << QStringList{u"--inconnue"_qs} << locale << QString()
            << u"quorisel: "_qs + Fncts::fracTexte(m, 1) + u"--inconnue"_qs +
                   Fncts::fracTexte(m, 2) + u'\n'
            << 2;
    }
    QTest::newRow("--version") << QStringList{u"--version"_qs} << QByteArray("C.UTF-8")
                               << u"quorisel "_qs + Identite::versionCourte() + u'\n' << QString()
                               << 0;
    QTest::newRow("-h, une option de Qt avant")
        << QStringList{u"-style"_qs, u"Fusion"_qs, u"-h"_qs} << QByteArray("C.UTF-8")
        << Localisation::Txt_UsageQuorisel(u"fr"_qs) << QString() << 0;
}

void TstLancement::programmeSansFenetre()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, locale);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);
    QFETCH(int, statut);
    QTemporaryDir execution; // no running copy of the developer's is asked
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "LANG", "LANGUAGE", "LC_MESSAGES"})
        env.remove(QLatin1String(nom));
    env.insert(u"LC_ALL"_qs, QString::fromLatin1(locale));
    env.insert(u"XDG_RUNTIME_DIR"_qs, execution.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + u"/quorisel"_qs, arguments);
    const bool fini = p.waitForFinished(15000);
    if (!fini) p.kill(), p.waitForFinished();
    QVERIFY2(fini, "a window opened");
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), sortie);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), erreurs);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), statut);
}

QTEST_MAIN(TstLancement)
#include "tst_lancement.moc"
