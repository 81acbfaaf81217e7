// The launch: the login mode's notification and its actions, and the
// requests of later launches, against a stand-in notification service.
#include "app/lancement.h"
#include "common/identite.h"
#include "prefs/settings/dossier_pref.h"
#include "tests/support/test_support.h"
#include "tests/support/notifications/serveur_notifications.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <optional>

namespace
{

Rappel RappelDeux(bool voeux)
{
    Rappel r;
    r.nombre = 2;
    r.resume = u"2 événements, dont 10/02 Anne Dupont"_qs;
    r.corps = u"Aujourd'hui : 10/02 Anne Dupont <a@x.fr>\nDemain : 11/02 Fête"_qs;
    if (voeux) r.voeux = QUrl(u"mailto:Anne%20Dupont%20%3Ca%40x.fr%3E?Subject=Bon"_qs);
    return r;
}

// A launch with its outside recorded.
struct Banc {
    explicit Banc(Rappel rappel = {})
        : client(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_qs),
                 Identite::NomApplication(), Identite::IdentifiantBureau()),
          lancement(client, services(std::move(rappel)))
    {
    }
    Lancement::Services services(Rappel rappel)
    {
        Lancement::Services s;
        s.fenetre = [this] {
            ++fenetres;
            return std::make_unique<QWidget>();
        };
        s.ouvrirUrl = [this](const QUrl& u) { urls.append(u); };
        s.quitter = [this] { ++quittes; };
        s.chercher = [this, rappel](std::function<void(const Rappel&)> rendre) {
            ++recherches;
            if (differee)
                reponse = [rendre, rappel] { rendre(rappel); };
            else
                rendre(rappel);
        };
        return s;
    }

    bool differee = false;       // the search answers when the test calls `reponse`
    std::function<void()> reponse;
    int fenetres = 0;
    int quittes = 0;
    int recherches = 0;
    QList<QUrl> urls;
    ClientNotifications client;
    Lancement lancement;
};

const QStringList Notifier{Lancement::OptionNotifier};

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
    void sansService();
    void demandeDeLaCopieEnCours();
    void rechercheEnCours();
    void rechercheDuProgramme_data();
    void rechercheDuProgramme();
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
    Banc b(RappelDeux(true));
    b.lancement.Traiter({});
    QCOMPARE(b.fenetres, 1);
    QCOMPARE(b.recherches, 0);
    QVERIFY(m_serveur->appels().isEmpty());
    QCOMPARE(b.quittes, 0);
}

void TstLancement::rienAEcheance()
{
    Banc b;
    b.lancement.Traiter(Notifier);
    QCOMPARE(b.recherches, 1);
    QCOMPARE(b.fenetres, 0);
    QCOMPARE(b.quittes, 1);
    QTest::qWait(50);
    QVERIFY(m_serveur->appels().isEmpty());
}

void TstLancement::notificationPuisFenetre()
{
    Banc b(RappelDeux(false));
    b.lancement.Traiter(Notifier);
    QCOMPARE(m_serveur->appels().size(), 1);
    const AppelNotify a = m_serveur->appels().first();
    QCOMPARE(a.resume, RappelDeux(false).resume);
    QCOMPARE(a.corps, RappelDeux(false).corps);
    QCOMPARE(a.actions, (QStringList{u"default"_qs, u"Ouvrir Quorisel"_qs}));
    // No window until the notification is clicked.
    QCOMPARE(b.fenetres, 0);
    QCOMPARE(b.quittes, 0);
    m_serveur->Agir(a.id + 7, u"default"_qs); // another program's notification
    QTest::qWait(50);
    QCOMPARE(b.fenetres, 0);
    m_serveur->Agir(a.id, u"default"_qs);
    QTRY_COMPARE(b.fenetres, 1);
    m_serveur->Fermer(a.id);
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
    Banc b(RappelDeux(true));
    if (fenetre) b.lancement.Traiter({});
    b.lancement.Traiter(Notifier);
    QCOMPARE(m_serveur->appels().size(), 1);
    const AppelNotify a = m_serveur->appels().first();
    QCOMPARE(a.actions, (QStringList{u"default"_qs, u"Ouvrir Quorisel"_qs, u"souhaiter"_qs,
                                     u"Souhaiter"_qs}));
    m_serveur->Agir(a.id, u"souhaiter"_qs);
    QTRY_COMPARE(b.urls.size(), 1);
    QCOMPARE(b.urls.first(), RappelDeux(true).voeux);
    QCOMPARE(b.fenetres, fenetre ? 1 : 0);
    QCOMPARE(b.quittes, fenetre ? 0 : 1);
}

void TstLancement::fermetureTermine()
{
    Banc b(RappelDeux(true));
    b.lancement.Traiter(Notifier);
    QCOMPARE(m_serveur->appels().size(), 1);
    m_serveur->Fermer(m_serveur->appels().first().id, 1); // expired
    QTRY_COMPARE(b.quittes, 1);
    QCOMPARE(b.fenetres, 0);
    QVERIFY(b.urls.isEmpty());
}

void TstLancement::sansService()
{
    delete m_serveur;
    m_serveur = nullptr;
    Banc b(RappelDeux(true));
    b.lancement.Traiter(Notifier);
    QCOMPARE(b.quittes, 1);
    QCOMPARE(b.fenetres, 0);
}

// A later launch, handed over: the window once, brought forward after.
void TstLancement::demandeDeLaCopieEnCours()
{
    Banc b(RappelDeux(false));
    b.lancement.Traiter({});
    b.lancement.Traiter({});
    QCOMPARE(b.fenetres, 1);
    QVERIFY(b.lancement.fenetre());
    b.lancement.Traiter(Notifier);
    QCOMPARE(m_serveur->appels().size(), 1);
    m_serveur->Agir(m_serveur->appels().first().id, u"default"_qs);
    QTest::qWait(50);
    QCOMPARE(b.fenetres, 1);
    QCOMPARE(b.quittes, 0);
}

// The search answers later, from the event loop: nothing is shown nor ended
// before; a later launch's request meanwhile starts no second search; the
// window asked meanwhile stays.
void TstLancement::rechercheEnCours()
{
    Banc b(RappelDeux(false));
    b.differee = true;
    b.lancement.Traiter(Notifier);
    QCOMPARE(b.recherches, 1);
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0);
    QVERIFY(m_serveur->appels().isEmpty());
    b.lancement.Traiter(Notifier);
    QCOMPARE(b.recherches, 1);
    b.lancement.Traiter({});
    QCOMPARE(b.fenetres, 1);
    b.reponse();
    QCOMPARE(m_serveur->appels().size(), 1);
    QCOMPARE(m_serveur->appels().first().resume, RappelDeux(false).resume);
    m_serveur->Fermer(m_serveur->appels().first().id);
    QTest::qWait(50);
    QCOMPARE(b.quittes, 0); // the window is open
    // Answered, a new request searches again.
    b.lancement.Traiter(Notifier);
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
    Lancement::ServicesDuProgramme().chercher([&rappel](const Rappel& r) { rappel = r; });
    QVERIFY(!rappel);
    QTRY_VERIFY_WITH_TIMEOUT(rappel, 20000);
    QCOMPARE(rappel->nombre, nombre);
    // An unreadable file is told as the window tells it, and nothing is due.
    QCOMPARE(dialogues.dialogues.size(), evenements.isEmpty() ? 1 : 0);
}

QTEST_MAIN(TstLancement)
#include "tst_lancement.moc"
