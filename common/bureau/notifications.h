#pragma once
// Desktop notifications through the org.freedesktop.Notifications service of
// the session bus.
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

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
    // The application name, icon and desktop entry sent with each notification.
    explicit ClientNotifications(const QDBusConnection& bus, const QString& application,
                                 const QString& entreeBureau, QObject* parent = nullptr);

    // The id of the notification shown, or 0 with `erreur` set when no
    // service took it.
    uint Envoyer(const Notification& n, QString& erreur);

Q_SIGNALS:
    void actionChoisie(uint id, const QString& cle);
    void fermee(uint id, uint raison);

private Q_SLOTS:
    void SurAction(uint id, const QString& cle);
    void SurFermeture(uint id, uint raison);

private:
    bool LitBalises();

    QDBusConnection m_bus;
    QString m_application;
    QString m_entree;
};
