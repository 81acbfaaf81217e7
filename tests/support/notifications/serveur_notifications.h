#pragma once
// A stand-in for the desktop's notification service, for tests on a private
// session bus: it records each Notify call and answers with ActionInvoked or
// NotificationClosed when the test asks. A slow one answers its calls only
// after a delay, as a server that hangs.
#include "tests/support/sur_fil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <memory>

struct AppelNotify {
    QString application;
    QString icone;
    QString resume;
    QString corps;
    QStringList actions;
    QVariantMap indications;
    int expiration = 0;
    uint id = 0;
};

class ServeurNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // `balises`: whether it announces the "body-markup" capability;
    // `retardMs`: how long it takes to answer each call.
    explicit ServeurNotifications(bool balises = false, int retardMs = 0,
                                  QObject* parent = nullptr);
    ~ServeurNotifications() override;
    // Takes the service's name on the session bus; false when it cannot.
    bool enregistrer();

    const QList<AppelNotify>& appels() const { return m_appels; }
    void agir(uint id, const QString& cle);
    void fermer(uint id, uint raison = 2);

public Q_SLOTS:
    uint Notify(const QString& application, uint remplace, const QString& icone,
                const QString& resume, const QString& corps, const QStringList& actions,
                const QVariantMap& indications, int expiration);
    void CloseNotification(uint id);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendeur, QString& version, QString& specification);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString& cle);
    void NotificationClosed(uint id, uint raison);
    void recue(); // a Notify call was recorded

private:
    // The answer `valeur`, at once or after the delay.
    template <typename T> T repondre(const T& valeur);
    bool m_balises;
    int m_retardMs;
    bool m_enregistre = false;
    QList<AppelNotify> m_appels;
};

// The stand-in on a thread of its own, as the desktop's service is in a
// process of its own: a client on the test's thread may then wait for its
// answers. Every method may be called from the test's thread.
class ServeurEnFond
{
public:
    explicit ServeurEnFond(bool balises = false, int retardMs = 0);
    ~ServeurEnFond();
    bool enregistre() const { return m_enregistre; }
    QList<AppelNotify> appels();
    void agir(uint id, const QString& cle);
    void fermer(uint id, uint raison = 2);

private:
    template <typename F> void sur(F f) { TestSupport::surFil(m_contexte, f); }
    QThread m_thread;
    QObject m_contexte; // lives on m_thread
    std::unique_ptr<ServeurNotifications> m_serveur;
    bool m_enregistre = false;
};
