#pragma once
// The list's export text: the window label, then one line per row in display
// order: the delay, then cells 2 to 6, each after the separator, with the
// no-break spaces of the cells turned into separators (the text's parts are
// fields of their own). Tab-separated, nothing is quoted: a text holds no
// tab. Semicolon-separated, a field is written as RFC 4180 says: quoted when
// it holds a ";", a quote or a line end, or starts or ends with a space, its
// quotes doubled. The caller encodes it, whole or piece by piece.
#include "engine/search/redaction.h"

#include <QChar>
#include <QString>

inline constexpr QChar SeparateurTxt = u'\t';
inline constexpr QChar SeparateurCsv = u';';

QString texteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne = u"\n");

// The header line: the label as one field, then `finLigne`.
QString enteteExport(const QString& entete, QChar separateur, QStringView finLigne);

// Writes one row of that text; `finLigne` must outlive the writer.
EcrireLigne ecrireLigneExport(QChar separateur, QStringView finLigne);

// The same text handed over in pieces, in order: `puits` receives each piece
// once and may consume it. For very long lists.
void texteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits);
