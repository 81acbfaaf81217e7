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
// without doing so: UTF-8 has an automaton of its own, the other encodings a
// table of the converter's answers, learnt as bytes come, and the converter
// fed in long runs where the table cannot follow (shift states).
#include "common/encodings/encodage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

class ModeleEncodage;

class FenetresGardees
{
public:
    // Room for all the bytes of a text of `taille` bytes; `modele` decodes the
    // windows (none for UTF-8).
    FenetresGardees(qsizetype taille, ModeleEncodage* modele);
    // The kept bytes of a UTF-8 text.
    explicit FenetresGardees(QByteArray utf8);

    void garder(QByteArrayView fenetre, bool etat = false);
    // The kept bytes, window after window.
    QByteArrayView octets() const { return QByteArrayView(m_octets.constData(), m_taille); }
    QByteArray prendreOctets();
    // Whether every window ends in the converter's initial state: the windows
    // put end to end are then valid together.
    bool sansEtat() const { return m_aEtat.isEmpty(); }
    // The text of each window, joined.
    QString texte() const;

private:
    QString decoder(QByteArrayView octets) const;

    QByteArray m_octets;
    qsizetype m_taille = 0;
    // Windows read through a shift state (ISO-2022, HZ…), as (offset, size) in
    // the kept bytes: each must be decoded on its own.
    QList<QPair<qsizetype, qsizetype>> m_aEtat;
    ModeleEncodage* m_modele;
};

// The windows of `texte`, a supported encoding.
FenetresGardees parcourirFenetres(QByteArrayView texte, const Encodage& encodage);

// UTF-8 as Qt's decoder reads it (no overlong forms, surrogates or code points
// past U+10FFFF): every window ends on a character boundary, so the kept
// bytes are simply the valid characters.
QByteArray filtrerUtf8(QByteArrayView texte);
