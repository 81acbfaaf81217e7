#include "common/encodings/encodage.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

namespace
{

// Numbers the character sets in order of first appearance, by the converter's
// standard name: aliases of one set ("x-mac-roman", "macintosh") share a code.
int codePourNom(const QString& nomStandard)
{
    static QMutex verrou;
    static QHash<QString, int> codes;
    const QMutexLocker garde(&verrou);
    const QString cle = nomStandard.toUpper();
    const auto it = codes.constFind(cle);
    if (it != codes.constEnd()) return *it;
    const int code = int(codes.size());
    codes.insert(cle, code);
    return code;
}

Encodage::Famille familleDe(const QString& nomStandard)
{
    static const QHash<QString, Encodage::Famille> familles = {
        {QStringLiteral("UTF-8"), Encodage::Famille::Utf8},
        {QStringLiteral("UTF-16"), Encodage::Famille::Utf16},
        {QStringLiteral("UTF-16LE"), Encodage::Famille::Utf16LE},
        {QStringLiteral("UTF-16BE"), Encodage::Famille::Utf16BE},
        {QStringLiteral("UTF-32"), Encodage::Famille::Utf32},
        {QStringLiteral("UTF-32LE"), Encodage::Famille::Utf32LE},
        {QStringLiteral("UTF-32BE"), Encodage::Famille::Utf32BE},
    };
    return familles.value(nomStandard.toUpper(), Encodage::Famille::Autre);
}

} // namespace

Encodage::Encodage(const QString& nomAffiche, const QByteArray& nomCharset)
    : m_nomAffiche(nomAffiche), m_nomCharset(nomCharset)
{
    const QStringDecoder essai(nomCharset.constData());
    if (!essai.isValid()) return;
    // Some converters have no standard name of their own (IBM737, EUC-TW):
    // the name asked for then stands for the set.
    const char* nom = essai.name();
    m_nomStandard = nom && *nom ? QString::fromLatin1(nom) : QString::fromLatin1(nomCharset);
    m_code = codePourNom(m_nomStandard);
    m_famille = familleDe(m_nomStandard);
}

Encodage Encodage::duCharset(const QByteArray& nomCharset)
{
    return Encodage(QString::fromLatin1(nomCharset), nomCharset);
}

int Encodage::largeurUnite() const
{
    switch (m_famille) {
    case Famille::Utf16:
    case Famille::Utf16LE:
    case Famille::Utf16BE:
        return 2;
    case Famille::Utf32:
    case Famille::Utf32LE:
    case Famille::Utf32BE:
        return 4;
    default:
        return 1;
    }
}

bool Encodage::estValide(QByteArrayView octets) const
{
    if (!estSupporte()) return false;
    if (octets.isEmpty()) return true;
    // Qt's own UTF-16/32 decoders do not flag a trailing partial unit.
    if (octets.size() % largeurUnite() != 0) return false;
    QStringDecoder decodeur(m_nomCharset.constData(), QStringConverter::Flag::Stateless);
    const QString texte = decodeur.decode(octets);
    return !decodeur.hasError();
}

QString Encodage::decoder(QByteArrayView octets) const
{
    if (!estSupporte()) return {};
    QStringDecoder decodeur(m_nomCharset.constData(), QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(octets);
}

QByteArray Encodage::encoder(QStringView texte) const
{
    // Qt 6.4 sizes the output from the text's length alone, and ICU's
    // ISO-2022-KR writes its 4-byte header past that room when the text is
    // empty or holds nothing else it writes (a probe of every table encoder
    // on empty texts, U+FEFF, lone surrogates and emoji, fresh or after
    // another text, found no other case). The room is therefore made here,
    // with a margin for any shift header.
    if (!estSupporte() || texte.isEmpty()) return {};
    QStringEncoder encodeur(m_nomCharset.constData());
    QByteArray octets(encodeur.requiredSpace(texte.size()) + MargeEntete, Qt::Uninitialized);
    char* fin = encodeur.appendToBuffer(octets.data(), texte);
    octets.truncate(fin - octets.data());
    return octets;
}
