/*
 * A run goes through DebutRun, then LancerWorker, which starts a QThread running ThreadMDate_Run.
 * On its end the worker queues a start of the single-shot timer. TimerFinMDate_Action defers while
 * a dialog is open, the worker is still active, or a stop was just asked. It then joins the
 * thread, clears the run flag, reports any error and emits Fini. Fncts::ArretUrg is the stop flag
 * shared with the worker's body.
 */
#include "engine/search/recherche_mdate.h"

#include "common/alerte.h"
#include "common/fncts.h"

#include <QThread>

#include <exception>

RechercheMDate::RechercheMDate(QObject* parent) : QObject(parent)
{
    m_timerFin.setSingleShot(true);
    m_timerFin.setInterval(PeriodeFin);
    connect(&m_timerFin, &QTimer::timeout, this, &RechercheMDate::TimerFinMDate_Action);
    m_dialogueOuvert = [] { return Fncts::DrapDiagBox; };
}

RechercheMDate::~RechercheMDate()
{
    if (m_thread && m_thread->isRunning()) {
        // The stop flag asks the running body to return, and is cleared once it has.
        Fncts::ArretUrg = true;
        m_thread->wait();
        Fncts::ArretUrg = false;
    }
    delete m_thread;
}

void RechercheMDate::DebutRun()
{
    if (m_enCours)
        Fncts::AlerteErreur(QStringLiteral("ThreadMDate, ThDateEnCours should be False."));
    m_enCours = true;
    if (Fncts::ArretUrg) {
        Fncts::AlerteErreur(QStringLiteral("ArretUrg should be False."));
        Fncts::ArretUrg = false;
    }
    m_debutFait = true;
}

void RechercheMDate::AttendreWorker()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void RechercheMDate::LancerWorker(EntreesRecherche entrees)
{
    if (!m_debutFait) DebutRun();
    // Cleared so the next launch repeats the consistency check unless DebutRun is called again.
    m_debutFait = false;
    // The old body writes m_resultats and reads m_entrees, so it must be joined before they are
    // replaced.
    AttendreWorker();
    m_entrees = std::move(entrees);
    m_erreur.clear();
    m_timerFin.stop();
    m_timerFin.setInterval(PeriodeFin);
    m_workerActif.store(true, std::memory_order_release);
    m_thread = QThread::create([this] { CorpsWorker(); });
    m_thread->start();
}

void RechercheMDate::CorpsWorker()
{
    QThread::msleep(PauseDebut);
    // Whatever happens here, the completion step must run.
    try {
        ThreadMDate_Run(m_entrees, m_resultats);
    } catch (const std::exception& e) {
        m_erreur = QString::fromLocal8Bit(e.what());
    } catch (...) {
        m_erreur = QStringLiteral("unknown failure");
    }
    // Cleared before the timer start is queued, so the completion never sees the worker active
    // after its tick; the queued call starts the timer on the object's own thread.
    m_workerActif.store(false, std::memory_order_release);
    QMetaObject::invokeMethod(
        this, [this] { m_timerFin.start(); }, Qt::QueuedConnection);
}

bool RechercheMDate::DemanderArret()
{
    if (!m_enCours || Fncts::ArretUrg) return false;
    Fncts::ArretUrg = true;
    return true;
}

void RechercheMDate::TimerFinMDate_Action()
{
    // A stop defers only the first tick: at 10 ms the interval is still PeriodeFin, so it moves to
    // 200 ms, and that tick proceeds once no dialog is open and the worker is done.
    const bool differer = (Fncts::ArretUrg && m_timerFin.interval() == PeriodeFin) ||
                          m_dialogueOuvert() || WorkerActif();
    if (differer) {
        m_timerFin.setInterval(PeriodeReprise);
        m_timerFin.start();
        return;
    }
    m_timerFin.stop();
    m_timerFin.setInterval(PeriodeFin);
    AttendreWorker(); // the body has returned; this only joins the thread
    m_enCours = false;
    if (!m_erreur.isEmpty()) Fncts::AlerteErreur(QStringLiteral("ThreadMDate_Run, ") + m_erreur);
    Q_EMIT Fini(Fncts::ArretUrg.load());
    Fncts::ArretUrg = false;
}
