#include "engine/outputs/champs_sortie.h"

#include "engine/search/texte_evenement.h"
#include "l10n/localisation.h"

#include <algorithm>

namespace
{

// A display name as RFC 5322 wants it before "<address>": quoted, with its
// quotes and backslashes escaped, when it holds a character that would
// otherwise end it or make it a comment ("Dupont, Anne" would be two
// recipients, "(masher777)" a comment).
QString nomAffiche(const QString& nom)
{
    constexpr QStringView Speciaux = u"()<>[]:;@\\,.\"";
    if (std::none_of(nom.cbegin(), nom.cend(), [&](QChar c) { return Speciaux.contains(c); }))
        return nom;
    QString cite = QStringLiteral("\"");
    for (const QChar c : nom) {
        if (c == u'"' || c == u'\\') cite.append(u'\\');
        cite.append(c);
    }
    return cite.append(u'"');
}

} // namespace

QStringView sansDateEnTete(QStringView texte, bool contact)
{
    if (contact) {
        const qsizetype fin = texte.indexOf(EspaceInsec);
        return fin < 0 ? QStringView() : texte.sliced(fin + 1);
    }
    qsizetype i = 0;
    while (i < texte.size() && (texte[i].isDigit() || QStringView(u"/-.").contains(texte[i])))
        ++i;
    if (i == 0) return texte;
    const qsizetype finDate = i;
    while (i < texte.size() && (texte[i].isSpace() || texte[i] == u':'))
        ++i;
    return i > finDate ? texte.sliced(i) : texte;
}

QUrl adresseVoeux(const ChampsContact& c)
{
    if (c.adresse.size() < 5) return {};
    const QString destinataire =
        c.nom.isEmpty() ? c.adresse : nomAffiche(c.nom) + QStringLiteral(" <") + c.adresse + u'>';
    return QUrl(QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(destinataire)) +
                    QStringLiteral("?Subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(Localisation::Txt_BonAnniv())),
                QUrl::StrictMode);
}
