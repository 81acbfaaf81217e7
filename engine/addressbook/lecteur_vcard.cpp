#include "engine/addressbook/lecteur_vcard.h"

#include "engine/addressbook/lignes_vcard.h"

#include <QHash>

namespace VCard
{

namespace
{

// The wedding anniversary, as the standard and the address books write it.
bool estMariage(QByteArrayView nom)
{
    return egalSansCasse(nom, "ANNIVERSARY") || egalSansCasse(nom, "X-ANNIVERSARY") ||
           egalSansCasse(nom, "X-EVOLUTION-ANNIVERSARY") ||
           egalSansCasse(nom, "X-KADDRESSBOOK-X-ANNIVERSARY") ||
           egalSansCasse(nom, "X-MS-ANNIVERSARY");
}

// A card that asks to be left out of birthday reminders, as a shared
// address book's server writes it.
constexpr QByteArrayView ExclusionNextcloud = "X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR";

// Any value but "false" or "0" (letter case ignored) leaves the card out.
bool ValeurExclut(const QString& valeur)
{
    const QString v = valeur.trimmed();
    return v.compare(u"false", Qt::CaseInsensitive) != 0 && v != u"0";
}

// The properties whose whole text the reader needs; photos and the rest are
// passed over without being copied or decoded.
bool proprieteUtile(QByteArrayView nom)
{
    switch (nom.size()) {
    case 1:
        return nom[0] == 'N' || nom[0] == 'n';
    case 2:
        return egalSansCasse(nom, "FN");
    case 3:
        return egalSansCasse(nom, "END") || egalSansCasse(nom, "ORG") ||
               egalSansCasse(nom, "TEL") || egalSansCasse(nom, "UID");
    case 4:
        return egalSansCasse(nom, "BDAY");
    case 5:
        return egalSansCasse(nom, "BEGIN") || egalSansCasse(nom, "EMAIL") ||
               egalSansCasse(nom, "AGENT");
    case 7:
        return egalSansCasse(nom, "VERSION");
    case 8:
        return egalSansCasse(nom, "X-ABDATE");
    case 9:
        return egalSansCasse(nom, "X-ABLABEL") || egalSansCasse(nom, "DEATHDATE");
    case 10:
        return egalSansCasse(nom, "CATEGORIES");
    default:
        return estMariage(nom) || egalSansCasse(nom, ExclusionNextcloud);
    }
}

using VCard::sansEspaces;

QString sansEspaces(const QString& v)
{
    qsizetype debut = 0, fin = v.size();
    while (debut < fin && (v[debut] == u' ' || v[debut] == u'\t'))
        ++debut;
    while (fin > debut && (v[fin - 1] == u' ' || v[fin - 1] == u'\t'))
        --fin;
    return v.sliced(debut, fin - debut);
}

// One component of a structured value; from 3.0 on, commas separate its values.
QString composante(const QList<QStringView>& composantes, int i, bool virgules)
{
    if (i >= composantes.size()) return {};
    if (!virgules) return desechapper(composantes[i]).trimmed();
    QStringList valeurs;
    for (QStringView v : separer(composantes[i], u',')) {
        const QString texte = desechapper(v).trimmed();
        if (!texte.isEmpty()) valeurs.append(texte);
    }
    return valeurs.join(u' ');
}

// The card being read.
class Carte
{
public:
    void ajouter(const Propriete& p, QByteArrayView ligne, Decodeurs& decodeurs);
    Contact terminer();

private:
    void ajouterDate(const Propriete& p, const Parametres& params);
    void ajouterTexte(QByteArrayView nom, const QString& texte);
    void AjouterGroupes(const QString& texte);
    void ajouterDateApple(const Propriete& p, const Parametres& params, Decodeurs& decodeurs);
    void terminerDatesApple();

    Contact m_contact;
    QString m_nomComplet;
    bool m_nLu = false, m_fnLu = false, m_orgLu = false, m_uidLu = false;
    bool m_version21 = false;
    Empreinte m_empreinte;
    // Apple's dates and labels, paired by their group ("item1"); a date's
    // TYPE names it when no label does.
    struct DateApple {
        QByteArray groupe;
        DateNaissance date;
        QByteArray type;
    };
    QList<DateApple> m_datesApple;
    QHash<QByteArray, QString> m_libellesApple;
};

void Carte::ajouter(const Propriete& p, QByteArrayView ligne, Decodeurs& decodeurs)
{
    if (egalSansCasse(p.nom, "N") || egalSansCasse(p.nom, "FN") || egalSansCasse(p.nom, "BDAY")) {
        m_empreinte.ajouter(ligne);
        m_empreinte.ajouter("\n");
    }
    if (egalSansCasse(p.nom, "VERSION")) {
        m_version21 = sansEspaces(p.valeur).startsWith("2.");
        return;
    }
    const Parametres params = lireParametres(p.parametres);
    if (params.base64) return;
    if (egalSansCasse(p.nom, "BDAY") || egalSansCasse(p.nom, "X-ABDATE") ||
        egalSansCasse(p.nom, "DEATHDATE") || estMariage(p.nom)) {
        ajouterDate(p, params);
        return;
    }
    if (egalSansCasse(p.nom, "X-ABLABEL")) {
        ajouterDateApple(p, params, decodeurs);
        return;
    }
    if (egalSansCasse(p.nom, "AGENT")) return;
    const QByteArray octets =
        params.quotedPrintable ? decoderQuotedPrintable(p.valeur) : p.valeur.toByteArray();
    ajouterTexte(p.nom, decodeurs.Texte(octets, params.charset));
}

// A date of the card, with the birthday's forms and placeholder years;
// invalid for none.
DateNaissance dateDeCarte(const Propriete& p, const Parametres& params)
{
    if (params.valeurTexte) return {};
    DateNaissance date = lireDate(params.quotedPrintable ? decoderQuotedPrintable(p.valeur)
                                                         : p.valeur.toByteArray());
    if (!date.valide()) return {};
    // A placeholder year marks a birthday entered without one; 1604 is the
    // common exporters' one, also without the parameter.
    constexpr int AnneeInconnue = 1604;
    if (date.annee == AnneeInconnue ||
        (params.omettreAnnee &&
         (params.anneeOmise.isEmpty() || params.anneeOmise.toInt() == date.annee)))
        date.annee = 0;
    return date;
}

void Carte::ajouterDate(const Propriete& p, const Parametres& params)
{
    if (egalSansCasse(p.nom, "BDAY")) {
        if (!m_contact.naissance.valide()) m_contact.naissance = dateDeCarte(p, params);
        return;
    }
    const DateNaissance date = dateDeCarte(p, params);
    if (!date.valide()) return;
    if (egalSansCasse(p.nom, "X-ABDATE"))
        m_datesApple.append({p.groupe.toByteArray().toUpper(), date, params.type.toByteArray()});
    else
        m_contact.autresDates.append(
            {egalSansCasse(p.nom, "DEATHDATE") ? AutreDate::Deces : AutreDate::Mariage, date, {}});
}

void Carte::ajouterDateApple(const Propriete& p, const Parametres& params, Decodeurs& decodeurs)
{
    const QByteArray octets =
        params.quotedPrintable ? decoderQuotedPrintable(p.valeur) : p.valeur.toByteArray();
    m_libellesApple.insert(p.groupe.toByteArray().toUpper(),
                           desechapper(decodeurs.Texte(octets, params.charset)).simplified());
}

// The standard labels the user's language names, by their English word.
struct Standard {
    QStringView mot;
    LibelleStandard libelle;
};
constexpr Standard Standards[] = {{u"Other", LibelleStandard::Autre},
                                  {u"Home", LibelleStandard::Domicile},
                                  {u"Work", LibelleStandard::Travail},
                                  {u"School", LibelleStandard::Ecole}};

// A date with its label. The address books' own labels are written
// "_$!<Anniversary>!$_", and a TYPE value is one of theirs too: the wedding
// anniversary, a standard label, or the word inside; any other label as
// written.
AutreDate dateLibellee(const DateNaissance& date, QString libelle, bool type)
{
    const bool enveloppe =
        libelle.size() >= 8 && libelle.startsWith(u"_$!<") && libelle.endsWith(u">!$_");
    if (enveloppe) libelle = libelle.sliced(4).chopped(4);
    if (libelle.compare(u"Anniversary", Qt::CaseInsensitive) == 0)
        return {AutreDate::Mariage, date, {}};
    if (enveloppe || type) {
        for (const Standard& s : Standards)
            if (libelle.compare(s.mot, Qt::CaseInsensitive) == 0)
                return {AutreDate::Libelle, date, s.mot.toString(), s.libelle};
    }
    return {AutreDate::Libelle, date, libelle};
}

void Carte::terminerDatesApple()
{
    for (const DateApple& d : std::as_const(m_datesApple)) {
        const auto libelle =
            d.groupe.isEmpty() ? m_libellesApple.cend() : m_libellesApple.constFind(d.groupe);
        if (libelle != m_libellesApple.cend())
            m_contact.autresDates.append(dateLibellee(d.date, *libelle, false));
        else
            m_contact.autresDates.append(dateLibellee(d.date, QString::fromUtf8(d.type), true));
    }
}

void Carte::ajouterTexte(QByteArrayView nom, const QString& texte)
{
    if (egalSansCasse(nom, "N")) {
        if (m_nLu) return;
        m_nLu = true;
        const QList<QStringView> composantes = separer(texte, u';');
        m_contact.nom = composante(composantes, 0, !m_version21);
        m_contact.prenom = composante(composantes, 1, !m_version21);
    } else if (egalSansCasse(nom, "FN")) {
        if (!m_fnLu) m_nomComplet = desechapper(texte).trimmed();
        m_fnLu = true;
    } else if (egalSansCasse(nom, "ORG")) {
        if (!m_orgLu) m_contact.societe = composante(separer(texte, u';'), 0, false);
        m_orgLu = true;
    } else if (egalSansCasse(nom, "EMAIL")) {
        m_contact.emails.append(desechapper(texte).trimmed());
    } else if (egalSansCasse(nom, "TEL")) {
        QString tel = desechapper(texte).trimmed();
        if (tel.startsWith(u"tel:", Qt::CaseInsensitive)) tel.remove(0, 4);
        m_contact.telephones.append(tel);
    } else if (egalSansCasse(nom, "UID")) {
        if (!m_uidLu) m_contact.uid = sansEspaces(desechapper(texte));
        m_uidLu = true;
    } else if (egalSansCasse(nom, "CATEGORIES")) {
        AjouterGroupes(texte);
    } else if (egalSansCasse(nom, ExclusionNextcloud)) {
        m_contact.exclu = m_contact.exclu || ValeurExclut(desechapper(texte));
    }
}

// Comma-separated, a comma inside a group's name escaped ("Amis\, proches").
void Carte::AjouterGroupes(const QString& texte)
{
    for (QStringView v : separer(texte, u',')) {
        const QString groupe = desechapper(v).simplified();
        if (!groupe.isEmpty() && !m_contact.groupes.contains(groupe))
            m_contact.groupes.append(groupe);
    }
}

Contact Carte::terminer()
{
    // Without a name in N, the formatted name stands in, so that no row is nameless.
    if (m_contact.prenom.isEmpty() && m_contact.nom.isEmpty()) m_contact.prenom = m_nomComplet;
    if (uidUtilisable(m_contact.uid))
        m_contact.cle = m_contact.uid;
    else
        m_contact.uid = m_empreinte.identifiant();
    terminerDatesApple();
    return std::move(m_contact);
}

bool estMarque(const Propriete& p, QByteArrayView nom)
{
    // Some phones write "END:VCARD.": the periods after the word are a typo.
    QByteArrayView valeur = sansEspaces(p.valeur);
    while (valeur.endsWith('.'))
        valeur.chop(1);
    return egalSansCasse(p.nom, nom) && egalSansCasse(valeur, "VCARD");
}

} // namespace

bool LecteurVCard::lire(QByteArrayView octets, const std::function<bool(const Contact&)>& recevoir,
                        const QString& fichier)
{
    LignesVCard lignes(octets, &proprieteUtile, m_tampon);
    std::optional<Carte> carte;
    const auto rendre = [&] {
        Contact contact = carte->terminer();
        contact.fichier = fichier; // shared, not copied
        if (contact.cle.isEmpty()) contact.cle = CleSansUid(fichier, contact.prenom, contact.nom);
        carte.reset();
        return recevoir(contact);
    };
    int profondeur = 0;     // inside a card nested by a 2.1 AGENT
    bool agentVide = false; // the previous line was "AGENT:" with its card to follow
    QByteArrayView ligne;
    while (lignes.ligneSuivante(ligne)) {
        Propriete p;
        if (!decouper(ligne, p)) {
            agentVide = false;
            continue;
        }
        const bool debut = estMarque(p, "BEGIN");
        const bool fin = estMarque(p, "END");
        if (carte && (profondeur > 0 || (debut && agentVide))) {
            profondeur += debut ? 1 : (fin ? -1 : 0);
            agentVide = false;
            continue;
        }
        agentVide = false;
        if (debut) {
            carte.emplace(); // an unfinished card before this one is dropped
        } else if (carte && fin) {
            if (!rendre()) return false;
        } else if (carte) {
            agentVide = egalSansCasse(p.nom, "AGENT") && sansEspaces(p.valeur).isEmpty();
            if (proprieteUtile(p.nom)) carte->ajouter(p, ligne, m_decodeurs);
        }
    }
    // A last card cut by the end of the file lost only its end line.
    return !carte || rendre();
}

QList<Contact> lireCartes(QByteArrayView octets)
{
    QList<Contact> contacts;
    LecteurVCard().lire(octets, [&](const Contact& c) {
        contacts.append(c);
        return true;
    });
    return contacts;
}

} // namespace VCard
