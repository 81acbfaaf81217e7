#include "app/lancement.h"

#include "common/bureau/ouvreur.h"
#include "common/dialogues_ouverts.h"
#include "common/gui/blocage_ui.h"
#include "l10n/localisation.h"
#include "run/chercher_rappel.h"
#include "ui/main_window/win_main.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>

Lancement::Services Lancement::ServicesDuProgramme()
{
    Services s;
    s.fenetre = []() -> std::unique_ptr<QWidget> {
        auto fenetre = std::make_unique<WinMain>(WinMain::ServicesDuProgramme());
        fenetre->Event_Opening();
        return fenetre;
    };
    s.ouvrirUrl = [](const QUrl& url) { Bureau::Ouvreur::DuBureau().Ouvrir(url); };
    // Also before the event loop runs: it ends it as soon as it starts.
    s.quitter = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    s.chercher = [](std::function<void(const Rappel&)> rendre) {
        // The run quorisel-list --notify makes, on a run component of its own,
        // freed once it has answered. An unreadable event file is told as the
        // window tells it, and the answer waits, as the window's completion
        // does, for the last message dialog to close.
        auto* recherche = new Recherche(qApp);
        QObject::connect(recherche, &Recherche::FichierIllisible, recherche,
                         [] { WinMain::SignalerFichierIllisible(); });
        const auto signaler = [](const QString& m) {
            std::fprintf(stderr, "quorisel: %s\n", qUtf8Printable(m));
        };
        ChercherRappel(*recherche, signaler, [recherche, rendre = std::move(rendre)](const Rappel& r) {
            DialoguesOuverts::Programme().ApresLesBoites(recherche, [recherche, rendre, r] {
                recherche->deleteLater();
                rendre(r);
            });
        });
    };
    return s;
}

Lancement::Lancement(ClientNotifications& notifications, Services services, QObject* parent)
    : QObject(parent), m_notifications(notifications), m_services(std::move(services))
{
    connect(&m_notifications, &ClientNotifications::actionChoisie, this, &Lancement::SurAction);
    connect(&m_notifications, &ClientNotifications::fermee, this,
            [this](uint id, uint) { SurFermeture(id); });
}

Lancement::~Lancement() = default;

void Lancement::Traiter(const QStringList& arguments)
{
    if (arguments.contains(OptionNotifier))
        Notifier();
    else
        OuvrirFenetre();
}

void Lancement::OuvrirFenetre()
{
    if (m_fenetre) {
        Fncts::AppliAuPplan(m_fenetre.get());
        return;
    }
    m_fenetre = m_services.fenetre();
}

void Lancement::Notifier()
{
    if (m_recherche) return; // a later launch's request: the search running answers it
    m_recherche = true;
    m_services.chercher([moi = QPointer<Lancement>(this)](const Rappel& rappel) {
        if (moi) moi->Montrer(rappel);
    });
}

void Lancement::Montrer(const Rappel& rappel)
{
    m_recherche = false;
    if (rappel.nombre == 0) return FinirSansFenetre();
    Notification n{rappel.resume, rappel.corps, {{QStringLiteral("default"), Localisation::Btn_OuvrirQuorisel()}}, -1};
    if (!rappel.voeux.isEmpty())
        n.actions.append({QStringLiteral("souhaiter"), Localisation::Btn_Souhaiter()});
    QString erreur;
    m_notification = m_notifications.Envoyer(n, erreur);
    m_voeux = rappel.voeux;
    if (m_notification == 0) {
        std::fprintf(stderr, "quorisel: no notification service on the session bus: %s\n",
                     qUtf8Printable(erreur));
        FinirSansFenetre();
    }
}

void Lancement::SurAction(uint id, const QString& cle)
{
    if (id != m_notification || m_notification == 0) return;
    if (cle == u"default") {
        OuvrirFenetre();
    } else if (cle == u"souhaiter" && !m_voeux.isEmpty()) {
        m_services.ouvrirUrl(m_voeux);
    }
    // Some servers do not close a notification whose action was taken.
    SurFermeture(id);
}

void Lancement::SurFermeture(uint id)
{
    if (id != m_notification) return;
    m_notification = 0;
    FinirSansFenetre();
}

void Lancement::FinirSansFenetre()
{
    if (!m_fenetre && m_notification == 0) m_services.quitter();
}
