#pragma once
// The one run component: the window, quorisel-list and whatever else lists
// events start a run with its inputs, may stop it, and are told once it has
// ended. Everything slow happens on the run's worker thread: reading and
// decoding the event file, the address books, the engine. The owner's thread
// only starts the worker and takes the outcome. A run never speaks to the
// user: it reports (FichierIllisible, Fini), and its owner decides what the
// user sees or hears, and when.
#include "common/jeton_arret.h"
#include "run/execution_recherche.h"
#include "run/parametres_recherche.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

// What a run ends with.
struct IssueRecherche {
    // Its inputs and results, with the list in display order and the label
    // when it ran to its end (RemplirListe). `echec`: the inputs that ended the run before the
    // engine (never FichierIllisible or FichierBinaire with SansLeFichier: the
    // run went on). `fichierNonUtf8`: the event file held lines that were not
    // UTF-8, for the owner to say.
    std::shared_ptr<RunRecherche> run;
    bool arrete = false; // stopped: the results are partial
    QString erreur;      // a failure inside the worker, "" if none (alerted as an internal fault)
};

class Recherche : public QObject
{
    Q_OBJECT
public:
    // What an unreadable event file does to the run.
    enum class SiFichierIllisible { SansLeFichier, Abandonner };

    explicit Recherche(QObject* parent = nullptr);
    // Stops and joins a worker still running; no Fini follows.
    ~Recherche() override;

    // Starts a run of `p` at `maintenant` on a new worker. Alerted and refused
    // while a run is in progress.
    void lancer(const ParametresRecherche& p, const QDateTime& maintenant,
                SiFichierIllisible siIllisible = SiFichierIllisible::SansLeFichier);
    // From Lancer until Fini has been emitted.
    bool enCours() const { return m_enCours; }
    // A stop gesture: asks the current run's token. True when this call asked
    // it (the caller plays its sound); false without a run or when asked already.
    bool demanderArret();
    bool arretDemande() const { return m_enCours && m_jeton.demande(); }

    // Seam: how the worker makes a run's inputs (EntreesDesParametres unless
    // replaced); tests hand in their own address books and failures.
    using FabriqueEntrees = std::function<EchecEntrees(const ParametresRecherche&, const QDateTime&,
                                                       EntreesRecherche&, const JetonArret&)>;
    void setFabriqueEntrees(FabriqueEntrees fabrique) { m_fabrique = std::move(fabrique); }

Q_SIGNALS:
    // The event file could not be read, or is not text: on the owner's
    // thread, while the run goes on without it (or ends, with Abandonner).
    // The owner tells the user what `avis` says.
    void fichierIllisible(const AvisLecture& avis);
    // The run has ended, as soon as its worker has: EnCours() is false from
    // here on, and the owner decides when the user sees the outcome.
    void fini(const IssueRecherche& issue);

private:
    void travailler(const FabriqueEntrees& fabrique, ParametresRecherche p, QDateTime maintenant,
                    SiFichierIllisible siIllisible, std::shared_ptr<RunRecherche> run,
                    JetonArret arret);
    void finWorker(const QString& erreur);
    void joindre();

    FabriqueEntrees m_fabrique = [](const ParametresRecherche& p, const QDateTime& maintenant,
                                    EntreesRecherche& e, const JetonArret& arret) {
        return entreesDesParametres(p, maintenant, e, arret);
    };
    std::shared_ptr<RunRecherche> m_run;
    JetonArret m_jeton;
    QThread* m_thread = nullptr;
    bool m_enCours = false;
};
