#pragma once
// The window walk behind NettoiBadEncod. A window starts in the decoder's
// initial state and grows byte by byte while no byte is invalid; a bad byte
// ends it and the window keeps its bytes up to its last complete character.
// The bad byte is dropped, unless it broke off a character in progress: the
// unfinished bytes are then the bad ones and that byte starts the next window.
// The last window is kept whole when it is valid as it stands. So a window
// that ends inside a character is still valid while it grows.
//
// The walk gives the same windows as feeding the converter one byte at a time,
// without doing so: UTF-8 has its own scanner, other encodings a table of the
// converter's answers, built as bytes come, and a converter fed in long runs
// where the table cannot follow (shift states).
#include "prefs/encodings/encodage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

struct FenetresGardees {
    QByteArray octets; // the kept bytes, window after window
    // Windows read through a shift state (ISO-2022, HZ…), as (offset, size) in
    // `octets`: each must be decoded on its own, and the windows put end to end
    // may not be valid together. The others all end in the initial state.
    QList<QPair<qsizetype, qsizetype>> aEtat;

    void garder(QByteArrayView fenetre, bool etat = false);
    // The text of each window, joined.
    QString texte(const Encodage& encodage) const;
};

// The windows of `texte`, a supported encoding.
FenetresGardees ParcourirFenetres(QByteArrayView texte, const Encodage& encodage);

// UTF-8 as Qt's decoder reads it: no overlong forms, surrogates or code points
// past U+10FFFF; a character is judged invalid at its first byte that cannot
// belong to it, or at its last byte for the value checks.
void FenetresUtf8(QByteArrayView texte, FenetresGardees& sortie);
