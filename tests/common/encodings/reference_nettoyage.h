#pragma once
// The repair done the plain way, feeding the converter one byte at a time:
// the oracle that the fast walk must match exactly.
#include "common/encodings/encodage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Reference
{

// The bytes NettoiBadEncod returns, and whether it would beep.
struct Resultat {
    QByteArray octets;
    bool bips = false;
};
Resultat nettoiBadEncod(QByteArrayView texte, const Encodage& encodage);
QString nettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage);

} // namespace Reference
