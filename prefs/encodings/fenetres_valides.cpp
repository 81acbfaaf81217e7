#include "prefs/encodings/fenetres_valides.h"

#include "prefs/encodings/modele_encodage.h"

#include <QStringConverter>

#include <cstring>

void FenetresGardees::garder(QByteArrayView fenetre, bool etat)
{
    if (fenetre.isEmpty()) return;
    if (etat) aEtat.append({octets.size(), fenetre.size()});
    octets.append(fenetre);
}

QString FenetresGardees::texte(const Encodage& encodage) const
{
    if (aEtat.isEmpty()) return encodage.decoder(octets);
    QString resultat;
    qsizetype pos = 0;
    for (const auto& [debut, taille] : aEtat) {
        if (debut > pos)
            resultat += encodage.decoder(QByteArrayView(octets).sliced(pos, debut - pos));
        resultat += encodage.decoder(QByteArrayView(octets).sliced(debut, taille));
        pos = debut + taille;
    }
    if (pos < octets.size()) resultat += encodage.decoder(QByteArrayView(octets).sliced(pos));
    return resultat;
}

namespace
{

bool EstSuite(uchar o)
{
    return (o & 0xC0) == 0x80;
}

// The length of the character that `o` starts, 0 for a byte that starts none.
int LongueurUtf8(uchar o)
{
    if (o < 0x80) return 1;
    if (o < 0xC2) return 0;
    if (o < 0xE0) return 2;
    if (o < 0xF0) return 3;
    if (o < 0xF5) return 4;
    return 0;
}

// Overlong forms, surrogates and code points past U+10FFFF are only known
// once the character is whole.
bool ValeurUtf8Valide(const uchar* o, int longueur)
{
    char32_t c = o[0] & (0x7F >> longueur);
    for (int k = 1; k < longueur; ++k)
        c = (c << 6) | (o[k] & 0x3F);
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= minimum[longueur] && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
}

// Skips ASCII eight bytes at a time.
qsizetype FinAscii(const uchar* o, qsizetype i, qsizetype n)
{
    for (; i + 8 <= n; i += 8) {
        quint64 mot;
        std::memcpy(&mot, o + i, 8);
        if (mot & 0x8080808080808080ull) break;
    }
    while (i < n && o[i] < 0x80)
        ++i;
    return i;
}

} // namespace

void FenetresUtf8(QByteArrayView texte, FenetresGardees& sortie)
{
    const auto* o = reinterpret_cast<const uchar*>(texte.data());
    const qsizetype n = texte.size();
    qsizetype debut = 0; // window start
    qsizetype i = 0;     // next byte, always on a character boundary
    // Byte `e` is invalid while the window is complete up to `i`.
    const auto invalide = [&](qsizetype e) {
        sortie.garder(texte.sliced(debut, i - debut));
        debut = i = (i < e ? e : e + 1);
    };
    while (i < n) {
        i = FinAscii(o, i, n);
        if (i == n) break;
        const int longueur = LongueurUtf8(o[i]);
        if (longueur == 0) {
            invalide(i);
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && j < i + longueur && EstSuite(o[j]))
            ++j;
        if (j == n && j < i + longueur) break; // cut off by the end of the text
        if (j < i + longueur)
            invalide(j);
        else if (!ValeurUtf8Valide(o + i, longueur))
            invalide(j - 1);
        else
            i = j;
    }
    // The last window, valid up to `i`; an unfinished character after it is not.
    sortie.garder(texte.sliced(debut, i - debut));
}

FenetresGardees ParcourirFenetres(QByteArrayView texte, const Encodage& encodage)
{
    FenetresGardees sortie;
    sortie.octets.reserve(texte.size());
    if (QStringConverter::encodingForName(encodage.nomCharset().constData()) ==
        QStringConverter::Utf8)
        FenetresUtf8(texte, sortie);
    else
        ModeleEncodage::Pour(encodage).parcourir(texte, encodage, sortie);
    return sortie;
}
