#pragma once
// An index of the texts already listed, letter case ignored: one hash look-up
// per new text, no folded copy of any text.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Compares two texts with letter case ignored (code points folded as by
// QChar::toCaseFolded): negative, 0 or positive.
int comparerSansCasse(QStringView a, QStringView b);

// 16 bytes of a text's folded code points in UTF-8 (which keeps their
// order), so that two different prefixes compare as ComparerSansCasse
// compares the texts; equal ones say nothing.
struct PrefixeTexte {
    std::uint64_t haut = 0;
    std::uint64_t bas = 0;
    auto operator<=>(const PrefixeTexte&) const = default;
};
// The next 16 bytes from `curseur` (0 at the start of the text), moving it
// past them: its unit, times four, plus the bytes of that unit's code point
// already given. Zeros past the end.
PrefixeTexte prefixeSansCasse(QStringView texte, quint32& curseur);

class IndexTextes
{
public:
    // `textes` is the list whose entries the index refers to by position.
    explicit IndexTextes(const QStringList& textes) : m_textes(textes) {}

    // True when an entry equal to `texte` (case ignored) is indexed.
    bool contient(const QString& texte) const { return position(texte) >= 0; }
    // The position of the entry equal to `texte`, -1 when none is indexed.
    qsizetype position(const QString& texte) const;
    // Indexes entry `position` of the list.
    void ajouter(qsizetype position);
    // Indexes `texte` as the coming entry `position` unless an equal text is
    // indexed; the caller appends it to the list when this returns true.
    bool ajouterSiAbsent(const QString& texte, qsizetype position);
    // The same with the text's hash already computed.
    bool ajouterSiAbsent(const QString& texte, std::uint64_t h, qsizetype position)
    {
        return ajouterOuTrouver(texte, h, position) < 0;
    }
    // The same, giving the position of the equal text indexed, or -1 when
    // `texte` was indexed.
    qsizetype ajouterOuTrouver(const QString& texte, std::uint64_t h, qsizetype position);
    // Starts loading the slot of a hash that a coming look-up will read: with
    // many texts the index outgrows the caches, and batches of look-ups then
    // wait for memory together instead of one after the other.
    void prevoir(std::uint64_t h) const
    {
        if (!m_cases.empty()) __builtin_prefetch(&m_cases[h & (m_cases.size() - 1)]);
    }

    // Makes room for `nombre` texts in all, so the index never grows on the way.
    void reserver(qsizetype nombre);
    // The hash of a text's case-folded form.
    static std::uint64_t hacher(QStringView texte);

private:
    // A slot holds the position plus one in its low 40 bits (0: empty) and
    // the high 24 bits of the text's hash above them: 8 bytes a text, and a
    // text is compared only when those bits match.
    static constexpr std::uint64_t Vide = 0;
    static constexpr std::uint64_t MasquePosition = (std::uint64_t(1) << 40) - 1;
    static std::uint64_t marqueDe(std::uint64_t h) { return h & ~MasquePosition; }
    static std::uint64_t Contenu(std::uint64_t h, qsizetype position)
    {
        return marqueDe(h) | (std::uint64_t(position) + 1);
    }
    static qsizetype positionDe(std::uint64_t c) { return qsizetype(c & MasquePosition) - 1; }

    // The slot of the text equal to `texte`, or the free slot where it goes.
    std::size_t chercher(QStringView texte, std::uint64_t h) const;
    std::size_t caseLibre(std::uint64_t h) const;
    void placer(std::uint64_t h, qsizetype position);
    void grandirPourUnDePlus();
    void redimensionner(std::size_t cases); // a power of two

    const QStringList& m_textes;
    std::vector<std::uint64_t> m_cases;
    qsizetype m_nombre = 0;
};
