#pragma once
// Reading the event text file into the lines a search run uses.
#include "common/encodings/encodage.h"
#include "engine/textfile/texte_evenements.h"

#include <QString>

enum class StatutLecture {
    Lu,    // the file was read; `texte` holds its usable lines
    Echec, // it could not be opened or read: no line is used; the caller
           // tells the user and disables the text-file controls
};

struct LectureFichier {
    StatutLecture statut = StatutLecture::Echec;
    TexteEvenements texte; // its usable lines
};

// The usable lines of the file at `chemin`, decoded with `encodage`, in file
// order and as they stand; a line with bytes that are invalid in the encoding
// keeps its other bytes. Anything but a regular file (after links), an
// encoding this system cannot decode, a failure to open or read, or a file
// too large for memory: Echec and no line. Says nothing to the user: the
// run's worker reads the file, and whoever started the run tells the user.
LectureFichier LireLignesFichier(const QString& chemin, const Encodage& encodage);
