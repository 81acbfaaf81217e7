#include "prefs/encodings/nettoyage.h"

#include "common/alerte.h"

#include <QStringDecoder>

namespace Fncts {

namespace {

// Decodes one byte at a time and tells whether it was accepted and whether it
// completed a character. The error count is read as a difference because Qt
// does not clear it when an ICU-backed decoder is reset.
class DecodeurOctetParOctet : private QStringDecoder {
public:
    explicit DecodeurOctetParOctet(const Encodage& encodage)
        : QStringDecoder(encodage.nomCharset().constData(), Flag::ConvertInitialBom)
    {
    }
    enum Resultat { Invalide, Incomplet, Complet };
    Resultat ajouter(const char* octet)
    {
        const qsizetype erreursAvant = state.invalidChars;
        m_fin = appendToBuffer(m_tampon, QByteArrayView(octet, 1));
        if (state.invalidChars != erreursAvant) return Invalide;
        return m_fin != m_tampon ? Complet : Incomplet;
    }
    // The characters that the last accepted byte completed.
    QStringView sortie() const { return QStringView(m_tampon, m_fin); }
    void recommencer() { resetState(); }

private:
    QChar m_tampon[16];
    const QChar* m_fin = m_tampon;
};

// Grows a window of bytes while it stays valid and hands each valid window to
// `garder` with its text; a bad byte ends the window and is dropped. A window
// that ends inside a multi-byte character still counts as valid, so accented
// letters next to a bad byte survive; but when a bad byte breaks off a
// character in progress, the unfinished lead bytes are the bad ones and that
// byte is tried again as the start of the next window. Each window is read
// from the decoder's initial state, and fed to it byte by byte, never rescanned.
template <typename Garder>
void ParcourirFenetresValides(QByteArrayView texte, const Encodage& encodage, Garder garder)
{
    DecodeurOctetParOctet decodeur(encodage);
    QString texteFenetre;
    qsizetype debut = 0;   // window start
    qsizetype complet = 0; // window prefix that ends on a character boundary
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const auto r = decodeur.ajouter(texte.data() + i);
        if (r == DecodeurOctetParOctet::Complet) {
            complet = i + 1 - debut;
            texteFenetre.append(decodeur.sortie());
        }
        if (r != DecodeurOctetParOctet::Invalide) continue;
        garder(texte.sliced(debut, complet), texteFenetre);
        const bool enCoursDeCaractere = debut + complet < i;
        debut = enCoursDeCaractere ? i : i + 1;
        if (enCoursDeCaractere) --i;
        complet = 0;
        texteFenetre.clear();
        decodeur.recommencer();
    }
    // The last window keeps an unfinished character only if the text, read to
    // its end, completes it (a closing escape sequence, say).
    const QByteArrayView reste = texte.sliced(debut);
    if (encodage.estValide(reste))
        garder(reste, encodage.decoder(reste));
    else
        garder(reste.first(complet), texteFenetre);
}

} // namespace

const Encodage& DefAppEncod()
{
    static const Encodage utf8(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
    return utf8;
}

QByteArray NettoiBadEncod(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty()) return {};
    if (!encodage.estSupporte()) {
        BeepNbT(3);
        return {};
    }
    QByteArray resultat;
    resultat.reserve(texte.size());
    ParcourirFenetresValides(
        texte, encodage, [&](QByteArrayView octets, const QString&) { resultat.append(octets); });
    // With shift states (ISO-2022, HZ), valid windows put end to end may not
    // be valid together.
    if (!encodage.estValide(resultat)) {
        BeepNbT(3);
        return {};
    }
    return resultat;
}

// Joins the windows' texts rather than decoding the joined bytes, so that
// encodings with shift states lose no more than their bad bytes.
QString NettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty() || !encodage.estSupporte()) return {};
    QString resultat;
    resultat.reserve(texte.size());
    ParcourirFenetresValides(
        texte, encodage, [&](QByteArrayView, const QString& decode) { resultat.append(decode); });
    return resultat;
}

QString NrmStgEnc(const QString& texte, quint32 forme)
{
    if (forme == FormeParDefaut) forme = 2;
    switch (forme) {
    case 0:
        return texte.normalized(QString::NormalizationForm_D);
    case 1:
        return texte.normalized(QString::NormalizationForm_KD);
    case 2:
        return texte.normalized(QString::NormalizationForm_C);
    case 3:
        return texte.normalized(QString::NormalizationForm_KC);
    default:
        return texte;
    }
}

QByteArray NrmStgEnc(QByteArrayView texte, const Encodage& encodage, quint32 forme)
{
    if (texte.isEmpty() || !encodage.estSupporte()) return texte.toByteArray();
    return encodage.encoder(NrmStgEnc(encodage.decoder(texte), forme));
}

} // namespace Fncts
