#pragma once
// What a launch of quorisel does: the window, or with --notify the login
// mode (a notification of what is due, the window only if asked, or when no
// service can show the notification); and the requests of later launches,
// which the running copy takes over.
#include "common/bureau/notifications.h"
#include "engine/outputs/rappel.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class Lancement : public QObject
{
    Q_OBJECT
public:
    inline static const QString OptionNotifier = QStringLiteral("--notify");

    // What the launch needs from outside, for the tests: the window's
    // making, the URL opener, the quit, the search and the log.
    struct Services {
        // The window, made and opened; `pourRappel`: in answer to the
        // notification or in its place, so the list is searched whatever
        // the day.
        std::function<std::unique_ptr<QWidget>(bool pourRappel)> fenetre;
        // Opens the address; `fini` once the opener needs the program no
        // more (the address taken, or its failure told).
        std::function<void(const QUrl&, std::function<void()> fini)> ouvrirUrl;
        std::function<void()> quitter;
        // The search of what is due, with the user's settings: it returns at
        // once, and `rendre` gets the reminder from the event loop.
        std::function<void(std::function<void(const Rappel&)> rendre)> chercher;
        // A line for the user's log (standard error).
        std::function<void(const QString&)> journal;
        // Remembers the rows `cles` as announced now, or with `encoreA`
        // valid as put off until then (the memory of the day).
        std::function<void(const QStringList& cles, const QDateTime& encoreA)> memoriser;
        // Sets a timer outside the program that launches "quorisel --notify"
        // at `quand`; false when none could be set.
        std::function<bool(const QDateTime& quand)> reporter;
        // The running copy's own timer: `rappeler` after `ms`.
        std::function<void(qint64 ms, std::function<void()> rappeler)> attendre;
    };
    // How long "Plus tard" puts a notification off.
    static constexpr qint64 DelaiPlusTardMs = 3600 * 1000;
    // The running program's: the main window with its services, the desktop's
    // URL opener, the application's quit, the search quorisel-list makes,
    // standard error.
    static Services servicesDuProgramme();

    // What the arguments ask before any window or running copy: the usage
    // (-h, --help), the version (-v, --version), or an error for an argument
    // that is not an option of quorisel; none for a launch. The texts are in
    // the user's language: the translation must be installed.
    struct Reponse {
        QString texte;
        bool erreur = false; // to standard error, with status 2
    };
    static bool demandeReponse(const QStringList& arguments);
    static std::optional<Reponse> reponseDirecte(const QStringList& arguments);
    // Why a launch ends when the running copy, at `socket`, does not answer.
    static QString texteCopieMuette(const QString& socket);

    Lancement(ClientNotifications& notifications, Services services, QObject* parent = nullptr);
    ~Lancement() override;

    // The arguments of a launch, this one's or a later one's.
    void traiter(const QStringList& arguments);

    QWidget* fenetre() const { return m_fenetre.get(); }

private:
    void ouvrirFenetre(bool pourRappel);
    void notifier();
    void montrer(const Rappel& rappel);
    void surEnvoi(uint id, const QString& erreur);
    void surAction(uint id, const QString& cle);
    void surFermeture(uint id);
    void PlusTard();
    // Without a window, once nothing more is awaited: the program ends.
    void finirSansFenetre();

    ClientNotifications& m_notifications;
    Services m_services;
    std::unique_ptr<QWidget> m_fenetre;
    uint m_notification = 0;  // the one shown with actions, 0: none
    bool m_recherche = false; // the search of what is due runs
    bool m_envoi = false;     // the notification is on its way to the service
    int m_ouvertures = 0;     // addresses the opener has not finished with
    bool m_attente = false;   // this copy's "Plus tard" timer runs
    QUrl m_voeux;
    QStringList m_cles; // the rows of the notification shown
};
