#pragma once
// Repair and normalisation of texts in a given encoding, and the program's
// own encoding.
#include "common/encodings/encodage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace Fncts
{

// UTF-8: the preferences file, the font cache and the update-check answer.
const Encodage& defAppEncod();

// `texte` without the bytes that are invalid in `encodage`, in that encoding;
// empty when nothing valid remains (three beeps when what is left is still
// not valid as a whole).
QByteArray nettoiBadEncod(QByteArrayView texte, const Encodage& encodage);
// The text of the same valid bytes, each run of them decoded on its own: the
// same as decoding NettoiBadEncod's result, except in encodings with shift
// states (ISO-2022, HZ), where it keeps every valid run instead of giving up.
QString nettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage);

// `octets` read as Windows-1252, the usual encoding of a text that is not
// UTF-8: Latin-1 with the printable characters of 0x80-0x9F (€, ’, “…);
// the five bytes it leaves out stay the control characters of their value.
QString depuisWindows1252(QByteArrayView octets);

// Normalisation forms: 0 NFD, 1 NFKD, 2 NFC, 3 NFKC; FormeParDefaut means NFC.
inline constexpr quint32 FormeParDefaut = 0xFFFFFF80u; // -128 as a 32-bit number
// `texte` in Unicode normalisation form `forme`; unchanged for an unknown form.
QString nrmStgEnc(const QString& texte, quint32 forme);
// The same for bytes in `encodage`, which stay in that encoding; unchanged when
// the text is empty or the encoding unsupported.
QByteArray nrmStgEnc(QByteArrayView texte, const Encodage& encodage, quint32 forme);

} // namespace Fncts
