#include "engine/outputs/champs_sortie.h"

#include "engine/search/texte_evenement.h"
#include "l10n/localisation.h"

#include <algorithm>
#include <optional>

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

QString Encode(const QString& texte)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texte));
}

// The value of placeholder `marque` (braces included), none when it is not one.
std::optional<QString> ValeurMarque(QStringView marque, const ChampsContact& c,
                                    const QString& annees)
{
    // A name typed with a combining accent, or without accents, is the same.
    const QString nom = marque.toString().normalized(QString::NormalizationForm_C);
    const auto est = [&nom](QStringView m, QStringView sansAccent) {
        return nom == m || nom == sansAccent;
    };
    if (est(MarquePrenom, u"{prenom}")) return c.prenom;
    if (nom == MarqueNom) return c.nomFamille;
    if (est(MarqueAge, u"{age}") || est(MarqueAnnees, u"{annees}")) return annees;
    return std::nullopt;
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

QString RemplirVoeux(QStringView modele, const ChampsContact& c)
{
    const QString annees = c.age > 0 ? QString::number(c.age) : QString();
    QString texte;
    texte.reserve(modele.size());
    qsizetype i = 0;
    while (i < modele.size()) {
        const qsizetype fin = modele[i] == u'{' ? modele.indexOf(u'}', i) : -1;
        const std::optional<QString> valeur =
            fin < 0 ? std::nullopt : ValeurMarque(modele.sliced(i, fin - i + 1), c, annees);
        if (!valeur) {
            texte.append(modele[i++]);
            continue;
        }
        i = fin + 1;
        if (!valeur->isEmpty())
            texte.append(*valeur);
        else if (texte.endsWith(u' '))
            texte.chop(1);
        else if (i < modele.size() && modele[i] == u' ')
            ++i;
    }
    return texte;
}

QUrl adresseVoeux(const ChampsContact& c, const TextesVoeux& textes)
{
    if (c.adresse.size() < 5) return {};
    // A name day's wish is the program's own: the user's texts are a birthday's.
    const bool mariage = c.genre == GenreDate::Mariage;
    const bool fete = c.genre == GenreDate::Fete;
    const QString sujet = fete ? QString() : mariage ? textes.sujetMariage : textes.sujet;
    const QString corps = fete ? QString() : mariage ? textes.corpsMariage : textes.corps;
    const QString defaut = fete      ? Localisation::Txt_BonneFete()
                           : mariage ? Localisation::Txt_BonAnnivMariage()
                                     : Localisation::Txt_BonAnniv();
    const QString destinataire =
        c.nom.isEmpty() ? c.adresse : nomAffiche(c.nom) + QStringLiteral(" <") + c.adresse + u'>';
    QString url = QStringLiteral("mailto:") + Encode(destinataire) + QStringLiteral("?Subject=") +
                  Encode(RemplirVoeux(sujet.isEmpty() ? defaut : sujet, c));
    // A mailto: body's line ends are CR LF.
    if (const QString texte = RemplirVoeux(corps, c); !texte.isEmpty())
        url += QStringLiteral("&body=") +
               Encode(QString(texte).replace(u'\n', QStringLiteral("\r\n")));
    return QUrl(url, QUrl::StrictMode);
}
