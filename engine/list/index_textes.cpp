#include "engine/list/index_textes.h"

#include "engine/list/mots_utf16.h"

#include <bit>

namespace
{

char32_t plie(char32_t c)
{
    if (c < 128) return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    // Latin-1 folds by rule: its capitals but the multiplication sign lie 32
    // below their small letters, and the micro sign folds to the Greek mu
    // (the hash of French texts in 0.93 of the instructions, callgrind).
    if (c < 256) {
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
        return c == 0xB5 ? 0x3BC : c;
    }
    return QChar::toCaseFolded(c);
}

// The folded code point at `i`, moving `i` past it.
char32_t suivant(QStringView t, qsizetype& i)
{
    char32_t c = t.at(i++).unicode();
    if (QChar::isHighSurrogate(c) && i < t.size() && t.at(i).isLowSurrogate())
        c = QChar::surrogateToUcs4(char16_t(c), t.at(i++).unicode());
    return plie(c);
}

bool estAscii(std::uint64_t mot)
{
    return (mot & (0xFF80 * UnitesMot)) == 0;
}

// Four ASCII characters folded at once: in each unit, bit 7 of c + 0x3F says
// c >= 'A', and of c + 0x25 that c > 'Z'.
std::uint64_t minuscules(std::uint64_t mot)
{
    const std::uint64_t capitales =
        (mot + 0x3F * UnitesMot) & ~(mot + 0x25 * UnitesMot) & (0x80 * UnitesMot);
    return mot | capitales >> 2;
}

} // namespace

int comparerSansCasse(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // ASCII runs go without the general folding, four characters at a time:
    // about 40% less CPU on the sort on the text column (make bench, paired).
    const qsizetype n = std::min(a.size(), b.size());
    for (; i + 4 <= n; i += 4) {
        const std::uint64_t x = motUtf16(a.utf16() + i);
        const std::uint64_t y = motUtf16(b.utf16() + i);
        if (!estAscii(x | y)) break;
        const std::uint64_t fx = minuscules(x);
        const std::uint64_t fy = minuscules(y);
        if (fx == fy) continue;
        // The first unit that differs is the lowest one.
        const int decalage = std::countr_zero(fx ^ fy) / 16 * 16;
        return ((fx >> decalage) & 0xFFFF) < ((fy >> decalage) & 0xFFFF) ? -1 : 1;
    }
    while (i < n) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= 128 || y >= 128) break;
        x += (x >= u'A' && x <= u'Z') ? 32 : 0;
        y += (y >= u'A' && y <= u'Z') ? 32 : 0;
        if (x != y) return x < y ? -1 : 1;
        ++i;
    }
    j = i;
    while (i < a.size() && j < b.size()) {
        const char32_t x = suivant(a, i);
        const char32_t y = suivant(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    return j < b.size() ? -1 : 0;
}

namespace
{

// `c` in UTF-8 (lone surrogates too, in their place): the code points' order.
int Utf8(char32_t c, unsigned char* o)
{
    if (c < 0x80) {
        o[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        o[0] = static_cast<unsigned char>(0xC0 | c >> 6);
        o[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        o[0] = static_cast<unsigned char>(0xE0 | c >> 12);
        o[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        o[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    o[0] = static_cast<unsigned char>(0xF0 | c >> 18);
    o[1] = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
    o[2] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
    o[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

} // namespace

PrefixeTexte prefixeSansCasse(QStringView texte, quint32& curseur)
{
    unsigned char octets[16] = {};
    std::size_t n = 0;
    qsizetype i = curseur >> 2;
    int deja = int(curseur & 3);
    curseur = quint32(texte.size()) << 2;
    while (i < texte.size()) {
        qsizetype suite = i;
        unsigned char cp[4];
        const int longueur = Utf8(suivant(texte, suite), cp);
        while (deja < longueur && n < sizeof octets)
            octets[n++] = cp[deja++];
        if (deja < longueur || (n == sizeof octets && suite < texte.size())) {
            // Full: the rest of this code point, or the next one, comes next.
            curseur = deja < longueur ? quint32(i) << 2 | quint32(deja) : quint32(suite) << 2;
            break;
        }
        deja = 0;
        i = suite;
    }
    PrefixeTexte p;
    for (std::size_t k = 0; k < 8; ++k) {
        p.haut = p.haut << 8 | octets[k];
        p.bas = p.bas << 8 | octets[k + 8];
    }
    return p;
}

std::uint64_t IndexTextes::hacher(QStringView texte)
{
    // FNV-1a over words of four UTF-16 units of the folded text, then a final
    // mix for the low bits. Four ASCII characters are folded and mixed at
    // once; other characters are folded one by one into the same words, so
    // the words depend on the folded text only (a Kelvin sign and a "k" give
    // the same word).
    // The four-ASCII step: about 10% less CPU on the worker of the
    // million-line run (make bench, paired).
    constexpr std::uint64_t Premier = 1099511628211ull;
    std::uint64_t h = 14695981039346656037ull;
    std::uint64_t mot = 0;
    int dansMot = 0;
    const auto pousser = [&](char16_t u) {
        mot |= std::uint64_t(u) << (16 * dansMot);
        if (++dansMot == 4) {
            h = (h ^ mot) * Premier;
            mot = 0;
            dansMot = 0;
        }
    };
    const char16_t* const p = texte.utf16();
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n;) {
        if (dansMot == 0 && i + 4 <= n) {
            const std::uint64_t w = motUtf16(p + i);
            if (estAscii(w)) {
                h = (h ^ minuscules(w)) * Premier;
                i += 4;
                continue;
            }
        }
        const char32_t c = suivant(texte, i);
        if (QChar::requiresSurrogates(c)) {
            pousser(QChar::highSurrogate(c));
            pousser(QChar::lowSurrogate(c));
        } else {
            pousser(char16_t(c));
        }
    }
    if (dansMot) h = (h ^ mot ^ (std::uint64_t(dansMot) << 62)) * Premier;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

void IndexTextes::reserver(qsizetype nombre)
{
    // Room for `nombre` texts at most half full: no growth, no rehash.
    std::size_t cases = 64;
    while (cases < std::size_t(nombre) * 2)
        cases *= 2;
    if (m_cases.size() < cases) redimensionner(cases);
}

std::size_t IndexTextes::chercher(QStringView texte, std::uint64_t h) const
{
    const std::size_t masque = m_cases.size() - 1;
    const std::uint64_t marque = marqueDe(h);
    for (std::size_t i = h & masque;; i = (i + 1) & masque) {
        const std::uint64_t c = m_cases[i];
        if (c == Vide) return i;
        if ((c & ~MasquePosition) == marque &&
            comparerSansCasse(m_textes.at(positionDe(c)), texte) == 0)
            return i;
    }
}

qsizetype IndexTextes::position(const QString& texte) const
{
    if (m_cases.empty()) return -1;
    const std::uint64_t c = m_cases[chercher(texte, hacher(texte))];
    return c == Vide ? -1 : positionDe(c);
}

void IndexTextes::redimensionner(std::size_t cases)
{
    // The slots keep only part of each hash: the texts' hashes are made again.
    std::vector<std::uint64_t> anciennes(cases, Vide);
    anciennes.swap(m_cases);
    for (const std::uint64_t c : anciennes)
        if (c != Vide) m_cases[caseLibre(hacher(m_textes.at(positionDe(c))))] = c;
}

std::size_t IndexTextes::caseLibre(std::uint64_t h) const
{
    const std::size_t masque = m_cases.size() - 1;
    std::size_t i = h & masque;
    while (m_cases[i] != Vide)
        i = (i + 1) & masque;
    return i;
}

void IndexTextes::placer(std::uint64_t h, qsizetype position)
{
    grandirPourUnDePlus();
    m_cases[caseLibre(h)] = Contenu(h, position);
    ++m_nombre;
}

void IndexTextes::grandirPourUnDePlus()
{
    if (std::size_t(m_nombre + 1) * 2 > m_cases.size())
        redimensionner(std::max<std::size_t>(64, m_cases.size() * 2));
}

void IndexTextes::ajouter(qsizetype position)
{
    placer(hacher(m_textes.at(position)), position);
}

bool IndexTextes::ajouterSiAbsent(const QString& texte, qsizetype position)
{
    return ajouterSiAbsent(texte, hacher(texte), position);
}

qsizetype IndexTextes::ajouterOuTrouver(const QString& texte, std::uint64_t h, qsizetype position)
{
    grandirPourUnDePlus();
    const std::size_t i = chercher(texte, h);
    if (m_cases[i] != Vide) return positionDe(m_cases[i]);
    // The look-up ended on the free slot where the text goes.
    m_cases[i] = Contenu(h, position);
    ++m_nombre;
    return -1;
}
