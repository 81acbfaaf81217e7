/*
 * Folds texts so that a search ignores case, accents and ligatures, and marks which texts of a
 * list hold a folded pattern. PlierTexte lowercases ASCII itself and passes every other code point
 * to PlierPoint, which expands ligatures and sharp s, drops marks after canonical decomposition
 * and case-folds the rest. TextesContenant folds the texts block by block through
 * Fncts::traiterEnBlocs and returns nothing once the cancel callback answers true.
 */
#include "engine/list/filtre_textes.h"

#include "common/blocs_paralleles.h"

#include <atomic>

namespace
{

// The letters a ligature or a sharp s stands for; a letter of its own else.
QStringView Lettres(char32_t c)
{
    switch (c) {
    case U'œ':
    case U'Œ':
        return u"oe";
    case U'æ':
    case U'Æ':
        return u"ae";
    case U'ß':
    case U'ẞ':
        return u"ss";
    default:
        return {};
    }
}

void PlierPoint(char32_t c, QString& sortie)
{
    if (const QStringView l = Lettres(c); !l.isEmpty()) {
        sortie.append(l);
        return;
    }
    // The letter an accented one is made of: its canonical decomposition,
    // its marks dropped.
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString d = QChar::decomposition(c);
        for (const char32_t p : QStringView(d).toUcs4())
            if (!QChar::isMark(p)) PlierPoint(p, sortie);
        return;
    }
    // A combining mark standing alone, as in text already decomposed, is dropped too.
    if (QChar::isMark(c)) return;
    const char32_t f = QChar::toCaseFolded(c);
    // A folded code point above U+FFFF is written back as a surrogate pair.
    if (QChar::requiresSurrogates(f)) {
        sortie.append(QChar(QChar::highSurrogate(f)));
        sortie.append(QChar(QChar::lowSurrogate(f)));
    } else {
        sortie.append(QChar(char16_t(f)));
    }
}

} // namespace

void PlierTexte(QStringView texte, QString& sortie)
{
    sortie.resize(0);
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = texte.utf16()[i];
        if (u < 0x80) { // most of a list: no table looked up
            sortie.append(QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u));
            continue;
        }
        char32_t c = u;
        // An unpaired surrogate goes on as its own code unit.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(texte.utf16()[i + 1]))
            c = QChar::surrogateToUcs4(u, texte.utf16()[++i]);
        PlierPoint(c, sortie);
    }
}

QString PlierTexte(QStringView texte)
{
    QString s;
    PlierTexte(texte, s);
    return s;
}

std::optional<std::vector<quint8>> TextesContenant(const QStringList& textes, QStringView motif,
                                                   const std::function<bool()>& annule)
{
    const QString plie = PlierTexte(motif);
    std::vector<quint8> retenus(std::size_t(textes.size()), 1);
    // A pattern that folds to nothing, such as one of marks only, keeps every text.
    if (plie.isEmpty()) return retenus;
    // Blocks of texts folded on several threads, each into its part of the result.
    constexpr qsizetype TailleBloc = 8192;
    // For example, 20000 texts give 3 blocks: 0 to 8191, 8192 to 16383 and 16384 to 19999.
    const qsizetype blocs = (textes.size() + TailleBloc - 1) / TailleBloc;
    std::atomic<bool> abandon{false};
    const auto produire = [&](qsizetype bloc) {
        if (abandon.load(std::memory_order_relaxed)) return false;
        QString tampon;
        const qsizetype fin = std::min(textes.size(), (bloc + 1) * TailleBloc);
        for (qsizetype i = bloc * TailleBloc; i < fin; ++i) {
            PlierTexte(textes.at(i), tampon);
            // Each block writes only its own indices, so the shared vector needs no lock.
            retenus[std::size_t(i)] = tampon.contains(plie);
        }
        return true;
    };
    const auto consommer = [&](qsizetype, bool) {
        // Setting abandon makes blocks not yet started return at once.
        if (annule && annule()) {
            abandon = true;
            return false;
        }
        return true;
    };
    if (!Fncts::traiterEnBlocs(blocs, produire, consommer)) return std::nullopt;
    return retenus;
}
