#include "common/encodings/nettoyage.h"

#include "common/alerte.h"
#include "common/encodings/fenetres_valides.h"

namespace Fncts
{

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
    FenetresGardees fenetres = ParcourirFenetres(texte, encodage);
    // Windows that each end in the initial state are valid together; with
    // shift states (ISO-2022, HZ) they may not be.
    const bool valideParConstruction = fenetres.sansEtat() && encodage.largeurUnite() == 1;
    if (!valideParConstruction && !encodage.estValide(fenetres.octets())) {
        BeepNbT(3);
        return {};
    }
    return fenetres.prendreOctets();
}

// Joins the windows' texts rather than decoding the joined bytes, so that
// encodings with shift states lose no more than their bad bytes.
QString NettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty() || !encodage.estSupporte()) return {};
    return ParcourirFenetres(texte, encodage).texte();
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
