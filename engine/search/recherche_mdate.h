#pragma once
// The life of a search run on the engine side: the worker on its own thread,
// the stop request, and the completion step on the owning thread once the
// worker has ended. The window adds its own start and completion steps
// (enabling, busy indicator, sounds, dialogs, filling) around these.
#include "engine/search/resultats.h"
#include "engine/search/thread_mdate.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

class QThread;

class RechercheMDate : public QObject
{
    Q_OBJECT
public:
    static constexpr int PeriodeFin = 10;      // ms: completion after the worker ends
    static constexpr int PeriodeReprise = 200; // ms: retry while it must wait
    static constexpr int PauseDebut = 10;      // ms: the worker's sleep at its start

    explicit RechercheMDate(QObject* parent = nullptr);
    // Stops and joins a worker still running.
    ~RechercheMDate() override;

    // Start step, consistency part: alerts when a run is already in progress
    // or a stop is left set (then cleared), and marks the run in progress.
    void DebutRun();
    // Start step, last part: takes the inputs, waits for a previous worker to
    // be gone, starts the worker. Calls DebutRun() first if it was not called.
    void LancerWorker(EntreesRecherche entrees);

    bool ThDateEnCours() const { return m_enCours; }
    // The window's opening counts as a run in progress until it completes.
    void SetThDateEnCours(bool enCours) { m_enCours = enCours; }
    bool WorkerActif() const { return m_workerActif.load(std::memory_order_acquire); }

    // A stop gesture: sets the stop request while a run is in progress.
    // True when this call set it (the caller plays its sound).
    bool DemanderArret();

    // The inputs of the current or last run, and its results: read them only
    // from the completion on (Fini), never while the worker runs.
    const EntreesRecherche& entrees() const { return m_entrees; }
    const ResultatsRecherche& resultats() const { return m_resultats; }
    // A failure inside the worker, for the completion to report ("" if none).
    const QString& erreurWorker() const { return m_erreur; }

    // Whether the completion must wait for a dialog; reads Fncts::DrapDiagBox
    // unless replaced.
    void SetDialogueOuvert(std::function<bool()> test) { m_dialogueOuvert = std::move(test); }
    int periodeTimer() const { return m_timerFin.interval(); }

Q_SIGNALS:
    // The completion step has passed its deferral test: the worker has ended
    // and ThDateEnCours is false. `arrete`: the run was stopped. The stop
    // request is cleared once the connected slots have returned.
    void Fini(bool arrete);

private:
    void TimerFinMDate_Action();
    void CorpsWorker();
    void AttendreWorker();

    EntreesRecherche m_entrees;
    ResultatsRecherche m_resultats;
    QString m_erreur;
    QTimer m_timerFin;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_workerActif{false};
    bool m_enCours = false;
    bool m_debutFait = false;
    std::function<bool()> m_dialogueOuvert;
};
