#pragma once
// One search run as quorisel-list makes it: synchronous, same engine.
#include "cli/parametres.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/thread_mdate.h"

#include <QString>

// Everything a run builds, up to the list in its display order.
struct RunCli {
    EntreesRecherche entrees;
    ResultatsRecherche resultats;
    ListeEvenements liste;
    QString label;  // the window label
    QString erreur; // set when the event file could not be read
};

// Runs the search `p` describes at Fncts::Maintenant() into `run`.
void ExecuterRecherche(const ParametresListe& p, RunCli& run);

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);
