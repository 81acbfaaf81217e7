/*
 * Keeps the desktop's calendar and an optional .ics file in step with a 12-month search run. A
 * request from actualiser or retirer goes through commencer. A removal goes straight to a worker
 * thread. An update first runs m_recherche; its fini signal leads to apresRecherche, which starts
 * a worker that writes the file and synchronises the service. Each worker queues its result back
 * to this object, where terminer joins the thread, emits fini and starts the one request waiting
 * in m_suivante.
 */
#include "run/agenda.h"

#include "common/files/ecriture_sure.h"
#include "common/fncts_text.h"
#include "engine/outputs/calendrier.h"
#include "l10n/localisation.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace
{

// The list as a calendar file at `chemin`: "" when written, else why not.
QString ecrireFichier(const QString& chemin, const QByteArray& ics)
{
    // An empty path means no file was asked for, which counts as success.
    if (chemin.isEmpty()) return {};
    // The folders above the file are made first, so the first write into a folder that does not
    // exist yet can still open the file.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    // The switch has no default: EcritureEchouee, and any other value, reaches the "interrupted"
    // message after the switch.
    switch (Fncts::ecrireFichierSur(chemin, ics)) {
    case Fncts::IssueEcriture::Ecrit:
        return {};
    case Fncts::IssueEcriture::OuvertureImpossible:
        return Fncts::avecValeurs(Localisation::Txt_AgendaFichierEchec(),
                                  {chemin, Localisation::Txt_EcritureImpossible()});
    case Fncts::IssueEcriture::EcritureEchouee:
        break;
    }
    return Fncts::avecValeurs(Localisation::Txt_AgendaFichierEchec(),
                              {chemin, Localisation::Txt_EcritureInterrompue()});
}

// On a worker: the file, then the service; both said when both fail.
IssueAgenda Publier(const std::shared_ptr<RunRecherche>& run, const QDateTime& maintenant,
                    const QString& fichierIcs, const QString& modules)
{
    // The calendar text is built once, and the same bytes go to both the file and the service.
    const QByteArray ics = texteCalendrier(run->liste, maintenant);
    IssueAgenda issue;
    QStringList messages;
    // A failed file write does not stop the service sync. Both messages are joined one per line,
    // so reussi is true only when neither of them failed.
    if (const QString fichier = ecrireFichier(fichierIcs, ics); !fichier.isEmpty())
        messages << fichier;
    const AgendaBureau::Issue service = AgendaBureau::Synchroniser(ics, modules);
    if (!service.reussi)
        messages << Fncts::avecValeurs(Localisation::Txt_AgendaEchec(), {service.raison});
    // The service's bilan is kept even when the file or the service failed.
    issue.bilan = service.bilan;
    issue.reussi = messages.isEmpty();
    issue.message = messages.join(u'\n');
    return issue;
}

IssueAgenda retirerCalendrier(const QString& fichierIcs, const QString& modules)
{
    // The service is asked first and the file removed after. Only the service's outcome decides
    // reussi; the result of QFile::remove is not looked at.
    const AgendaBureau::Issue service = AgendaBureau::retirer(modules);
    if (!fichierIcs.isEmpty()) QFile::remove(fichierIcs);
    IssueAgenda issue;
    issue.reussi = service.reussi;
    if (!service.reussi)
        issue.message =
            Fncts::avecValeurs(Localisation::Txt_AgendaRetraitEchec(), {service.raison});
    return issue;
}

} // namespace

Agenda::Agenda(QObject* parent, QString modules) : QObject(parent), m_modules(std::move(modules))
{
    // m_courante is read when fini arrives, not when the connection is made, so the request that
    // started the run is the one handled.
    connect(&m_recherche, &Recherche::fini, this,
            [this](const IssueRecherche& issue) { apresRecherche(issue, m_courante); });
}

Agenda::~Agenda()
{
    // Blocks until the worker's task has returned. The call it queued to terminer uses this object
    // as its context, so it is dropped along with it.
    if (!m_thread) return;
    m_thread->wait();
    delete m_thread;
}

ParametresRecherche Agenda::Parametres12Mois(ParametresRecherche p, const QDateTime& maintenant)
{
    // The window is counted in local days, from today to the day before the same date next year.
    // Over a year that holds 29 February, daysTo gives 366 and tolerSup is 365; otherwise it gives
    // 365 and tolerSup is 364.
    const QDate jour = maintenant.toLocalTime().date();
    p.fenetre.tolerInf = 0;
    p.fenetre.tolerSup = int(jour.daysTo(jour.addYears(1))) - 1;
    return p;
}

void Agenda::actualiser(const ParametresRecherche& p, const QDateTime& maintenant,
                        const QString& fichierIcs)
{
    const demande d{false, Parametres12Mois(p, maintenant), maintenant, fichierIcs};
    // While a request is running, this one replaces any request already waiting; only the latest
    // is kept, and terminer starts it.
    if (m_enCours) {
        m_suivante = d;
        return;
    }
    commencer(d);
}

void Agenda::retirer(const QString& fichierIcs)
{
    // A removal carries no parameters or time; only the file path is used.
    const demande d{true, {}, {}, fichierIcs};
    if (m_enCours) {
        m_suivante = d;
        return;
    }
    commencer(d);
}

void Agenda::commencer(const demande& d)
{
    m_enCours = true;
    // Must be set before the search starts, because the lambda connected in the constructor reads
    // it when the search ends.
    m_courante = d;
    // A removal skips the search. The file path and modules are copied into the task, so the
    // worker does not read the request's members.
    if (d.retrait)
        return travailler([fichier = d.fichierIcs, modules = m_modules] {
            return retirerCalendrier(fichier, modules);
        });
    // An event file that cannot be read ends the run, and the calendar stays
    // as it was; the window's own run tells the user.
    m_recherche.lancer(d.p, d.maintenant, Recherche::SiFichierIllisible::Abandonner);
}

void Agenda::apresRecherche(const IssueRecherche& issue, const demande& d)
{
    // Rows missing for a reason of the run's are no reason to remove events.
    if (issue.arrete || !issue.erreur.isEmpty() || issue.run->echec != EchecEntrees::Aucun)
        return terminer({});
    // The run is shared with the worker through its shared_ptr, so the list stays alive until
    // Publier has built the text.
    travailler([run = issue.run, maintenant = d.maintenant, fichier = d.fichierIcs,
                modules = m_modules] { return Publier(run, maintenant, fichier, modules); });
}

template <typename Travail> void Agenda::travailler(Travail travail)
{
    // The worker queues terminer with this object as context, so terminer runs on the Agenda's
    // thread rather than the worker's. Only one worker exists at a time, because a new request
    // waits until terminer has cleared m_thread.
    m_thread = QThread::create([this, travail = std::move(travail)] {
        const IssueAgenda issue = travail();
        QMetaObject::invokeMethod(
            this, [this, issue] { terminer(issue); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void Agenda::terminer(const IssueAgenda& issue)
{
    if (m_thread) {
        m_thread->wait(); // the work has returned; this only ends the thread
        delete m_thread;
        m_thread = nullptr;
    }
    // m_enCours is cleared before fini, so a slot on fini may start a new request at once. The
    // !m_enCours check then leaves m_suivante waiting instead of starting a second request on top
    // of it.
    m_enCours = false;
    Q_EMIT fini(issue);
    // std::exchange empties m_suivante before commencer runs, so the same request cannot start
    // twice.
    if (m_suivante && !m_enCours) commencer(*std::exchange(m_suivante, std::nullopt));
}

bool AgendaDesReglages(ParametresRecherche& p, QString& fichierIcs)
{
    // Reads the saved preferences, not any window's state. When the calendar option is off, it
    // returns false and leaves p and fichierIcs untouched.
    const ReglagesUtilisateur u = chargerReglagesUtilisateur({});
    if (!u.reglages.CalendrierBureau) return false;
    p = parametresDesReglages(u);
    fichierIcs = Fncts::CheminCalendrierAbonne();
    return true;
}
