#include "common/bureau/notifications.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace
{

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Chemin = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage Appel(const QString& methode)
{
    return QDBusMessage::createMethodCall(Service, Chemin, Interface, methode);
}

} // namespace

ClientNotifications::ClientNotifications(const QDBusConnection& bus, const QString& application,
                                         const QString& entreeBureau, QObject* parent)
    : QObject(parent), m_bus(bus), m_application(application), m_entree(entreeBureau)
{
    m_bus.connect(Service, Chemin, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(SurAction(uint, QString)));
    m_bus.connect(Service, Chemin, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(SurFermeture(uint, uint)));
}

// A server that reads markup would take "<address>" for a tag and hide it.
bool ClientNotifications::LitBalises()
{
    const QDBusReply<QStringList> r = m_bus.call(Appel(QStringLiteral("GetCapabilities")));
    return r.isValid() && r.value().contains(QStringLiteral("body-markup"));
}

uint ClientNotifications::Envoyer(const Notification& n, QString& erreur)
{
    if (!m_bus.isConnected()) {
        erreur = m_bus.lastError().message();
        if (erreur.isEmpty()) erreur = QStringLiteral("no session bus");
        return 0;
    }
    const bool balises = LitBalises();
    QStringList actions;
    for (const auto& [cle, libelle] : n.actions)
        actions << cle << libelle;
    QDBusMessage appel = Appel(QStringLiteral("Notify"));
    appel << m_application << uint(0) << m_entree << n.resume
          << (balises ? n.corps.toHtmlEscaped() : n.corps) << actions
          << QVariantMap{{QStringLiteral("desktop-entry"), m_entree}} << n.expirationMs;
    const QDBusReply<uint> r = m_bus.call(appel);
    if (!r.isValid()) {
        erreur = r.error().message();
        return 0;
    }
    return r.value();
}

void ClientNotifications::SurAction(uint id, const QString& cle)
{
    Q_EMIT actionChoisie(id, cle);
}

void ClientNotifications::SurFermeture(uint id, uint raison)
{
    Q_EMIT fermee(id, raison);
}
