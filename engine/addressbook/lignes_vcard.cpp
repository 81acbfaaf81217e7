/*
 * Cuts a vCard file's bytes into logical lines, one per call of ligneSuivante. A logical line
 * joins its physical lines that are folded (begun by a space or tab) or follow a quoted-printable
 * soft break (an '=' at the end). The filter, given the property's name, decides whether
 * continuations are copied into the caller's shared buffer. When they are not, continuations are
 * consumed and the first physical line alone is returned. A joined line points into that buffer,
 * which the next joined line overwrites.
 */
#include "engine/addressbook/lignes_vcard.h"

#include "engine/addressbook/valeurs_vcard.h"

#include <cstring>

namespace VCard
{

namespace
{

bool contientQuotedPrintable(QByteArrayView ligne)
{
    const qsizetype deuxPoints = ligne.indexOf(':');
    if (deuxPoints < 0) return false;
    static constexpr QByteArrayView cle("QUOTED-PRINTABLE");
    const QByteArrayView tete = ligne.first(deuxPoints);
    // Searches only the name and parameters before the first colon, letter case ignored, so the
    // word inside a value counts for nothing.
    for (qsizetype i = 0; i + cle.size() <= tete.size(); ++i)
        if (egalSansCasse(tete.sliced(i, cle.size()), cle)) return true;
    return false;
}

// "END:VCARD", also with the periods some phones add.
bool estFinCarte(QByteArrayView ligne)
{
    while (ligne.endsWith('.'))
        ligne.chop(1);
    return egalSansCasse(ligne, "END:VCARD");
}

} // namespace

// "item1.X-ABDATE;TYPE=x:…" gives "X-ABDATE", its group dropped; a line with neither ';' nor ':'
// gives an empty name.
QByteArrayView nomPropriete(QByteArrayView ligne)
{
    qsizetype fin = 0;
    while (fin < ligne.size() && ligne[fin] != ';' && ligne[fin] != ':')
        ++fin;
    if (fin == ligne.size()) return {};
    QByteArrayView nom = ligne.first(fin);
    const qsizetype point = nom.lastIndexOf('.');
    return point >= 0 ? nom.sliced(point + 1) : nom;
}

LignesVCard::LignesVCard(QByteArrayView octets, Filtre garder, QByteArray& tampon)
    : m_octets(octets), m_garder(garder), m_tampon(tampon)
{
    // Skips a UTF-8 byte order mark.
    if (m_octets.startsWith("\xEF\xBB\xBF")) m_pos = 3;
}

bool LignesVCard::physique(QByteArrayView& ligne)
{
    if (m_pos >= m_octets.size()) return false;
    const char* debut = m_octets.data() + m_pos;
    const qsizetype reste = m_octets.size() - m_pos;
    const void* saut = std::memchr(debut, '\n', size_t(reste));
    const qsizetype longueur = saut ? static_cast<const char*>(saut) - debut : reste;
    // A last line without LF takes the rest of the bytes.
    m_pos += saut ? longueur + 1 : longueur;
    ligne = QByteArrayView(debut, longueur);
    // Some phones end every line with CR CR LF: any run of CR before LF is
    // part of the line end.
    while (ligne.endsWith('\r'))
        ligne.chop(1);
    return true;
}

// Whether `suivante` continues the logical line begun by `premiere`.
bool LignesVCard::seContinue(QByteArrayView premiere, QByteArrayView suivante, bool& pli)
{
    pli = !suivante.isEmpty() && (suivante[0] == ' ' || suivante[0] == '\t');
    if (pli) return true;
    // An END:VCARD line is never taken as a soft-break continuation, even after an '='.
    if (!m_finEgal || estFinCarte(suivante)) return false;
    // Worked out at most once per logical line (-1 means not yet known).
    if (m_qp < 0) m_qp = contientQuotedPrintable(m_joint ? QByteArrayView(m_tampon) : premiere);
    return m_qp == 1;
}

bool LignesVCard::ligneSuivante(QByteArrayView& ligne)
{
    QByteArrayView premiere;
    if (!physique(premiere)) return false;
    m_garde = m_garder(nomPropriete(premiere));
    m_joint = false;
    m_finEgal = premiere.endsWith('=');
    m_qp = -1;
    for (;;) {
        const qsizetype avant = m_pos;
        QByteArrayView suivante;
        bool pli = false;
        if (!physique(suivante)) break;
        if (!seContinue(premiere, suivante, pli)) {
            // Rewinds so that the next call reads this line again as its own start.
            m_pos = avant;
            break;
        }
        // A fold loses only its one leading space or tab.
        const QByteArrayView morceau = pli ? suivante.sliced(1) : suivante;
        if (m_garde) {
            if (!m_joint) {
                m_tampon.truncate(0); // keeps its capacity from line to line
                m_tampon.append(premiere);
            }
            m_joint = true;
            if (!pli) m_tampon.chop(1); // the '=' of the soft line break
            m_tampon.append(morceau);
            m_finEgal = m_tampon.endsWith('=');
        } else if (!morceau.isEmpty()) {
            m_finEgal = morceau.endsWith('=');
        } else if (!pli) {
            m_finEgal = false;
        }
    }
    ligne = m_joint ? QByteArrayView(m_tampon) : premiere;
    return true;
}

} // namespace VCard
