/*
 * Privately wraps QStringDecoder so each piece is decoded into a reusable buffer. An error is read
 * as a change in the decoder's invalid-character count, and the character count as the distance
 * the buffer pointer moved.
 */
#include "common/encodings/decodeur_suivi.h"

DecodeurSuivi::DecodeurSuivi(const QByteArray& charset, bool sansEtat)
    : QStringDecoder(charset.constData(), sansEtat ? Flag::Stateless : Flag::ConvertInitialBom)
{
}

DecodeurSuivi::Bilan DecodeurSuivi::ajouter(QByteArrayView octets)
{
    // At least 16 slots are kept; the buffer only grows.
    const auto besoin = size_t(std::max<qsizetype>(requiredSpace(octets.size()), 16));
    if (m_tampon.size() < besoin) m_tampon.resize(besoin);
    const qsizetype erreursAvant = state.invalidChars;
    const QChar* fin = appendToBuffer(m_tampon.data(), octets);
    return {state.invalidChars != erreursAvant, qsizetype(fin - m_tampon.data())};
}

bool DecodeurSuivi::valide(QByteArrayView octets)
{
    recommencer();
    return !ajouter(octets).erreur;
}

QString DecodeurSuivi::decoder(QByteArrayView octets)
{
    recommencer();
    return decode(octets);
}
