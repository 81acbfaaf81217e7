#pragma once
// One search run as quorisel-list makes it: synchronous, same engine.
#include "cli/options.h"

#include <QString>

class ListeEvenements;

struct RunCli {
    QString label;  // the window label
    QString erreur; // set when an input could not be read
};

// Runs the search the options describe and fills `liste`, in the list's order.
RunCli ExecuterRecherche(const OptionsListe& o, ListeEvenements& liste);

// The whole program after QCoreApplication exists: the exit status.
int MainListe(const QStringList& arguments);
