/*
 * Sends desktop notifications through the freedesktop notification service over D-Bus and passes
 * on its ActionInvoked and NotificationClosed signals. Each send first asks the server's
 * capabilities, so the body is HTML-escaped when it reads markup, then calls Notify; both calls
 * share one deadline of m_delaiMs. envoyer blocks on the two calls in turn, while envoyerPuis
 * chains them through watchers and hands the id, or 0 with a reason, to a callback.
 */
#include "common/bureau/notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QTimer>
#include <QVariantMap>

namespace
{

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString cheminUnite = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage Appel(const QString& methode)
{
    return QDBusMessage::createMethodCall(Service, cheminUnite, Interface, methode);
}

QDBusMessage appelCapacites()
{
    return Appel(QStringLiteral("GetCapabilities"));
}

// A server that reads markup would take "<address>" for a tag and hide it.
bool litBalises(const QDBusPendingCall& capacites)
{
    // An error or a timeout counts as no markup: the body is then sent as written.
    const QDBusPendingReply<QStringList> r = capacites;
    return r.isValid() && r.value().contains(QStringLiteral("body-markup"));
}

// The id the Notify call answered, or 0 with the reason.
uint identifiant(const QDBusPendingCall& envoi, QString& erreur)
{
    const QDBusPendingReply<uint> r = envoi;
    if (r.isError()) {
        erreur = r.error().message().isEmpty() ? r.error().name() : r.error().message();
        return 0;
    }
    // A 0 id is returned as it is but with a reason set, so 0 marks a failure on both paths.
    if (r.value() == 0) erreur = QStringLiteral("the notification service gave no identifier");
    return r.value();
}

} // namespace

ClientNotifications::ClientNotifications(const QDBusConnection& bus, const QString& application,
                                         const QString& entreeBureau, QObject* parent)
    : QObject(parent), m_bus(bus), m_application(application), m_entree(entreeBureau)
{
    // The slots are named by string, so their signatures must match these exactly; they pass on
    // every id the server signals, whichever client sent it.
    m_bus.connect(Service, cheminUnite, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(surAction(uint, QString)));
    m_bus.connect(Service, cheminUnite, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(surFermeture(uint, uint)));
}

bool ClientNotifications::connecte(QString& erreur) const
{
    if (m_bus.isConnected()) return true;
    erreur = m_bus.lastError().message();
    if (erreur.isEmpty()) erreur = QStringLiteral("no session bus");
    return false;
}

QDBusPendingCall ClientNotifications::appeler(const QDBusMessage& appel,
                                              const QDeadlineTimer& limite) const
{
    // Past the limit, a call of 1 ms fails at once with the bus's own reason.
    return m_bus.asyncCall(appel, int(std::max<qint64>(limite.remainingTime(), 1)));
}

QDBusMessage ClientNotifications::messageNotify(const Notification& n,
                                                const QDBusPendingCall& capacites) const
{
    QStringList actions;
    for (const auto& [cle, libelle] : n.actions)
        actions << cle << libelle;
    QDBusMessage appel = Appel(QStringLiteral("Notify"));
    // Notify's argument order: application name, replaces_id 0 for a new notification, icon,
    // summary, body, actions as a flat key/label list, hints, timeout.
    appel << m_application << uint(0) << m_entree << n.resume
          << (litBalises(capacites) ? n.corps.toHtmlEscaped() : n.corps) << actions
          << QVariantMap{{QStringLiteral("desktop-entry"), m_entree}} << n.expirationMs;
    return appel;
}

uint ClientNotifications::envoyer(const Notification& n, QString& erreur)
{
    if (!connecte(erreur)) return 0;
    // One deadline for both calls: with m_delaiMs at 2000, a capabilities call that takes 1500 ms
    // leaves Notify 500 ms.
    const QDeadlineTimer limite(m_delaiMs);
    QDBusPendingCall capacites = appeler(appelCapacites(), limite);
    // Blocks this thread, and so its event loop, until the reply or the timeout.
    capacites.waitForFinished();
    QDBusPendingCall envoi = appeler(messageNotify(n, capacites), limite);
    envoi.waitForFinished();
    return identifiant(envoi, erreur);
}

void ClientNotifications::envoyerPuis(const Notification& n, Reponse rendre)
{
    QString erreur;
    if (!connecte(erreur)) {
        // Through the event loop, so `rendre` is called only after this returns, as on the bus
        // path.
        QTimer::singleShot(0, this, [rendre = std::move(rendre), erreur] { rendre(0, erreur); });
        return;
    }
    const QDeadlineTimer limite(m_delaiMs);
    auto* capacites = new QDBusPendingCallWatcher(appeler(appelCapacites(), limite), this);
    connect(capacites, &QDBusPendingCallWatcher::finished, this,
            [this, n, limite, rendre = std::move(rendre)](QDBusPendingCallWatcher* reponse) {
                // deleteLater, not delete: the watcher is still emitting finished.
                reponse->deleteLater();
                auto* envoi =
                    new QDBusPendingCallWatcher(appeler(messageNotify(n, *reponse), limite), this);
                connect(envoi, &QDBusPendingCallWatcher::finished, this,
                        [rendre](QDBusPendingCallWatcher* fin) {
                            fin->deleteLater();
                            QString raison;
                            const uint id = identifiant(*fin, raison);
                            rendre(id, raison);
                        });
            });
}

void ClientNotifications::surAction(uint id, const QString& cle)
{
    Q_EMIT actionChoisie(id, cle);
}

void ClientNotifications::surFermeture(uint id, uint raison)
{
    Q_EMIT fermee(id, raison);
}
