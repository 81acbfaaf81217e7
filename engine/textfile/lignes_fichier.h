#pragma once
// Cutting the bytes of a text file into lines, in the file's encoding.
#include "common/encodings/encodage.h"

#include <QByteArrayView>
#include <QList>

// A line ends at CR, LF or CR LF, counted in code units of the encoding; a
// byte-order mark at the start of a Unicode file is not part of the first
// line. The text is cut in parts of whole lines that can be split apart on
// several threads.
class TexteEnLignes
{
public:
    // `contenu` must outlive this object and the lines it gives.
    TexteEnLignes(QByteArrayView contenu, const Encodage& encodage,
                  qsizetype taillePart = qsizetype(1) << 20);

    // The encoding the lines are in: for "UTF16" and "UTF32", the byte order
    // that the file's byte-order mark gives.
    const Encodage& encodage() const { return m_encodage; }
    qsizetype nombreParts() const;
    // Each line of part `part` without its line end, in file order; a last
    // line without a line end is kept, and a line end at the very end adds no
    // empty line.
    QList<QByteArrayView> lignes(qsizetype part) const;
    // All the lines.
    QList<QByteArrayView> lignes() const;

private:
    // Where the first line that starts at or after `position` starts.
    qsizetype debutApres(qsizetype position) const;
    // The length of the line end at `i`, 0 when there is none.
    int finDeLigne(qsizetype i) const;
    // The code unit at `i` when it fits one byte, else -1.
    int valeur(qsizetype i) const;
    QList<QByteArrayView> couper(QByteArrayView texte) const;
    QList<QByteArrayView> couperOctets(QByteArrayView texte) const;

    Encodage m_encodage;
    QByteArrayView m_texte; // without the byte-order mark
    qsizetype m_taillePart;
    int m_largeur;
    bool m_grosBout;
    int m_cr;
    int m_lf;
};
