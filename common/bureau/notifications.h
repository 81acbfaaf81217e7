#pragma once
// Desktop notifications through the org.freedesktop.Notifications service of
// the session bus. A server that does not answer is given up after a few
// seconds: the program never waits on it for long.
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QDBusMessage;
class QDBusPendingCall;
class QDeadlineTimer;

struct Notification {
    QString resume;
    QString corps; // plain text, escaped here for servers that read markup
    // Pairs of key and label; the key "default" is the click on the notification.
    QList<std::pair<QString, QString>> actions;
    int expirationMs = -1; // the server's choice
};

class ClientNotifications : public QObject
{
    Q_OBJECT
public:
    // How long the service may take to show one notification, both of its
    // calls together.
    static constexpr int DelaiParDefautMs = 5000;

    // The application name, icon and desktop entry sent with each notification.
    explicit ClientNotifications(const QDBusConnection& bus, const QString& application,
                                 const QString& entreeBureau, QObject* parent = nullptr);

    void setDelai(int ms) { m_delaiMs = ms; }

    // Waited for: the id of the notification shown, or 0 with `erreur` set
    // when no service took it in time.
    uint envoyer(const Notification& n, QString& erreur);
    // Not waited for: `rendre` gets the same answer from the event loop,
    // which turns meanwhile.
    using Reponse = std::function<void(uint id, const QString& erreur)>;
    void envoyerPuis(const Notification& n, Reponse rendre);

Q_SIGNALS:
    void actionChoisie(uint id, const QString& cle);
    void fermee(uint id, uint raison);

private Q_SLOTS:
    void surAction(uint id, const QString& cle);
    void surFermeture(uint id, uint raison);

private:
    bool connecte(QString& erreur) const;
    // One call of the service, given up when `limite` has passed.
    QDBusPendingCall appeler(const QDBusMessage& appel, const QDeadlineTimer& limite) const;
    QDBusMessage messageNotify(const Notification& n, const QDBusPendingCall& capacites) const;

    QDBusConnection m_bus;
    QString m_application;
    QString m_entree;
    int m_delaiMs = DelaiParDefautMs;
};
