#pragma once
// An index of the texts already listed, letter case ignored: one hash look-up
// per new text, no folded copy of any text.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Compares two texts with letter case ignored (code points folded as by
// QChar::toCaseFolded): negative, 0 or positive.
int ComparerSansCasse(QStringView a, QStringView b);

// The first three folded code points of a text packed in order, so that two
// different prefixes compare as ComparerSansCasse compares the texts.
std::uint64_t PrefixeSansCasse(QStringView texte);

class IndexTextes
{
public:
    // `textes` is the list whose entries the index refers to by position.
    explicit IndexTextes(const QStringList& textes) : m_textes(textes) {}

    // True when an entry equal to `texte` (case ignored) is indexed.
    bool contient(const QString& texte) const;
    // Indexes entry `position` of the list.
    void ajouter(qsizetype position);
    // Indexes `texte` as the coming entry `position` unless an equal text is
    // indexed; the caller appends it to the list when this returns true.
    bool ajouterSiAbsent(const QString& texte, qsizetype position);
    // The same with the text's hash already computed.
    bool ajouterSiAbsent(const QString& texte, std::uint64_t h, qsizetype position);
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
    static std::uint64_t Hache(QStringView texte);

private:
    struct Case {
        std::uint64_t hache = 0;
        qsizetype position = -1; // -1: empty
    };
    qsizetype chercher(QStringView texte, std::uint64_t h) const;
    void redimensionner(std::size_t cases); // a power of two
    void placer(std::uint64_t h, qsizetype position);

    const QStringList& m_textes;
    std::vector<Case> m_cases;
    qsizetype m_nombre = 0;
};
