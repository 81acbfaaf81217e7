#include "tests/common/encodings/reference_nettoyage.h"

#include <QStringDecoder>

namespace Reference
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
        m_fin = appendToBuffer(m_tampon, QByteArrayView(octet, 1));
        if (state.invalidChars != erreursAvant) return Invalide;
        return m_fin != m_tampon ? Complet : Incomplet;
    }
    QStringView sortie() const { return QStringView(m_tampon, m_fin); }
    void recommencer() { resetState(); }

private:
    QChar m_tampon[16];
    const QChar* m_fin = m_tampon;
};

// Grows a window while it stays valid, each window read from the initial
// state; a bad byte ends it; when it broke off a character in progress, that
// byte starts the next window, otherwise it is dropped.
template <typename Garder>
void parcourirFenetresValides(QByteArrayView texte, const Encodage& encodage, Garder garder)
{
    DecodeurOctetParOctet decodeur(encodage);
    QString texteFenetre;
    qsizetype debut = 0;
    qsizetype complet = 0;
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
    const QByteArrayView reste = texte.sliced(debut);
    if (encodage.estValide(reste))
        garder(reste, encodage.decoder(reste));
    else
        garder(reste.first(complet), texteFenetre);
}

} // namespace

Resultat nettoiBadEncod(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty()) return {};
    if (!encodage.estSupporte()) return {{}, true};
    QByteArray resultat;
    parcourirFenetresValides(
        texte, encodage, [&](QByteArrayView octets, const QString&) { resultat.append(octets); });
    if (!encodage.estValide(resultat)) return {{}, true};
    return {resultat, false};
}

QString nettoiBadEncodTexte(QByteArrayView texte, const Encodage& encodage)
{
    if (texte.isEmpty() || !encodage.estSupporte()) return {};
    QString resultat;
    parcourirFenetresValides(
        texte, encodage, [&](QByteArrayView, const QString& decode) { resultat.append(decode); });
    return resultat;
}

} // namespace Reference
