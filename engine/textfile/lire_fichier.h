#pragma once
// Reading the event text file into the lines a search run uses.
#include "common/encodings/encodage.h"
#include "engine/textfile/texte_evenements.h"

#include <QString>

enum class StatutLecture {
    Lu,      // the file was read; `texte` holds its usable lines
    Echec,   // it could not be opened or read: no line is used; the caller
             // tells the user and disables the text-file controls
    Binaire, // it is not text in the encoding (mostly control characters, as
             // binary data is), found before it is read: the same as Echec
};

struct LectureFichier {
    StatutLecture statut = StatutLecture::Echec;
    TexteEvenements texte; // its usable lines
};

// The usable lines of the file at `chemin`, decoded with `encodage`, in file
// order and as they stand; a line with bytes that are invalid in the encoding
// keeps its other bytes (in UTF-8, a line that is not UTF-8 is read as
// Windows-1252, see TexteEvenements). Anything but a regular file (after
// links), an encoding this system cannot decode, a failure to open or read,
// or a file too large for memory: Echec and no line; a file that is not text
// in the encoding: Binaire and no line. Says nothing to the user: the run's
// worker reads the file, and whoever started the run tells the user.
LectureFichier lireLignesFichier(const QString& chemin, const Encodage& encodage);
