#pragma once
// Cutting the bytes of a text file into lines, in the file's encoding.
#include "prefs/encodings/encodage.h"

#include <QByteArrayView>
#include <QList>

struct LignesFichier {
    // The encoding the lines are in: for "UTF16" and "UTF32", the byte order
    // that the file's byte-order mark gives.
    Encodage encodage;
    // Each line without its line end, in file order; a last line without a
    // line end is kept, and a line end at the very end adds no empty line.
    QList<QByteArrayView> lignes;
};

// A line ends at CR, LF or CR LF, counted in code units of the encoding; a
// byte-order mark at the start of a Unicode file is not part of the first line.
LignesFichier DecouperLignes(QByteArrayView contenu, const Encodage& encodage);
