/*
 * Runs one search on its own QThread and reports back on the owner's thread. lancer hands the
 * worker copies of the parameters, the stop token, a fresh RunRecherche and the input factory.
 * travailler builds the inputs, runs the engine and fills the shared RunRecherche, then queues
 * finWorker. finWorker joins the thread, clears m_enCours and emits fini with the outcome. The
 * destructor asks the token to stop and then joins, so it waits for the worker's body to return.
 */
#include "run/recherche.h"

#include "common/alerte.h"

#include <QThread>

#include <exception>

Recherche::Recherche(QObject* parent) : QObject(parent) {}

Recherche::~Recherche()
{
    // Asking the stop first lets the worker end early, so the wait in joindre does not last a
    // whole run.
    m_jeton.demander();
    joindre();
}

void Recherche::joindre()
{
    // This is a no-op when no thread is held, so both the destructor and finWorker may call it.
    if (!m_thread) return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void Recherche::lancer(const ParametresRecherche& p, const QDateTime& maintenant,
                       SiFichierIllisible siIllisible)
{
    // A second start would replace m_thread and m_run under a running worker, so it is refused
    // with an alert.
    if (m_enCours) {
        Fncts::alerteErreur(QStringLiteral("ThreadMDate, ThDateEnCours should be False."));
        return;
    }
    m_enCours = true;
    // Each run gets its own token and RunRecherche. The lambda captures them and the factory by
    // value, so the worker does not read these members while the owner changes them.
    m_jeton = JetonArret();
    m_run = std::make_shared<RunRecherche>();
    m_thread = QThread::create(
        [this, p, maintenant, siIllisible, run = m_run, jeton = m_jeton, fabrique = m_fabrique] {
            travailler(fabrique, p, maintenant, siIllisible, run, jeton);
        });
    m_thread->start();
}

// On the worker: writes only `run`, and tells the owner's thread by queued calls.
void Recherche::travailler(const FabriqueEntrees& fabrique, ParametresRecherche p,
                           QDateTime maintenant, SiFichierIllisible siIllisible,
                           std::shared_ptr<RunRecherche> run, JetonArret arret)
{
    QString erreur;
    // Whatever happens here, the completion must come.
    try {
        // The factory fills run->entrees and returns why the inputs failed; EchecEntrees::Aucun
        // means they are complete.
        run->echec = fabrique(p, maintenant, run->entrees, arret);
        if (fichierNonLu(run->echec)) {
            QMetaObject::invokeMethod(
                this,
                [this, avis = avisFichierNonLu(p.fichier, run->echec, p.encodage.nomAffiche())] {
                    Q_EMIT fichierIllisible(avis);
                },
                Qt::QueuedConnection);
            // With SansLeFichier the inputs are rebuilt with the event file cleared, and the run
            // goes on from the other sources. With Abandonner the failure stays and the engine is
            // skipped.
            if (siIllisible == SiFichierIllisible::SansLeFichier) {
                p.fichier.clear();
                run->echec = fabrique(p, maintenant, run->entrees, arret);
            }
        }
        if (run->echec == EchecEntrees::Aucun) {
            chercherEvenements(run->entrees, run->resultats, arret);
            // The file name is kept only when the engine counted non-UTF-8 lines.
            if (run->resultats.lignesNonUtf8 > 0) run->fichierNonUtf8 = p.fichier;
            // The list in its display order too: the owner's thread only takes it.
            if (!arret()) remplirListe(*run);
        }
    } catch (const std::exception& e) {
        erreur = QString::fromLocal8Bit(e.what());
    } catch (...) {
        erreur = QStringLiteral("unknown failure");
    }
    // This release store pairs with the acquire load in finWorker, publishing everything written
    // into run before the owner reads it.
    run->remis.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        this, [this, erreur] { finWorker(erreur); }, Qt::QueuedConnection);
}

void Recherche::finWorker(const QString& erreur)
{
    joindre(); // the body has returned; this only ends the thread
    // This is the acquire side of the store made on the worker; its value is not used.
    if (m_run) m_run->remis.load(std::memory_order_acquire);
    m_enCours = false;
    if (!erreur.isEmpty()) Fncts::alerteErreur(QStringLiteral("ThreadMDate_Run, ") + erreur);
    // m_run is moved out, so the component holds no run after this. arrete records whether a stop
    // was asked.
    const IssueRecherche issue{std::move(m_run), m_jeton.demande(), erreur};
    Q_EMIT fini(issue);
}

bool Recherche::demanderArret()
{
    // It returns false when idle or when already asked, so only the first stop gesture of a run
    // reports true.
    if (!m_enCours || m_jeton.demande()) return false;
    m_jeton.demander();
    return true;
}
