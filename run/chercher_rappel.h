#pragma once
// The runs of whoever lists events without the window: quorisel-list and the
// login notification. An unreadable event file ends such a run; the caller
// tells the user (Recherche::fichierIllisible, messageEchec).
#include "engine/outputs/rappel.h"
#include "run/recherche.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>

// Starts the run of `p` on `recherche`; `fin` gets the run from the event
// loop once it has ended, its list filled (on the run's worker) unless its
// inputs failed.
void lancerSansFenetre(Recherche& recherche, const ParametresRecherche& p,
                       std::function<void(const std::shared_ptr<RunRecherche>&)> fin);

// The search of what is due with the user's settings, looking ahead as far
// as the notification's leads (the ordinary one, the milestones'), on `recherche`; each warning
// goes to `signaler`. Returns at once: `rendre` gets the reminder from the event loop once the run
// has ended; an empty one, with the failure told to `signaler`, when the event file cannot be read.
void chercherRappel(Recherche& recherche, const std::function<void(const QString&)>& signaler,
                    std::function<void(const Rappel&)> rendre);

// The reminder of `run`'s rows with `choix`, leaving out the rows already
// announced today (the memory in the preferences folder).
Rappel RappelDuJour(const RunRecherche& run, ChoixRappel choix);

// Remembers the rows `cles` as announced now; with `encoreA` valid, as put
// off until then ("Plus tard"). False when the memory could not be written,
// with the reason told to `signaler`.
bool MemoriserAnnonces(const QStringList& cles, const QDateTime& encoreA,
                       const std::function<void(const QString&)>& signaler);
