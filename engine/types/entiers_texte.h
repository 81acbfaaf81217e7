#pragma once
// Integers written as decimal digits straight into UTF-16 buffers: the row
// writers, the age suffixes and the date-time text form run once per row.
#include <QtGlobal>

#include <algorithm>
#include <iterator>

// Writes `n` at `p`, a minus sign first when negative and the digits padded
// with zeros to at least `largeur`; returns the end of what was written (at
// most 20 characters, or `largeur` + 1).
inline char16_t* ecrireNombre(char16_t* p, qint64 n, int largeur = 1)
{
    char16_t tampon[20];
    char16_t* const fin = std::end(tampon);
    char16_t* debut = fin;
    quint64 v = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--debut = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0) *p++ = u'-';
    for (qsizetype zeros = largeur - (fin - debut); zeros > 0; --zeros)
        *p++ = u'0';
    return std::copy(debut, fin, p);
}
