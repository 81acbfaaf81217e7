#pragma once
// Reading the event text file into the lines a search run uses.
#include "common/encodings/encodage.h"
#include "engine/textfile/texte_evenements.h"

#include <QString>

class QObject;

enum class StatutLecture {
    Lu,      // the file was read; `lignes` holds its usable lines
    Echec,   // it could not be opened or read: the user was told, no line is used,
             // and the caller disables the text-file controls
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
// links), a failure to open or read, a file too large for memory, or one
// that is not text in the encoding: one beep and the caution dialog that
// says so and names the file (over `parent`), and no line.
LectureFichier LireFichier(const QString& chemin, const Encodage& encodage,
                           QObject* parent = nullptr);
// The same without a word to the user, for a worker thread: the owner's
// thread then tells the user with SignalerEchecLecture.
LectureFichier LireLignesFichier(const QString& chemin, const Encodage& encodage);
// What went wrong with the file at `chemin`, in the user's language: a file
// that is not text says so with its name and the encoding; a read error says
// only that (the dialog names the file below).
QString MessageEchecLecture(const QString& chemin, StatutLecture statut, const Encodage& encodage);
// The failure's beep and caution dialog, over `parent`.
void SignalerEchecLecture(const QString& chemin, StatutLecture statut, const Encodage& encodage,
                          QObject* parent = nullptr);

// The same with the encoding named as in the menu ("MacRoman", "ISOLatin1"…,
// see EstEncodageConnu); an unknown name reads nothing and says so.
LectureFichier LireFichierEncodage(const QString& chemin, const QString& nomEncodage);
