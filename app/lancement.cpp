#include "app/lancement.h"

#include "common/bureau/login_items.h"
#include "common/bureau/minuteur_quotidien.h"
#include "common/bureau/ouvreur.h"
#include "common/dialogues_ouverts.h"
#include "common/fncts_text.h"
#include "common/gui/blocage_ui.h"
#include "common/horloge.h"
#include "common/identite.h"
#include "l10n/localisation.h"
#include "run/agenda.h"
#include "run/chercher_rappel.h"
#include "ui/main_window/win_main.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{

const QStringList OptionsAide{QStringLiteral("-h"), QStringLiteral("--help")};
const QStringList OptionsVersion{QStringLiteral("-v"), QStringLiteral("--version")};

void journal(const QString& ligne)
{
    std::fprintf(stderr, "quorisel: %s\n", qUtf8Printable(ligne));
}

// A localised text with its one value put in.
QString avec(const QString& modele, const QString& valeur)
{
    return Fncts::fracTexte(modele, 1) + valeur + Fncts::fracTexte(modele, 2);
}

bool contient(const QStringList& arguments, const QStringList& options)
{
    return std::any_of(options.begin(), options.end(),
                       [&](const QString& o) { return arguments.contains(o); });
}

// The desktop's calendar, when chosen, brought up to date as the window does
// after a run (the daily reminder keeps it current for those who never open
// the window); then `suite`. A failure goes to the journal.
void ActualiserAgendaPuis(std::function<void()> suite)
{
    ParametresRecherche p;
    QString fichierIcs;
    if (!AgendaDesReglages(p, fichierIcs)) return suite();
    auto* agenda = new Agenda(qApp);
    QObject::connect(agenda, &Agenda::fini, agenda, [agenda, suite](const IssueAgenda& issue) {
        if (!issue.message.isEmpty()) journal(issue.message);
        agenda->deleteLater();
        suite();
    });
    agenda->actualiser(p, Fncts::maintenant(), fichierIcs);
}

} // namespace

Lancement::Services Lancement::servicesDuProgramme()
{
    Services s;
    s.fenetre = [](bool pourRappel) -> std::unique_ptr<QWidget> {
        auto fenetre = std::make_unique<WinMain>(WinMain::servicesDuProgramme());
        fenetre->ouvrir(pourRappel);
        return fenetre;
    };
    s.ouvrirUrl = [](const QUrl& url, std::function<void()> fini) {
        Bureau::Ouvreur::duBureau().ouvrirAdresse(url, nullptr, std::move(fini));
    };
    // Also before the event loop runs: it ends it as soon as it starts.
    s.quitter = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    s.chercher = [](std::function<void(const Rappel&)> rendre) {
        // The run quorisel-list --notify makes, on a run component of its own,
        // freed once it has answered. An unreadable event file is told as the
        // window tells it, and the answer waits, as the window's completion
        // does, for the last message dialog to close.
        auto* recherche = new Recherche(qApp);
        QObject::connect(recherche, &Recherche::fichierIllisible, recherche,
                         [](const AvisLecture& avis) { WinMain::signalerFichierIllisible(avis); });
        chercherRappel(*recherche, journal,
                       [recherche, rendre = std::move(rendre)](const Rappel& r) {
                           ActualiserAgendaPuis([recherche, rendre, r] {
                               DialoguesOuverts::duProgramme().apresLesBoites(
                                   recherche, [recherche, rendre, r] {
                                       recherche->deleteLater();
                                       rendre(r);
                                   });
                           });
                       });
    };
    s.journal = journal;
    s.memoriser = [](const QStringList& cles, const QDateTime& encoreA) {
        MemoriserAnnonces(cles, encoreA, journal);
    };
    s.reporter = [](const QDateTime& quand) {
        if (!MinuteurQuotidien::gestionnaireActif()) return false;
        QString erreur;
        if (MinuteurQuotidien::ActiverPlusTard(quand, LoginItems::cheminProgramme(), erreur))
            return true;
        journal(erreur);
        return false;
    };
    s.attendre = [](qint64 ms, std::function<void()> rappeler) {
        // Precise: a coarse timer may fire minutes early on an hour.
        QTimer::singleShot(int(ms), Qt::PreciseTimer, qApp, std::move(rappeler));
    };
    return s;
}

bool Lancement::demandeReponse(const QStringList& arguments)
{
    return contient(arguments, OptionsAide) || contient(arguments, OptionsVersion);
}

std::optional<Lancement::Reponse> Lancement::reponseDirecte(const QStringList& arguments)
{
    if (contient(arguments, OptionsAide)) return Reponse{Localisation::Txt_UsageQuorisel()};
    if (contient(arguments, OptionsVersion))
        return Reponse{QStringLiteral("quorisel ") + Identite::versionCourte() + u'\n'};
    for (const QString& a : arguments)
        if (a != OptionNotifier)
            return Reponse{QStringLiteral("quorisel: ") +
                               avec(Localisation::Txt_OptionInconnue(), a) + u'\n',
                           true};
    return std::nullopt;
}

QString Lancement::texteCopieMuette(const QString& socket)
{
    return avec(Localisation::Txt_CopieMuette(), socket);
}

Lancement::Lancement(ClientNotifications& notifications, Services services, QObject* parent)
    : QObject(parent), m_notifications(notifications), m_services(std::move(services))
{
    connect(&m_notifications, &ClientNotifications::actionChoisie, this, &Lancement::surAction);
    connect(&m_notifications, &ClientNotifications::fermee, this,
            [this](uint id, uint) { surFermeture(id); });
}

Lancement::~Lancement() = default;

void Lancement::traiter(const QStringList& arguments)
{
    if (arguments.contains(OptionNotifier))
        notifier();
    else
        ouvrirFenetre(false);
}

void Lancement::ouvrirFenetre(bool pourRappel)
{
    if (m_fenetre) {
        Fncts::appliAuPplan(m_fenetre.get());
        return;
    }
    m_fenetre = m_services.fenetre(pourRappel);
}

void Lancement::notifier()
{
    // A later launch's request: the search or the sending under way answers it.
    if (m_recherche || m_envoi) return;
    m_recherche = true;
    m_services.chercher([moi = QPointer<Lancement>(this)](const Rappel& rappel) {
        if (moi) moi->montrer(rappel);
    });
}

void Lancement::montrer(const Rappel& rappel)
{
    m_recherche = false;
    if (rappel.nombre == 0) return finirSansFenetre();
    Notification n{rappel.resume,
                   rappel.corps,
                   {{QStringLiteral("default"), Localisation::Btn_OuvrirQuorisel()}},
                   -1};
    if (!rappel.voeux.isEmpty())
        n.actions.append({QStringLiteral("souhaiter"), Localisation::Btn_Souhaiter()});
    n.actions.append({QStringLiteral("plus-tard"), Localisation::Btn_PlusTard()});
    m_voeux = rappel.voeux;
    m_cles = rappel.cles;
    m_envoi = true;
    // Not waited for: the event loop goes on serving later launches meanwhile.
    m_notifications.envoyerPuis(n,
                                [moi = QPointer<Lancement>(this)](uint id, const QString& erreur) {
                                    if (moi) moi->surEnvoi(id, erreur);
                                });
}

void Lancement::surEnvoi(uint id, const QString& erreur)
{
    m_envoi = false;
    m_notification = id;
    if (id != 0) {
        // Shown: not again today, unless put off.
        m_services.memoriser(m_cles, {});
        return;
    }
    // What the notification would have listed: the window shows it instead.
    m_services.journal(avec(Localisation::Txt_SansServiceNotif(), erreur));
    ouvrirFenetre(true);
}

void Lancement::surAction(uint id, const QString& cle)
{
    if (id != m_notification || m_notification == 0) return;
    if (cle == u"default") {
        ouvrirFenetre(true);
    } else if (cle == u"souhaiter" && !m_voeux.isEmpty()) {
        ++m_ouvertures;
        m_services.ouvrirUrl(m_voeux, [moi = QPointer<Lancement>(this)] {
            if (!moi) return;
            --moi->m_ouvertures;
            moi->finirSansFenetre();
        });
    } else if (cle == u"plus-tard") {
        PlusTard();
    }
    // Some servers do not close a notification whose action was taken.
    surFermeture(id);
}

// The rows come again in an hour: a timer outside the program launches it
// then, so that nothing needs to stay running; without one, this copy waits.
void Lancement::PlusTard()
{
    const QDateTime quand = Fncts::maintenant().addMSecs(DelaiPlusTardMs);
    m_services.memoriser(m_cles, quand);
    if (m_services.reporter(quand)) return;
    m_attente = true;
    m_services.attendre(DelaiPlusTardMs, [moi = QPointer<Lancement>(this)] {
        if (!moi) return;
        moi->m_attente = false;
        moi->notifier();
    });
}

void Lancement::surFermeture(uint id)
{
    if (id != m_notification) return;
    m_notification = 0;
    finirSansFenetre();
}

void Lancement::finirSansFenetre()
{
    if (!m_fenetre && m_notification == 0 && !m_recherche && !m_envoi && m_ouvertures == 0 &&
        !m_attente)
        m_services.quitter();
}
