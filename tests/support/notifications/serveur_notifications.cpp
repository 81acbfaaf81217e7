/*
 * Serves the notification interface on the session bus from a QObject whose slots and signals are
 * exported. It records each Notify call and emits ActionInvoked or NotificationClosed when the
 * test calls agir or fermer. When retardMs is positive, answers to D-Bus callers are held back
 * through delayed replies. ServeurEnFond creates, uses and destroys that object on a thread of its
 * own: each step runs through surFil on a context object moved to that thread, so the test's
 * thread can block on D-Bus calls to it. enregistrer must succeed before clients can reach the
 * server.
 */
#include "tests/support/notifications/serveur_notifications.h"

#include <QDBusMessage>
#include <QTimer>

namespace
{
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString cheminUnite = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

ServeurNotifications::ServeurNotifications(bool balises, int retardMs, QObject* parent)
    : QObject(parent), m_balises(balises), m_retardMs(retardMs)
{
}

template <typename T> T ServeurNotifications::repondre(const T& valeur)
{
    // A direct C++ call, or a server with no delay, gets the value at once.
    if (m_retardMs <= 0 || !calledFromDBus()) return valeur;
    setDelayedReply(true);
    // The reply is built now because message() only refers to the call while it is running. The
    // timer is parented to this, so destroying the server drops replies still pending.
    QTimer::singleShot(m_retardMs, this,
                       [bus = connection(), reponse = message().createReply(QVariant::fromValue(
                                                valeur))] { bus.send(reponse); });
    // This default value is not sent: setDelayedReply makes Qt ignore the slot's return.
    return {};
}

ServeurNotifications::~ServeurNotifications()
{
    // The destructor unregisters only when enregistrer succeeded, so a name held by another owner
    // is left alone.
    if (!m_enregistre) return;
    QDBusConnection::sessionBus().unregisterObject(cheminUnite);
    QDBusConnection::sessionBus().unregisterService(Service);
}

bool ServeurNotifications::enregistrer()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // && short-circuits, so the service name is requested only once the object path is registered.
    m_enregistre =
        bus.registerObject(cheminUnite, this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        bus.registerService(Service);
    return m_enregistre;
}

uint ServeurNotifications::Notify(const QString& application, uint, const QString& icone,
                                  const QString& resume, const QString& corps,
                                  const QStringList& actions, const QVariantMap& indications,
                                  int expiration)
{
    // Ids count from 1 in call order, so the third call gets 3. The replaced id is ignored, so
    // every call gets a new id.
    const uint id = uint(m_appels.size() + 1);
    m_appels.append({application, icone, resume, corps, actions, indications, expiration, id});
    Q_EMIT recue();
    return repondre(id);
}

void ServeurNotifications::CloseNotification(uint id)
{
    // Reason 3 means the notification was closed by a CloseNotification call.
    fermer(id, 3);
}

QStringList ServeurNotifications::GetCapabilities()
{
    QStringList c{QStringLiteral("actions"), QStringLiteral("body")};
    if (m_balises) c << QStringLiteral("body-markup");
    return repondre(c);
}

QString ServeurNotifications::GetServerInformation(QString& vendeur, QString& version,
                                                   QString& specification)
{
    // These answers are immediate, not through repondre, even on a slow server.
    vendeur = QStringLiteral("tests");
    version = QStringLiteral("1");
    specification = QStringLiteral("1.2");
    return QStringLiteral("stand-in");
}

void ServeurNotifications::agir(uint id, const QString& cle)
{
    Q_EMIT ActionInvoked(id, cle);
}

void ServeurNotifications::fermer(uint id, uint raison)
{
    Q_EMIT NotificationClosed(id, raison);
}

ServeurEnFond::ServeurEnFond(bool balises, int retardMs)
{
    // The context is moved before the thread starts. Every later sur call then runs on m_thread
    // and blocks the caller until it is done.
    m_contexte.moveToThread(&m_thread);
    m_thread.start();
    sur([this, balises, retardMs] {
        // Built on m_thread with no parent, so the server and its timers belong to that thread and
        // the unique_ptr owns it.
        m_serveur = std::make_unique<ServeurNotifications>(balises, retardMs);
        m_enregistre = m_serveur->enregistrer();
    });
}

ServeurEnFond::~ServeurEnFond()
{
    // The server is destroyed on its own thread, before that thread is stopped.
    sur([this] { m_serveur.reset(); });
    m_thread.quit();
    m_thread.wait();
}

QList<AppelNotify> ServeurEnFond::appels()
{
    QList<AppelNotify> a;
    // Copied on the server's thread, where Notify writes the list. The [&] captures stay valid
    // because sur waits for the lambda to finish.
    sur([&] { a = m_serveur->appels(); });
    return a;
}

void ServeurEnFond::agir(uint id, const QString& cle)
{
    sur([&] { m_serveur->agir(id, cle); });
}

void ServeurEnFond::fermer(uint id, uint raison)
{
    sur([&] { m_serveur->fermer(id, raison); });
}
