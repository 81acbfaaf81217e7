#pragma once
// Cutting the bytes of a text file into lines, in the file's encoding.
#include "common/encodings/encodage.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <cstring>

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
    // The bytes a part spans at most, but for the end of its last line.
    qsizetype taillePart() const { return m_taillePart; }
    // Each line of part `part` without its line end, in file order; a last
    // line without a line end is kept, and a line end at the very end adds no
    // empty line.
    QList<QByteArrayView> lignes(qsizetype part) const;
    // All the lines.
    QList<QByteArrayView> lignes() const;
    // Calls f(line) for each line of part `part`, as lignes(part) gives them,
    // with no list made: a list of a part's lines takes a new block of memory
    // each time (with the first-byte test of separators, the file cut in 0.5
    // of the instructions; 200,000 lines, callgrind).
    template <typename F> void pourLignes(qsizetype part, F&& f) const
    {
        const QByteArrayView texte = textePart(part);
        if (m_largeur == 1) return couperOctets(texte, f);
        for (const QByteArrayView ligne : couper(texte))
            f(ligne);
    }

private:
    // The bytes of the lines of part `part`.
    QByteArrayView textePart(qsizetype part) const;
    // Where the line after the first line end that begins in [position,
    // limite) starts; -1 when there is none.
    qsizetype debutApres(qsizetype position, qsizetype limite) const;
    // The length of the line end at `i`, 0 when there is none.
    int finDeLigne(qsizetype i) const;
    // The code unit at `i` when it fits one byte, else -1.
    int valeur(qsizetype i) const;
    // The lines of `texte`, in a list.
    QList<QByteArrayView> liste(QByteArrayView texte) const;
    // Units wider than a byte.
    QList<QByteArrayView> couper(QByteArrayView texte) const;
    // One-byte units: the line ends are found with memchr, which scans many
    // bytes at a time. Each end found is kept until passed, so a text with
    // only one kind of line end is still scanned once.
    template <typename F> void couperOctets(QByteArrayView texte, F&& f) const
    {
        const char* const fin = texte.data() + texte.size();
        const char* debut = texte.data();
        const char* lf = nullptr;
        const char* cr = nullptr;
        while (debut < fin) {
            if (lf < debut) lf = chercher(debut, fin, char(m_lf));
            if (cr < debut) cr = chercher(debut, fin, char(m_cr));
            const char* finLigne = std::min(lf, cr);
            if (finLigne == fin) break;
            f(QByteArrayView(debut, finLigne));
            debut = finLigne + 1;
            if (finLigne == cr && debut == lf) ++debut; // CR LF
        }
        if (debut < fin) f(QByteArrayView(debut, fin));
    }
    // The first `c` in [debut, fin), or fin.
    static const char* chercher(const char* debut, const char* fin, char c)
    {
        const void* trouve = std::memchr(debut, c, size_t(fin - debut));
        return trouve ? static_cast<const char*>(trouve) : fin;
    }

    Encodage m_encodage;
    QByteArrayView m_texte; // without the byte-order mark
    qsizetype m_taillePart;
    int m_largeur;
    bool m_grosBout;
    int m_cr;
    int m_lf;
};
