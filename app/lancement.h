#pragma once
// What a launch of quorisel does: the window, or with --notify the login
// mode (a notification of what is due, the window only if asked); and the
// requests of later launches, which the running copy takes over.
#include "common/bureau/notifications.h"
#include "engine/outputs/rappel.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

class Lancement : public QObject
{
    Q_OBJECT
public:
    inline static const QString OptionNotifier = QStringLiteral("--notify");

    // What the launch needs from outside, for the tests: the window's
    // making, the URL opener, the quit and the search.
    struct Services {
        std::function<std::unique_ptr<QWidget>()> fenetre; // made and opened
        std::function<void(const QUrl&)> ouvrirUrl;
        std::function<void()> quitter;
        // The search of what is due, with the user's settings: it returns at
        // once, and `rendre` gets the reminder from the event loop.
        std::function<void(std::function<void(const Rappel&)> rendre)> chercher;
    };
    // The running program's: the main window with its services, the desktop's
    // URL opener, the application's quit, the search quorisel-list makes.
    static Services ServicesDuProgramme();

    Lancement(ClientNotifications& notifications, Services services, QObject* parent = nullptr);
    ~Lancement() override;

    // The arguments of a launch, this one's or a later one's.
    void Traiter(const QStringList& arguments);

    QWidget* fenetre() const { return m_fenetre.get(); }

private:
    void OuvrirFenetre();
    void Notifier();
    void Montrer(const Rappel& rappel);
    void SurAction(uint id, const QString& cle);
    void SurFermeture(uint id);
    // Without a window, nothing more to wait for.
    void FinirSansFenetre();

    ClientNotifications& m_notifications;
    Services m_services;
    std::unique_ptr<QWidget> m_fenetre;
    uint m_notification = 0; // the one shown with actions, 0: none
    bool m_recherche = false; // the search of what is due runs
    QUrl m_voeux;
};
