// The launch: the login mode's notification and its actions, and the
// requests of later launches, against a stand-in notification service.
#include "app/lancement.h"
#include "common/identite.h"
#include "tests/support/notifications/serveur_notifications.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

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
        s.chercher = [this, rappel] {
            ++recherches;
            return rappel;
        };
        return s;
    }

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

QTEST_MAIN(TstLancement)
#include "tst_lancement.moc"
