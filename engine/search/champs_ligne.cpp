#include "engine/search/champs_ligne.h"

#include "engine/search/texte_evenement.h"
#include "resources/localisation.h"

#include <algorithm>

namespace
{

// The first of the items, in order, at or after item `i`.
template <typename Iterateur> Iterateur Place(Iterateur debut, Iterateur fin, qsizetype i)
{
    return std::lower_bound(debut, fin, i, [](const auto& a, qsizetype b) { return a.item < b; });
}

// A display name as RFC 5322 wants it before "<address>": quoted, with its
// quotes and backslashes escaped, when it holds a character that would
// otherwise end it or make it a comment ("Dupont, Anne" would be two
// recipients, "(masher777)" a comment).
QString NomAffiche(const QString& nom)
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

QString PremiereValeur(const QStringList& valeurs)
{
    for (const QString& v : valeurs)
        if (!v.isEmpty()) return v;
    return {};
}

ChampsContact ChampsDe(const Contact& c, GenreDate genre, const QString& libelle,
                       qsizetype finContact, const ReglagesContact& r)
{
    ChampsContact champs;
    champs.genre = genre;
    // The names as the row joins them, with a plain space.
    champs.nom = PurgeEvenement(c.prenom.isEmpty() || c.nom.isEmpty() ? c.prenom + c.nom
                                                                      : c.prenom + u' ' + c.nom);
    if (r.AffCompagny) champs.societe = PurgeEvenement(c.societe);
    champs.adresse = PurgeEvenement(PremiereValeur(c.emails));
    if (r.AffTelPhone) champs.telephone = PurgeEvenement(PremiereValeur(c.telephones));
    champs.libelle = libelle;
    champs.finContact = finContact;
    return champs;
}

void ChampsItems::noter(qsizetype item, ChampsContact champs)
{
    // Items come in order, but for the kept events, which learn their fields
    // once their contact is read.
    const auto place = Place(m_items.begin(), m_items.end(), item);
    if (place != m_items.end() && place->item == item)
        place->champs = std::move(champs);
    else
        m_items.insert(place, Item{item, std::move(champs)});
}

const ChampsContact* ChampsItems::champs(qsizetype item) const
{
    if (m_items.isEmpty()) return nullptr; // no contact: every row of a large file
    const auto place = Place(m_items.cbegin(), m_items.cend(), item);
    return place == m_items.cend() || place->item != item ? nullptr : &place->champs;
}

void ChampsItems::ajouter(const ChampsItems& autres, qsizetype decalage)
{
    for (const Item& it : autres.m_items)
        m_items.append({it.item + decalage, it.champs});
}

QStringView SansDateEnTete(QStringView texte, bool contact)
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

QUrl AdresseVoeux(const ChampsContact& c)
{
    if (c.adresse.size() < 5) return {};
    const QString destinataire =
        c.nom.isEmpty() ? c.adresse : NomAffiche(c.nom) + QStringLiteral(" <") + c.adresse + u'>';
    return QUrl(QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(destinataire)) +
                    QStringLiteral("?Subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(Localisation::Txt_BonAnniv())),
                QUrl::StrictMode);
}
