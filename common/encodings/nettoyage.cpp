/*
 * Repairs byte texts against an encoding and normalises them. The repair walks the text as windows
 * of valid bytes through parcourirFenetres, then either takes the joined windows as they are or
 * has the converter check them once more, beeping three times and giving nothing when that check
 * fails. The text variant joins each window's own decoded text instead. Windows-1252 is read
 * through a 32-entry lookup, and normalisation uses QString's forms, with byte texts decoded
 * before it and encoded again after it.
 */
#include "common/encodings/nettoyage.h"

#include "common/alerte.h"
#include "common/encodings/fenetres_valides.h"

namespace Fncts
{

const Encodage& defAppEncod()
{
    static const Encodage utf8(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
    return utf8;
}

QByteArray nettoiBadEncod(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty()) return {};
    if (!encodage.estSupporte()) {
        beepNbT(3);
        return {};
    }
    FenetresGardees fenetres = parcourirFenetres(texte, encodage);
    // Windows that each end in the initial state are valid together; with
    // shift states (ISO-2022, HZ) they may not be.
    const bool valideParConstruction = fenetres.sansEtat() && encodage.largeurUnite() == 1;
    if (!valideParConstruction && !encodage.estValide(fenetres.octets())) {
        beepNbT(3);
        return {};
    }
    return fenetres.prendreOctets();
}

// Joins the windows' texts rather than decoding the joined bytes, so that
// encodings with shift states lose no more than their bad bytes.
QString nettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty() || !encodage.estSupporte()) return {};
    return parcourirFenetres(texte, encodage).texte();
}

QString depuisWindows1252(QByteArrayView octets)
{
    // Replacements for the bytes 0x80 to 0x9F, indexed by byte minus 0x80: byte 0x80 reads
    // haut[0], byte 0x9F reads haut[31].
    static constexpr char16_t haut[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // One UTF-16 unit per byte, so the string is sized to the byte count and filled in place
    // through the raw pointer.
    QString texte(octets.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(texte.data());
    for (const char c : octets) {
        const quint8 o = quint8(c);
        *p++ = (o >= 0x80 && o < 0xA0) ? haut[o - 0x80] : char16_t(o);
    }
    return texte;
}

QString nrmStgEnc(const QString& texte, quint32 forme)
{
    // Only FormeParDefaut is turned into 2 (NFC); any other value outside 0 to 3 reaches the
    // default case and the text comes back unchanged.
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

QByteArray nrmStgEnc(QByteArrayView texte, const Encodage& encodage, quint32 forme)
{
    // An empty text or an unsupported encoding gives back a copy of the bytes, with no decoding.
    if (texte.isEmpty() || !encodage.estSupporte()) return texte.toByteArray();
    return encodage.encoder(nrmStgEnc(encodage.decoder(texte), forme));
}

} // namespace Fncts
