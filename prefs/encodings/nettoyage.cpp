#include "prefs/encodings/nettoyage.h"

#include "common/alerte.h"

#include <QStringDecoder>

namespace Fncts
{

namespace
{

// Decodes one byte at a time and tells whether it was accepted and whether it
// completed a character. The error count is read as a difference because Qt
// does not clear it when an ICU-backed decoder is reset.
class DecodeurOctetParOctet : private QStringDecoder
{
public:
    explicit DecodeurOctetParOctet(const Encodage& encodage)
        : QStringDecoder(encodage.nomCharset().constData(), Flag::ConvertInitialBom)
    {
    }
    enum Resultat { Invalide, Incomplet, Complet };
    Resultat ajouter(const char* octet)
    {
        const qsizetype erreursAvant = state.invalidChars;
        const QChar* fin = appendToBuffer(m_tampon, QByteArrayView(octet, 1));
        if (state.invalidChars != erreursAvant) return Invalide;
        return fin != m_tampon ? Complet : Incomplet;
    }
    void recommencer() { resetState(); }

private:
    QChar m_tampon[16];
};

} // namespace

const Encodage& DefAppEncod()
{
    static const Encodage utf8(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
    return utf8;
}

// Grows a window of bytes while it stays valid; a window that ends inside a
// multi-byte character still counts as valid, so accented letters next to a
// bad byte survive. The decoder is fed incrementally, never rescanning.
QByteArray NettoiBadEncod(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty()) return {};
    if (!encodage.estSupporte()) {
        BeepNbT(3);
        return {};
    }
    DecodeurOctetParOctet decodeur(encodage);
    QByteArray resultat;
    resultat.reserve(texte.size());
    qsizetype debut = 0;   // window start
    qsizetype complet = 0; // window prefix that ends on a character boundary
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const auto r = decodeur.ajouter(texte.data() + i);
        if (r == DecodeurOctetParOctet::Complet) complet = i + 1 - debut;
        if (r != DecodeurOctetParOctet::Invalide) continue;
        resultat.append(texte.sliced(debut, complet));
        const bool enCoursDeCaractere = debut + complet < i;
        // A bad byte ends the window and is dropped; but when it broke off a
        // character in progress, the unfinished lead bytes are the bad ones and
        // this byte is tried again as the start of the next window.
        debut = enCoursDeCaractere ? i : i + 1;
        if (enCoursDeCaractere) --i;
        complet = 0;
        decodeur.recommencer();
    }
    const QByteArrayView reste = texte.sliced(debut);
    resultat.append(encodage.estValide(reste) ? reste : reste.first(complet));
    if (!encodage.estValide(resultat)) {
        BeepNbT(3);
        return {};
    }
    return resultat;
}

QString NettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage)
{
    return encodage.decoder(NettoiBadEncod(texte, encodage));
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
