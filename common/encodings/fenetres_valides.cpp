#include "common/encodings/fenetres_valides.h"

#include "common/encodings/modele_encodage.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <cstring>

FenetresGardees::FenetresGardees(qsizetype taille, ModeleEncodage* modele)
    : m_octets(taille, Qt::Uninitialized), m_modele(modele)
{
}

FenetresGardees::FenetresGardees(QByteArray utf8)
    : m_octets(std::move(utf8)), m_taille(m_octets.size()), m_modele(nullptr)
{
}

void FenetresGardees::garder(QByteArrayView fenetre, bool etat)
{
    if (fenetre.isEmpty()) return;
    if (etat) m_aEtat.append({m_taille, fenetre.size()});
    std::memcpy(m_octets.data() + m_taille, fenetre.data(), size_t(fenetre.size()));
    m_taille += fenetre.size();
}

QByteArray FenetresGardees::prendreOctets()
{
    m_octets.truncate(m_taille);
    return std::move(m_octets);
}

QString FenetresGardees::decoder(QByteArrayView octets) const
{
    if (m_modele) return m_modele->decoder(octets);
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
        .decode(octets);
}

QString FenetresGardees::texte() const
{
    if (m_aEtat.isEmpty()) return decoder(octets());
    QString resultat;
    qsizetype pos = 0;
    for (const auto& [debut, taille] : m_aEtat) {
        if (debut > pos) resultat += decoder(octets().sliced(pos, debut - pos));
        resultat += decoder(octets().sliced(debut, taille));
        pos = debut + taille;
    }
    if (pos < m_taille) resultat += decoder(octets().sliced(pos));
    return resultat;
}

namespace
{

// A table automaton over UTF-8 (the well-formed sequences of the Unicode
// standard), without a branch on the bytes: every byte is written out, and
// the output falls back to the last complete character when a byte is bad.
// That keeps exactly the valid characters, as Qt's decoder fed byte by byte
// does: it may see a bad value later, at the last byte, but every byte in
// between is a continuation byte, which can start no character either.
enum : quint8 {
    Etat = 0x07,      // the bytes still awaited, as a state
    Valide = 0x08,    // the output now ends on a character boundary
    Rejete = 0x10,    // this byte goes
    Reprendre = 0x20, // the bytes in progress go; this byte starts afresh
};

struct AutomateUtf8 {
    quint8 t[8][256];

    constexpr AutomateUtf8() : t{}
    {
        // State 0 is between characters; 1 to 3 await that many continuation
        // bytes; 4 to 7 await a second byte of restricted range (after E0, ED,
        // F0, F4), then 1, 1, 2, 2 more.
        for (int o = 0; o < 256; ++o) {
            quint8 e = Rejete;
            if (o < 0x80)
                e = Valide;
            else if (o >= 0xC2 && o <= 0xDF)
                e = 1;
            else if (o == 0xE0)
                e = 4;
            else if (o == 0xED)
                e = 5;
            else if (o >= 0xE1 && o <= 0xEF)
                e = 2;
            else if (o == 0xF0)
                e = 6;
            else if (o >= 0xF1 && o <= 0xF3)
                e = 3;
            else if (o == 0xF4)
                e = 7;
            t[0][o] = e;
            for (int etat = 1; etat < 8; ++etat)
                t[etat][o] = quint8(e | Reprendre);
        }
        struct Suite {
            int etat, de, a, suivant;
        };
        constexpr Suite suites[] = {{1, 0x80, 0xBF, 0}, {2, 0x80, 0xBF, 1}, {3, 0x80, 0xBF, 2},
                                    {4, 0xA0, 0xBF, 1}, {5, 0x80, 0x9F, 1}, {6, 0x90, 0xBF, 2},
                                    {7, 0x80, 0x8F, 2}};
        for (const Suite& s : suites)
            for (int o = s.de; o <= s.a; ++o)
                t[s.etat][o] = quint8(s.suivant == 0 ? Valide : s.suivant);
    }
};

constexpr AutomateUtf8 Utf8;

bool huitAscii(const uchar* o)
{
    quint64 mot;
    std::memcpy(&mot, o, 8);
    return (mot & 0x8080808080808080ull) == 0;
}

} // namespace

QByteArray filtrerUtf8(QByteArrayView texte)
{
    const auto* o = reinterpret_cast<const uchar*>(texte.data());
    const qsizetype n = texte.size();
    QByteArray garde(n, Qt::Uninitialized);
    auto* sortie = reinterpret_cast<uchar*>(garde.data());
    qsizetype w = 0;       // output end
    qsizetype complet = 0; // output end at the last character boundary
    quint8 etat = 0;
    for (qsizetype i = 0; i < n;) {
        if (etat == 0 && i + 8 <= n && huitAscii(o + i)) {
            std::memcpy(sortie + w, o + i, 8);
            i += 8;
            complet = w += 8;
            continue;
        }
        const quint8 e = Utf8.t[etat][o[i]];
        w = (e & Reprendre) ? complet : w;
        sortie[w++] = o[i++];
        complet = (e & Valide) ? w : complet;
        w = (e & Rejete) ? complet : w;
        etat = e & Etat;
    }
    garde.truncate(complet);
    return garde;
}

FenetresGardees parcourirFenetres(QByteArrayView texte, const Encodage& encodage)
{
    if (QStringConverter::encodingForName(encodage.nomCharset().constData()) ==
        QStringConverter::Utf8)
        return FenetresGardees(filtrerUtf8(texte));
    ModeleEncodage& modele = ModeleEncodage::pour(encodage);
    FenetresGardees sortie(texte.size(), &modele);
    modele.parcourir(texte, encodage, sortie);
    return sortie;
}
