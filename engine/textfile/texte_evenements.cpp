#include "engine/textfile/texte_evenements.h"

#include "common/blocs_paralleles.h"
#include "common/encodings/nettoyage.h"
#include "engine/textfile/lignes_fichier.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{

constexpr QStringView Separateur = u"##########";
constexpr QByteArrayView SeparateurOctets = "##########";

bool debutMarque(QByteArrayView octets)
{
    return octets.size() >= 3 && octets[0] == '\xEF' && octets[1] == '\xBB' && octets[2] == '\xBF';
}

// Whether every byte is below 0x80, eight at a time.
bool estAscii(QByteArrayView octets)
{
    qsizetype i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, octets.data() + i, sizeof x);
        if (x & 0x8080808080808080ull) return false;
    }
    for (; i < octets.size(); ++i)
        if (quint8(octets[i]) >= 0x80) return false;
    return true;
}

// About how many line ends `octets` holds, from four slices spread over it:
// the room a run makes for its results needs no more (counting them all would
// read the whole file once more).
qsizetype sautsDeLigne(QByteArrayView octets)
{
    constexpr qsizetype Echantillons = 4;
    constexpr qsizetype Tranche = qsizetype(256) << 10;
    // A file of CR line ends (an old Mac's) has no line feed.
    const auto compter = [](QByteArrayView t) { return std::max(t.count('\n'), t.count('\r')); };
    if (octets.size() <= Echantillons * Tranche) return compter(octets);
    qsizetype sauts = 0;
    for (qsizetype k = 0; k < Echantillons; ++k) {
        const qsizetype debut = (octets.size() - Tranche) * k / (Echantillons - 1);
        sauts += compter(octets.sliced(debut, Tranche));
    }
    return qsizetype(double(sauts) * double(octets.size()) / double(Echantillons * Tranche));
}

// One converter decodes line after line: building one per line costs more
// than the decoding itself. Each line is decoded as if by a fresh converter
// (a byte-order mark at its start is kept as a character).
QStringDecoder decodeurPour(const Encodage& encodage)
{
    return QStringDecoder(encodage.nomCharset().constData(),
                          QStringConverter::Flag::Stateless |
                              QStringConverter::Flag::ConvertInitialBom);
}

// A line of UTF-8 bytes; one that is not UTF-8 is most likely Latin-1 or
// Windows-1252, whose letters must not vanish: read as Windows-1252, and
// told through `nonUtf8`. A byte-order mark at its start is kept as a
// character (fromUtf8 would drop it).
QString decoderUtf8(QByteArrayView octets, qsizetype& nonUtf8)
{
    const bool marque = debutMarque(octets);
    const QByteArrayView reste = marque ? octets.sliced(3) : octets;
    // An invalid sequence shows as U+FFFD, which a valid line rarely holds.
    QString ligne = QString::fromUtf8(reste);
    if (ligne.contains(QChar::ReplacementCharacter) && !reste.isValidUtf8()) {
        ++nonUtf8;
        ligne = Fncts::depuisWindows1252(reste);
    }
    return marque ? QChar(0xFEFF) + ligne : ligne;
}

// The number of units of `texte` that are not controls, a tab counting.
qsizetype visibles(QStringView texte)
{
    qsizetype n = 0;
    for (const QChar c : texte)
        n += c.unicode() >= 0x20 || c == u'\t';
    return n;
}

// `octets` cut at `n` bytes at most, before a UTF-8 sequence the cut would split.
QByteArrayView coupeUtf8(QByteArrayView octets, qsizetype n)
{
    qsizetype fin = std::min(n, octets.size());
    for (int recul = 0;
         recul < 3 && fin > 0 && fin < octets.size() && (quint8(octets[fin]) & 0xC0) == 0x80;
         ++recul)
        --fin;
    return octets.first(fin);
}

using TableOctets = TexteEvenements::TableOctets;
constexpr char16_t PasDeCaractere = TexteEvenements::PasDeCaractere;

// The table of an encoding of one character a byte that keeps ASCII: each byte
// alone decodes to one character (or is undefined), ASCII to itself, and the
// 256 bytes together as each alone, so that no byte changes another (no shift
// state, no sequence of bytes). Most of the bytes above 0x7F must be
// characters: the multi-byte sets leave their lead bytes undefined alone.
// Nothing for another encoding.
std::optional<TableOctets> tableDe(const Encodage& encodage)
{
    if (encodage.largeurUnite() != 1 || encodage.famille() == Encodage::Famille::Utf8)
        return std::nullopt;
    QStringDecoder decodeur(encodage.nomCharset().constData(), QStringConverter::Flag::Stateless);
    if (!decodeur.isValid()) return std::nullopt;
    TableOctets table;
    QString unParUn;
    QByteArray tous(256, Qt::Uninitialized);
    int hauts = 0;
    for (int o = 0; o < 256; ++o) {
        tous[o] = char(o);
        decodeur.resetState();
        const QString c = decodeur.decode(QByteArrayView(tous).sliced(o, 1));
        const bool defini = !decodeur.hasError() && c.size() == 1 && !c.at(0).isSurrogate() &&
                            c.at(0).unicode() != PasDeCaractere;
        if (o < 0x80 && (!defini || c.at(0).unicode() != o)) return std::nullopt;
        hauts += o >= 0x80 && defini;
        table[std::size_t(o)] = defini ? c.at(0).unicode() : PasDeCaractere;
        unParUn += c;
    }
    decodeur.resetState();
    if (hauts < 96 || decodeur.decode(tous) != unParUn) return std::nullopt;
    return table;
}

// Bytes through the table, an undefined one left out, as the converter
// leaves it out of the line (NettoiBadEncodTexte).
QString decoderTable(QByteArrayView octets, const TableOctets& table)
{
    QString texte(octets.size(), Qt::Uninitialized);
    char16_t* const debut = reinterpret_cast<char16_t*>(texte.data());
    char16_t* p = debut;
    for (const char o : octets) {
        const char16_t c = table[quint8(o)];
        if (c != PasDeCaractere) *p++ = c;
    }
    texte.truncate(p - debut);
    return texte;
}

// A line that is not valid in the encoding keeps its valid bytes only.
QString decoderLigne(QByteArrayView octets, const Encodage& encodage, QStringDecoder& decodeur)
{
    // Qt's UTF-16/32 decoders do not flag a trailing partial unit.
    if (octets.size() % encodage.largeurUnite() == 0) {
        decodeur.resetState();
        QString ligne = decodeur.decode(octets);
        if (!decodeur.hasError()) return ligne;
    }
    return Fncts::nettoiBadEncodTexte(octets, encodage);
}

} // namespace

bool estLigneUtilisable(QStringView ligne)
{
    // Most lines do not begin with "#": their first character settles it.
    return !ligne.isEmpty() && (ligne.front() != u'#' || !ligne.startsWith(Separateur));
}

TexteEvenements::TexteEvenements(const QStringList& lignes)
{
    constexpr qsizetype LignesParPart = 4096;
    auto d = std::make_shared<Donnees>();
    for (qsizetype debut = 0; debut < lignes.size(); debut += LignesParPart) {
        Part& p = d->parts.emplace_back();
        for (qsizetype i = debut; i < std::min(lignes.size(), debut + LignesParPart); ++i) {
            p.vues.push_back({p.decode.size(), lignes.at(i).size()});
            p.decode.append(lignes.at(i));
        }
    }
    d->prevues = lignes.size();
    m_d = std::move(d);
}

TexteEvenements TexteEvenements::duFichier(QByteArray contenu, const Encodage& encodage)
{
    auto d = std::make_shared<Donnees>();
    d->octets = std::move(contenu);
    const TexteEnLignes texte(d->octets, encodage);
    d->encodage = texte.encodage();
    d->table = tableDe(d->encodage);
    d->brut = d->encodage.famille() == Encodage::Famille::Utf8 || d->table;
    if (d->brut) {
        d->prevues = sautsDeLigne(d->octets);
        d->decoupe.emplace(texte);
        TexteEvenements t;
        t.m_d = std::move(d);
        return t;
    }
    // Parts of the file are cut into lines and decoded on several threads;
    // each keeps its own views, exactly as many as its lines.
    const auto couper = [&](qsizetype numero) {
        Part p;
        QStringDecoder decodeur = decodeurPour(texte.encodage());
        texte.pourLignes(numero, [&](QByteArrayView octets) {
            const QString l = decoderLigne(octets, texte.encodage(), decodeur);
            if (!estLigneUtilisable(l)) return;
            p.vues.push_back({p.decode.size(), l.size()});
            p.decode.append(l);
        });
        p.decode.squeeze();
        p.vues.shrink_to_fit();
        return p;
    };
    d->parts.reserve(std::size_t(texte.nombreParts()));
    Fncts::traiterEnBlocs(texte.nombreParts(), couper, [&d](qsizetype, Part& p) {
        d->prevues += qsizetype(p.vues.size());
        d->parts.push_back(std::move(p));
        return true;
    });
    d->octets = QByteArray(); // the decoded text is held, not both
    TexteEvenements t;
    t.m_d = std::move(d);
    return t;
}

qsizetype TexteEvenements::lignesPrevues() const
{
    return m_d ? m_d->prevues : 0;
}

qsizetype TexteEvenements::nombreParts() const
{
    if (!m_d) return 0;
    return m_d->decoupe ? m_d->decoupe->nombreParts() : qsizetype(m_d->parts.size());
}

QStringList TexteEvenements::lignes() const
{
    QStringList resultat;
    resultat.reserve(lignesPrevues());
    for (qsizetype part = 0; part < nombreParts(); ++part) {
        Lecteur lecteur(*this, part);
        for (qsizetype i = 0; i < lecteur.size(); ++i) {
            QString l = lecteur.ligne(i);
            if (!lecteur.brut() || estLigneUtilisable(l)) resultat.append(std::move(l));
        }
    }
    return resultat;
}

TexteEvenements::Lecteur::Lecteur(const TexteEvenements& texte, qsizetype part)
    : m_d(texte.m_d), m_vues(&m_vuesOctets), m_decodeur(decodeurPour(m_d->encodage))
{
    if (!m_d->brut) {
        m_part = &m_d->parts[std::size_t(part)];
        m_vues = &m_part->vues;
        return;
    }
    // Room for lines of 16 bytes on average: growing step by step would copy
    // the views over and over.
    m_vuesOctets.reserve(std::size_t(m_d->decoupe->taillePart() / 16 + 16));
    const char* const base = m_d->octets.constData();
    m_d->decoupe->pourLignes(part, [this, base](QByteArrayView l) {
        // Most lines do not begin with "#": their first byte settles it.
        if (!l.isEmpty() && (l.front() != '#' || !l.startsWith(SeparateurOctets)))
            m_vuesOctets.push_back({l.data() - base, l.size()});
    });
}

QString TexteEvenements::Lecteur::decoder(QByteArrayView octets, qsizetype& nonUtf8) const
{
    return m_d->table ? decoderTable(octets, *m_d->table) : decoderUtf8(octets, nonUtf8);
}

QString TexteEvenements::Lecteur::ligne(qsizetype i)
{
    if (!brut()) return texte(i).toString();
    return decoder(octets(i), m_nonUtf8);
}

QString TexteEvenements::Lecteur::debutLigne(qsizetype i, qsizetype n)
{
    const QByteArrayView o = octets(i);
    // Decoded whole below a few thousand bytes: the lines of every real file.
    constexpr qsizetype Entiere = 4096;
    if (!brut() || o.size() <= std::max(Entiere, 4 * n)) return ligne(i);
    // Beginnings of growing size, till one has enough units kept: a line of
    // controls is read to its end, but never held whole as text.
    for (qsizetype taille = std::max(Entiere, 4 * n);; taille *= 2) {
        if (taille >= o.size()) return ligne(i);
        qsizetype nonUtf8 = 0;
        QString debut = decoder(m_d->table ? o.first(taille) : coupeUtf8(o, taille), nonUtf8);
        if (visibles(debut) > n) {
            m_nonUtf8 += nonUtf8;
            return debut;
        }
    }
}

char16_t* TexteEvenements::Lecteur::decoderTelle(qsizetype i, char16_t* p)
{
    const QByteArrayView o = octets(i);
    if (!brut() || (!m_d->table && debutMarque(o))) return nullptr;
    // Most lines are ASCII, widened here: the converter, which keeps a state
    // between calls, takes bytes one at a time (the listed lines decoded in
    // 0.70 of the instructions; 200,000 lines, -30/+60, callgrind).
    if (estAscii(o)) {
        const auto* const u = reinterpret_cast<const uchar*>(o.data());
        return std::copy(u, u + o.size(), p);
    }
    if (m_d->table) {
        for (const char octet : o)
            if ((*p++ = (*m_d->table)[quint8(octet)]) == PasDeCaractere) return nullptr;
        return p;
    }
    m_decodeur.resetState();
    QChar* const fin = m_decodeur.appendToBuffer(reinterpret_cast<QChar*>(p), o);
    return m_decodeur.hasError() ? nullptr : reinterpret_cast<char16_t*>(fin);
}
