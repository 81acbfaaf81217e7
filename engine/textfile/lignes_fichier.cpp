#include "engine/textfile/lignes_fichier.h"

#include <QSysInfo>

#include <algorithm>
#include <cstring>

namespace
{

using Famille = Encodage::Famille;

constexpr bool HoteGrosBout = QSysInfo::ByteOrder == QSysInfo::BigEndian;

struct Bom {
    QByteArrayView octets;
    const char* charset; // the encoding of what follows it
};

// The byte-order marks a file in this encoding may start with.
QList<Bom> bomsPossibles(Famille famille)
{
    const Bom utf16le{QByteArrayView("\xFF\xFE", 2), "UTF-16LE"};
    const Bom utf16be{QByteArrayView("\xFE\xFF", 2), "UTF-16BE"};
    const Bom utf32le{QByteArrayView("\xFF\xFE\x00\x00", 4), "UTF-32LE"};
    const Bom utf32be{QByteArrayView("\x00\x00\xFE\xFF", 4), "UTF-32BE"};
    switch (famille) {
    case Famille::Utf8:
        return {{QByteArrayView("\xEF\xBB\xBF", 3), "UTF-8"}};
    case Famille::Utf16:
        return {utf16le, utf16be};
    case Famille::Utf16LE:
        return {utf16le};
    case Famille::Utf16BE:
        return {utf16be};
    case Famille::Utf32:
        return {utf32le, utf32be};
    case Famille::Utf32LE:
        return {utf32le};
    case Famille::Utf32BE:
        return {utf32be};
    default:
        return {};
    }
}

// Without a mark, "UTF16" and "UTF32" are read in the host's byte order, as
// Qt's decoders do.
Encodage ordreParDefaut(const Encodage& encodage)
{
    if (encodage.famille() == Famille::Utf16)
        return Encodage::duCharset(HoteGrosBout ? "UTF-16BE" : "UTF-16LE");
    if (encodage.famille() == Famille::Utf32)
        return Encodage::duCharset(HoteGrosBout ? "UTF-32BE" : "UTF-32LE");
    return encodage;
}

bool estGrosBout(const Encodage& e)
{
    return e.famille() == Famille::Utf16BE || e.famille() == Famille::Utf32BE;
}

// The code of CR and LF in a one-byte-unit encoding (EBCDIC has its own LF);
// the ASCII values when the encoding has no single byte for them.
int octetPour(const Encodage& e, char16_t caractere)
{
    const QByteArray octets = e.encoder(QStringView(&caractere, 1));
    const bool simple = octets.size() == 1 && e.decoder(octets) == QChar(caractere);
    return simple ? quint8(octets.at(0)) : int(caractere);
}

} // namespace

TexteEnLignes::TexteEnLignes(QByteArrayView contenu, const Encodage& encodage, qsizetype taillePart)
    : m_encodage(ordreParDefaut(encodage)), m_texte(contenu)
{
    for (const Bom& bom : bomsPossibles(encodage.famille())) {
        if (contenu.startsWith(bom.octets)) {
            m_encodage = Encodage::duCharset(bom.charset);
            m_texte = contenu.sliced(bom.octets.size());
            break;
        }
    }
    m_largeur = m_encodage.largeurUnite();
    m_grosBout = estGrosBout(m_encodage);
    m_cr = m_largeur == 1 ? octetPour(m_encodage, u'\r') : '\r';
    m_lf = m_largeur == 1 ? octetPour(m_encodage, u'\n') : '\n';
    // Parts start on a code unit.
    m_taillePart = std::max<qsizetype>(m_largeur, taillePart / m_largeur * m_largeur);
}

qsizetype TexteEnLignes::nombreParts() const
{
    return std::max<qsizetype>(1, (m_texte.size() + m_taillePart - 1) / m_taillePart);
}

QList<QByteArrayView> TexteEnLignes::lignes(qsizetype part) const
{
    return liste(textePart(part));
}

QByteArrayView TexteEnLignes::textePart(qsizetype part) const
{
    // A part holds the lines that start after a line end inside it; one with
    // no line end holds none, and the part before reads on through it. So a
    // file without line ends is scanned once, not once per part.
    qsizetype debut = 0;
    if (part > 0) {
        debut =
            debutApres(part * m_taillePart, std::min(m_texte.size(), (part + 1) * m_taillePart));
        if (debut < 0) return {};
    }
    const qsizetype suivante = (part + 1) * m_taillePart;
    const qsizetype fin =
        suivante >= m_texte.size() ? m_texte.size() : debutApres(suivante, m_texte.size());
    return m_texte.sliced(debut, (fin < 0 ? m_texte.size() : fin) - debut);
}

QList<QByteArrayView> TexteEnLignes::lignes() const
{
    return liste(m_texte);
}

QList<QByteArrayView> TexteEnLignes::liste(QByteArrayView texte) const
{
    if (m_largeur != 1) return couper(texte);
    QList<QByteArrayView> resultat;
    couperOctets(texte, [&resultat](QByteArrayView ligne) { resultat.append(ligne); });
    return resultat;
}

qsizetype TexteEnLignes::debutApres(qsizetype position, qsizetype limite) const
{
    if (m_largeur == 1) {
        const char* const fin = m_texte.data() + limite;
        const char* p = m_texte.data() + position;
        // In growing windows: a file with one kind of line end only must not
        // be read to the limit, for the other kind, at each part.
        for (qsizetype fenetre = 4096; p < fin; fenetre *= 2) {
            const char* const borne = fin - p > fenetre ? p + fenetre : fin;
            const char* const lf = chercher(p, borne, char(m_lf));
            const char* const premiere = chercher(p, lf, char(m_cr));
            if (premiere < borne)
                return (premiere - m_texte.data()) + finDeLigne(premiere - m_texte.data());
            p = borne;
        }
        return -1;
    }
    for (qsizetype i = position; i + m_largeur <= limite; i += m_largeur)
        if (const int n = finDeLigne(i)) return i + n;
    return -1;
}

QList<QByteArrayView> TexteEnLignes::couper(QByteArrayView texte) const
{
    QList<QByteArrayView> resultat;
    const qsizetype decalage = texte.data() - m_texte.data();
    qsizetype debut = 0;
    qsizetype i = 0;
    while (i + m_largeur <= texte.size()) {
        // A line end is only looked for inside `texte`: a CR at its end is one.
        const int fin = std::min<qsizetype>(finDeLigne(decalage + i), texte.size() - i);
        if (fin == 0) {
            i += m_largeur;
            continue;
        }
        resultat.append(texte.sliced(debut, i - debut));
        i += fin;
        debut = i;
    }
    if (debut < texte.size()) resultat.append(texte.sliced(debut));
    return resultat;
}

int TexteEnLignes::finDeLigne(qsizetype i) const
{
    const int unite = valeur(i);
    if (unite == m_lf) return m_largeur;
    if (unite != m_cr) return 0;
    const bool suiviDeLf = i + 2 * m_largeur <= m_texte.size() && valeur(i + m_largeur) == m_lf;
    return suiviDeLf ? 2 * m_largeur : m_largeur;
}

int TexteEnLignes::valeur(qsizetype i) const
{
    if (m_largeur == 1) return quint8(m_texte.at(i));
    const qsizetype octetBas = m_grosBout ? i + m_largeur - 1 : i;
    for (int k = 0; k < m_largeur; ++k)
        if (i + k != octetBas && m_texte.at(i + k) != 0) return -1;
    return quint8(m_texte.at(octetBas));
}
