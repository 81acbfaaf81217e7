#pragma once
// One search run as quorisel-list makes it: synchronous, same engine.
#include "cli/parametres.h"

#include <QString>

class ListeEvenements;

struct RunCli {
    QString label;  // the window label
    QString erreur; // set when the event file could not be read
};

// Runs the search `p` describes at Fncts::Maintenant() and fills `liste`, in
// the list's order.
RunCli ExecuterRecherche(const ParametresListe& p, ListeEvenements& liste);

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);
