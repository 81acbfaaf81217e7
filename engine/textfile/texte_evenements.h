#pragma once
// The lines of the event text file, held once: the file's text in one buffer
// and each line a view into it, shared by every copy and every reader, so
// that no view outlives its text. A line becomes a QString only when asked.
#include "common/encodings/encodage.h"
#include "engine/textfile/lignes_fichier.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A line is usable unless it is empty or its first ten characters are "#"
// (a separator, which may carry a comment after them).
bool estLigneUtilisable(QStringView ligne);

class TexteEvenements
{
public:
    TexteEvenements() = default; // no line
    // Lines already decoded, every one kept as given (tests, benchmarks).
    TexteEvenements(const QStringList& lignes); // NOLINT: a list converts implicitly
    // The bytes of a file in `encodage`, in parts of whole lines. UTF-8 stays
    // as bytes, each part cut into lines by its reader, empty and separator
    // lines left out, and each line decoded when read: no view of every line
    // is held at once (16,000,000 short lines: 0.4 of the peak memory, as
    // fast). So do the encodings of one character a byte that keep ASCII
    // (Latin-1, Windows-1252, MacRoman…), decoded through a table of their
    // 256 bytes: the memory of a large file stays near its size, not three
    // times it. Other encodings are decoded here on several threads, and
    // their usable lines kept. Throws std::bad_alloc when memory runs out.
    static TexteEvenements duFichier(QByteArray contenu, const Encodage& encodage);

    // About how many lines there are, to make room for what they give: the
    // usable lines of a decoded text, the line ends of one still in bytes
    // as a sample of it gives them.
    qsizetype lignesPrevues() const;
    qsizetype nombreParts() const;
    // The usable lines, decoded, in file order.
    QStringList lignes() const;

    class Lecteur;

    // The character of each byte in an encoding of one character a byte
    // that keeps ASCII; PasDeCaractere for a byte it leaves undefined.
    using TableOctets = std::array<char16_t, 256>;
    static constexpr char16_t PasDeCaractere = 0xFFFF;

private:
    // A line: `taille` units from `debut` of its buffer (the file's bytes,
    // or its part's decoded text).
    struct Vue {
        qsizetype debut = 0;
        qsizetype taille = 0;
    };
    struct Part {
        QString decode; // unused when the views are into the bytes
        std::vector<Vue> vues;
    };
    struct Donnees {
        bool brut = false;                    // the views are into `octets`
        QByteArray octets;                    // kept for the lines in bytes only
        std::optional<TableOctets> table;     // for bytes that are not UTF-8
        std::optional<TexteEnLignes> decoupe; // its parts, for UTF-8
        Encodage encodage;
        std::vector<Part> parts; // decoded
        qsizetype prevues = 0;
    };
    std::shared_ptr<const Donnees> m_d;
};

// Reads the lines of one part, on one thread.
class TexteEvenements::Lecteur
{
public:
    Lecteur(const TexteEvenements& texte, qsizetype part);
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;

    qsizetype size() const { return qsizetype(m_vues->size()); }
    // Whether the lines are still bytes (UTF-8, or one byte a character
    // keeping ASCII), to decode with ligne().
    bool brut() const { return m_d->brut; }
    QByteArrayView octets(qsizetype i) const
    {
        const Vue& v = (*m_vues)[std::size_t(i)];
        return QByteArrayView(m_d->octets.constData() + v.debut, v.taille);
    }
    QStringView texte(qsizetype i) const
    {
        const Vue& v = (*m_vues)[std::size_t(i)];
        return QStringView(m_part->decode).sliced(v.debut, v.taille);
    }
    // Line `i` as text; a line with bytes that are invalid in the encoding
    // keeps its other bytes, but a line of bytes that are not UTF-8 is read
    // as Windows-1252 (and counted in lignesNonUtf8).
    QString ligne(qsizetype i);
    // The same, or only its beginning when that holds more than `n` units
    // that are not controls (a tab counts): all a line's event needs, and a
    // line of gigabytes is not decoded whole. A long line is then read as
    // Windows-1252 when that beginning is not UTF-8.
    QString debutLigne(qsizetype i, qsizetype n);
    // How many lines ligne() and debutLigne() read as Windows-1252 so far.
    qsizetype lignesNonUtf8() const { return m_nonUtf8; }
    // Line `i` of bytes (brut()) decoded at `p`, which has room for one unit
    // more than the line has bytes, when it decodes as it stands: valid and,
    // in UTF-8, not begun by a byte-order mark, so that it is ligne(i)
    // exactly. The end of what was written; nullptr for any other line.
    char16_t* decoderTelle(qsizetype i, char16_t* p);

private:
    // Bytes of a line decoded as ligne() does, counting the UTF-8 line read
    // as Windows-1252 in `nonUtf8`.
    QString decoder(QByteArrayView octets, qsizetype& nonUtf8) const;

    std::shared_ptr<const Donnees> m_d;
    const Part* m_part = nullptr;   // decoded
    std::vector<Vue> m_vuesOctets;  // the part's lines, cut here, for bytes
    const std::vector<Vue>* m_vues; // the one or the other's
    QStringDecoder m_decodeur;
    qsizetype m_nonUtf8 = 0;
};
