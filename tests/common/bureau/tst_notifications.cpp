// The notification client against a stand-in service on a private bus.
#include "common/bureau/notifications.h"
#include "tests/support/notifications/serveur_notifications.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace
{

// The client on a connection of its own, as another program would be.
QDBusConnection busClient()
{
    // connectToBus returns the already open connection when the name "client" is taken, so every
    // client in the run shares one session-bus connection. The test environment must provide a
    // session bus.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"client"_qs);
}

// The body holds a no-break space and the characters <, > and & that markup-aware servers need
// escaped. It also holds two actions given as id and label pairs, so envoi can check how each
// reaches the server.
Notification exemple()
{
    Notification n;
    n.resume = u"2 rappels : Marie"_qs;
    n.corps = u"Aujourd'hui\u00A0: Marie <marie@exemple.fr> & co"_qs;
    n.actions = {{u"default"_qs, u"Ouvrir"_qs}, {u"souhaiter"_qs, u"Souhaiter"_qs}};
    return n;
}

// Sends `n` the way asked: waited for, or not (the answer then comes from
// the event loop, never at once).
uint envoyer(ClientNotifications& client, bool attendu, QString& erreur)
{
    // The blocking call hands back the id directly. On failure it gives 0 with erreur filled, as
    // sansService expects.
    if (attendu) return client.envoyer(exemple(), erreur);
    std::optional<std::pair<uint, QString>> reponse;
    client.envoyerPuis(exemple(),
                       [&reponse](uint id, const QString& e) { reponse.emplace(id, e); });
    // An answer already present here would mean the callback ran inside envoyerPuis. uint(-1)
    // matches no expected id, so the caller's comparison fails.
    if (reponse) return uint(-1);
    // qWaitFor runs the event loop for at most 10 s. uint(-2) marks that timeout and differs from
    // both 0 and 1.
    if (!QTest::qWaitFor([&] { return reponse.has_value(); }, 10000)) return uint(-2);
    erreur = reponse->second;
    return reponse->first;
}

// Shared by sansService and serveurMuet, so each runs once with the blocking call and once with
// the callback.
void ajouterModes()
{
    QTest::addColumn<bool>("attendu");
    QTest::newRow("attendu") << true;
    QTest::newRow("sans attendre") << false;
}

} // namespace

class TstNotifications : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void envoi_data();
    void envoi();
    void reponsesDuServeur();
    void sansService_data();
    void sansService();
    void envoiSansAttendre();
    void serveurMuet_data();
    void serveurMuet();
};

// The expected body depends on how the server is built. With balises true, <, > and & arrive as
// entities while the no-break space is left as is. Without it, the body passes through untouched.
void TstNotifications::envoi_data()
{
    QTest::addColumn<bool>("balises");
    QTest::addColumn<QString>("corps");
    QTest::newRow("texte seul") << false << u"Aujourd'hui\u00A0: Marie <marie@exemple.fr> & co"_qs;
    QTest::newRow("balises") << true
                             << u"Aujourd'hui\u00A0: Marie &lt;marie@exemple.fr&gt; &amp; co"_qs;
}

void TstNotifications::envoi()
{
    QFETCH(bool, balises);
    QFETCH(QString, corps);
    // The server is built with the row's balises flag, which decides which corps the client must
    // send.
    ServeurEnFond serveur(balises);
    QVERIFY(serveur.enregistre());
    ClientNotifications client(busClient(), u"Quorisel"_qs, u"fr.sarnik.Quorisel"_qs);
    QString erreur;
    // The test expects id 1 for the first notification sent to a fresh server.
    QCOMPARE(client.envoyer(exemple(), erreur), 1u);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(serveur.appels().size(), 1);
    const AppelNotify a = serveur.appels().first();
    QCOMPARE(a.application, u"Quorisel"_qs);
    QCOMPARE(a.icone, u"fr.sarnik.Quorisel"_qs);
    QCOMPARE(a.resume, u"2 rappels : Marie"_qs);
    QCOMPARE(a.corps, corps);
    // The action pairs reach the server flattened into one list that alternates id and label.
    QCOMPARE(a.actions,
             (QStringList{u"default"_qs, u"Ouvrir"_qs, u"souhaiter"_qs, u"Souhaiter"_qs}));
    // The desktop-entry hint carries the icon name given to the constructor. Expiration -1 leaves
    // the display time to the server.
    QCOMPARE(a.indications.value(u"desktop-entry"_qs).toString(), u"fr.sarnik.Quorisel"_qs);
    QCOMPARE(a.expiration, -1);
}

void TstNotifications::reponsesDuServeur()
{
    ServeurEnFond serveur;
    QVERIFY(serveur.enregistre());
    ClientNotifications client(busClient(), u"Quorisel"_qs, u"fr.sarnik.Quorisel"_qs);
    QSignalSpy actions(&client, &ClientNotifications::actionChoisie);
    QSignalSpy fermetures(&client, &ClientNotifications::fermee);
    QString erreur;
    const uint id = client.envoyer(exemple(), erreur);
    QVERIFY(id != 0);
    // agir and fermer answer from the server side. QTRY_COMPARE keeps the event loop turning until
    // the bus delivers the signal.
    serveur.agir(id, u"souhaiter"_qs);
    QTRY_COMPARE(actions.size(), 1);
    QCOMPARE(actions.first(), (QVariantList{id, u"souhaiter"_qs}));
    serveur.fermer(id, 1);
    QTRY_COMPARE(fermetures.size(), 1);
    // The close reason 1 passed to fermer reaches the fermee signal unchanged, next to the same
    // id.
    QCOMPARE(fermetures.first(), (QVariantList{id, 1u}));
}

void TstNotifications::sansService_data()
{
    ajouterModes();
}

void TstNotifications::sansService()
{
    QFETCH(bool, attendu);
    // No server is registered here. The bus is reachable, but the call has no one to answer it.
    ClientNotifications client(busClient(), u"Quorisel"_qs, u"fr.sarnik.Quorisel"_qs);
    QString erreur;
    QCOMPARE(envoyer(client, attendu, erreur), 0u);
    QVERIFY(!erreur.isEmpty());

    // "aucun" names a connection that was never opened, so the client has no bus at all. This
    // gives a second failure path that must still yield 0 and a message in both modes.
    ClientNotifications sansBus(QDBusConnection(u"aucun"_qs), u"Quorisel"_qs, u"x"_qs);
    erreur.clear();
    QCOMPARE(envoyer(sansBus, attendu, erreur), 0u);
    QVERIFY(!erreur.isEmpty());
}

// Not waited for: the same call, the id from the event loop.
void TstNotifications::envoiSansAttendre()
{
    ServeurEnFond serveur(true);
    QVERIFY(serveur.enregistre());
    ClientNotifications client(busClient(), u"Quorisel"_qs, u"fr.sarnik.Quorisel"_qs);
    QString erreur;
    // The callback path, against a server built with markup: the id is still 1 and the body
    // arrives escaped.
    QCOMPARE(envoyer(client, false, erreur), 1u);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(serveur.appels().size(), 1);
    QCOMPARE(serveur.appels().first().corps,
             u"Aujourd'hui\u00A0: Marie &lt;marie@exemple.fr&gt; &amp; co"_qs);
    QCOMPARE(serveur.appels().first().actions.size(), 4);
}

// A server that answers each call only after 2 s: a client bound to 300 ms
// for both calls gives up and says why, instead of waiting for it.
void TstNotifications::serveurMuet_data()
{
    ajouterModes();
}

void TstNotifications::serveurMuet()
{
    QFETCH(bool, attendu);
    // The server reads no markup and delays each answer by 2000 ms. With setDelai(300), both modes
    // give up well within envoyer's 10 s wait and return 0 with a reason.
    ServeurEnFond serveur(false, 2000);
    QVERIFY(serveur.enregistre());
    ClientNotifications client(busClient(), u"Quorisel"_qs, u"fr.sarnik.Quorisel"_qs);
    client.setDelai(300);
    QString erreur;
    QCOMPARE(envoyer(client, attendu, erreur), 0u);
    QVERIFY(!erreur.isEmpty());
}

// No widgets are involved, but the event loop is still needed for bus replies and the QTRY checks.
QTEST_GUILESS_MAIN(TstNotifications)
#include "tst_notifications.moc"
