#pragma once
// From a run's parameters to the engine's inputs, and a whole run made at
// once on the calling thread (quorisel-list; the window hands the inputs to
// its worker instead).
#include "engine/search/liste_evenements.h"
#include "engine/search/thread_mdate.h"
#include "prefs/search_inputs/parametres_recherche.h"

#include <QDateTime>
#include <QString>

// Why the inputs could not be made: the run does not take place.
enum class EchecEntrees {
    Aucun,
    FichierPerdu,    // the event file's volume or folder is gone
    FichierIllisible // the event file could not be read
};

// The inputs for a run of `p` at `maintenant`: the window of days, the event
// file's lines read and decoded, the address book at its locations, the row
// options, the kept events and the date order.
EchecEntrees EntreesDesParametres(const ParametresRecherche& p, const QDateTime& maintenant,
                                  EntreesRecherche& e);

// Everything a run builds, up to the list in its display order.
struct RunRecherche {
    EntreesRecherche entrees;
    ResultatsRecherche resultats;
    ListeEvenements liste;
    QString label; // the window label
    EchecEntrees echec = EchecEntrees::Aucun;
};

// Runs the search `p` describes at Fncts::Maintenant() into `run`, on the
// calling thread.
void ExecuterRecherche(const ParametresRecherche& p, RunRecherche& run);
