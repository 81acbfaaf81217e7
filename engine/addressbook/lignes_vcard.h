#pragma once
// Cuts the bytes of a .vcf file into logical lines: folded lines (a line break
// followed by a space or a tab) and quoted-printable soft line breaks ("=" at
// the end of a line) are joined. A line ends at LF, with any run of CR before
// it (CR LF, CR CR LF); a UTF-8 byte-order mark is skipped.
#include <QByteArray>
#include <QByteArrayView>

namespace VCard
{

class LignesVCard
{
public:
    // `garder(nom)` tells, from a property name without its group, whether the
    // line's whole text is wanted. Other lines are passed over without copying:
    // only their first physical line is returned.
    using Filtre = bool (*)(QByteArrayView nom);

    LignesVCard(QByteArrayView octets, Filtre garder, QByteArray& tampon);

    // The next logical line; false at the end of the bytes.
    bool ligneSuivante(QByteArrayView& ligne);

private:
    bool physique(QByteArrayView& ligne);
    bool seContinue(QByteArrayView premiere, QByteArrayView suivante, bool& pli);

    QByteArrayView m_octets;
    qsizetype m_pos = 0;
    Filtre m_garder;
    QByteArray& m_tampon;
    // State of the logical line being assembled.
    bool m_joint = false;
    bool m_garde = false;
    bool m_finEgal = false;
    int m_qp = -1; // -1 not yet known
};

// The name of a property line, without its group; empty if the line has none.
QByteArrayView nomPropriete(QByteArrayView ligne);

} // namespace VCard
