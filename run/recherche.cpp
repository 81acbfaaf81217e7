#include "run/recherche.h"

#include "common/alerte.h"

#include <QThread>

#include <exception>

Recherche::Recherche(QObject* parent) : QObject(parent) {}

Recherche::~Recherche()
{
    m_jeton.Demander();
    Joindre();
}

void Recherche::Joindre()
{
    if (!m_thread) return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void Recherche::Lancer(const ParametresRecherche& p, const QDateTime& maintenant,
                       SiFichierIllisible siIllisible)
{
    if (m_enCours) {
        Fncts::AlerteErreur(QStringLiteral("ThreadMDate, ThDateEnCours should be False."));
        return;
    }
    m_enCours = true;
    m_jeton = JetonArret();
    m_run = std::make_shared<RunRecherche>();
    m_thread = QThread::create([this, p, maintenant, siIllisible, run = m_run, jeton = m_jeton,
                                fabrique = m_fabrique] {
        Travailler(fabrique, p, maintenant, siIllisible, run, jeton);
    });
    m_thread->start();
}

// On the worker: writes only `run`, and tells the owner's thread by queued calls.
void Recherche::Travailler(const FabriqueEntrees& fabrique, ParametresRecherche p,
                           QDateTime maintenant, SiFichierIllisible siIllisible,
                           std::shared_ptr<RunRecherche> run, JetonArret arret)
{
    QString erreur;
    // Whatever happens here, the completion must come.
    try {
        run->echec = fabrique(p, maintenant, run->entrees, arret);
        if (FichierNonLu(run->echec)) {
            QMetaObject::invokeMethod(
                this,
                [this, avis = AvisFichierNonLu(p.fichier, run->echec, p.encodage.nomAffiche())] {
                    Q_EMIT FichierIllisible(avis);
                },
                Qt::QueuedConnection);
            if (siIllisible == SiFichierIllisible::SansLeFichier) {
                p.fichier.clear();
                run->echec = fabrique(p, maintenant, run->entrees, arret);
            }
        }
        if (run->echec == EchecEntrees::Aucun) {
            ThreadMDate_Run(run->entrees, run->resultats, arret);
            if (run->resultats.lignesNonUtf8 > 0) run->fichierNonUtf8 = p.fichier;
            // The list in its display order too: the owner's thread only takes it.
            if (!arret()) RemplirListe(*run);
        }
    } catch (const std::exception& e) {
        erreur = QString::fromLocal8Bit(e.what());
    } catch (...) {
        erreur = QStringLiteral("unknown failure");
    }
    run->remis.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(this, [this, erreur] { FinWorker(erreur); }, Qt::QueuedConnection);
}

void Recherche::FinWorker(const QString& erreur)
{
    Joindre(); // the body has returned; this only ends the thread
    if (m_run) m_run->remis.load(std::memory_order_acquire);
    m_enCours = false;
    if (!erreur.isEmpty()) Fncts::AlerteErreur(QStringLiteral("ThreadMDate_Run, ") + erreur);
    const IssueRecherche issue{std::move(m_run), m_jeton.Demande(), erreur};
    Q_EMIT Fini(issue);
}

bool Recherche::DemanderArret()
{
    if (!m_enCours || m_jeton.Demande()) return false;
    m_jeton.Demander();
    return true;
}
