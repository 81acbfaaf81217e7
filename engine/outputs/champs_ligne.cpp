/*
 * Reads a contact row's name, e-mail address and telephone back from its text, whose parts are
 * separated by no-break spaces. It also strips a leading date from a row's text and builds a
 * mailto link from the name and address.
 */
#include "engine/outputs/champs_ligne.h"

#include "engine/search/texte_evenement.h"
#include "l10n/localisation.h"

#include <QStringList>

namespace
{

// Where a contact row's name ends: at its address, telephone or age.
bool FinDuNom(QStringView champ)
{
    // An empty part or one starting with "<", "+", "(" or a digit ends the name, as does any age
    // suffix.
    return champ.isEmpty() || champ.front() == u'<' || champ.front() == u'+' ||
           champ.front() == u'(' || champ.front().isDigit() || champ == SuffixeAnniversaire ||
           champ == SuffixeMariage || champ == SuffixeDateLibellee || champ == SuffixeDeces;
}

bool EstAdresse(QStringView champ)
{
    return champ.size() > 2 && champ.front() == u'<' && champ.back() == u'>';
}

} // namespace

ChampsContact LireChampsContact(QStringView texte)
{
    const QList<QStringView> champs = texte.split(EspaceInsec);
    ChampsContact c;
    qsizetype i = 1;
    QStringList nom;
    for (; i < champs.size() && !FinDuNom(champs[i]); ++i)
        nom.append(champs[i].toString());
    c.nom = nom.join(u' ');
    // The telephone is looked for only right after the name or the address.
    if (i < champs.size() && EstAdresse(champs[i])) c.adresse = champs[i++].sliced(1).chopped(1).toString();
    if (i < champs.size() && !champs[i].isEmpty() &&
        (champs[i].front() == u'+' || champs[i].front() == u'(' || champs[i].front().isDigit()))
        c.telephone = champs[i].toString();
    return c;
}

QStringView SansDateEnTete(QStringView texte, bool contact)
{
    if (contact) {
        const qsizetype fin = texte.indexOf(EspaceInsec);
        return fin < 0 ? QStringView() : texte.sliced(fin + 1);
    }
    qsizetype i = 0;
    // "10/02: Fête" stops at the colon. The colon and spaces are then skipped, giving "Fête". With
    // "10/02Fête" nothing is skipped, so the whole text is returned.
    while (i < texte.size() && (texte[i].isDigit() || QStringView(u"/-.").contains(texte[i])))
        ++i;
    if (i == 0) return texte;
    const qsizetype finDate = i;
    while (i < texte.size() && (texte[i].isSpace() || texte[i] == u':'))
        ++i;
    return i > finDate ? texte.sliced(i) : texte;
}

QUrl AdresseVoeux(const QString& texte)
{
    const ChampsContact c = LireChampsContact(texte);
    // An address shorter than five characters gives no link.
    if (c.nom.isEmpty() || c.adresse.size() < 5) return {};
    const QString destinataire = c.nom + QStringLiteral(" <") + c.adresse + u'>';
    return QUrl(QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(destinataire)) +
                    QStringLiteral("?Subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(Localisation::Txt_BonAnniv())),
                QUrl::StrictMode);
}
