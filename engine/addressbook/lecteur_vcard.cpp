#include "engine/addressbook/lecteur_vcard.h"

#include "engine/addressbook/lignes_vcard.h"

#include <QHash>

namespace VCard
{

namespace
{

// The wedding anniversary, as the standard and the address books write it.
bool EstMariage(QByteArrayView nom)
{
    return EgalSansCasse(nom, "ANNIVERSARY") || EgalSansCasse(nom, "X-ANNIVERSARY") ||
           EgalSansCasse(nom, "X-EVOLUTION-ANNIVERSARY") ||
           EgalSansCasse(nom, "X-KADDRESSBOOK-X-ANNIVERSARY") ||
           EgalSansCasse(nom, "X-MS-ANNIVERSARY");
}

// The properties whose whole text the reader needs; photos and the rest are
// passed over without being copied or decoded.
bool ProprieteUtile(QByteArrayView nom)
{
    switch (nom.size()) {
    case 1:
        return nom[0] == 'N' || nom[0] == 'n';
    case 2:
        return EgalSansCasse(nom, "FN");
    case 3:
        return EgalSansCasse(nom, "END") || EgalSansCasse(nom, "ORG") ||
               EgalSansCasse(nom, "TEL") || EgalSansCasse(nom, "UID");
    case 4:
        return EgalSansCasse(nom, "BDAY");
    case 5:
        return EgalSansCasse(nom, "BEGIN") || EgalSansCasse(nom, "EMAIL") ||
               EgalSansCasse(nom, "AGENT");
    case 7:
        return EgalSansCasse(nom, "VERSION");
    case 8:
        return EgalSansCasse(nom, "X-ABDATE");
    case 9:
        return EgalSansCasse(nom, "X-ABLABEL") || EgalSansCasse(nom, "DEATHDATE");
    default:
        return EstMariage(nom);
    }
}

using VCard::SansEspaces;

QString SansEspaces(const QString& v)
{
    qsizetype debut = 0, fin = v.size();
    while (debut < fin && (v[debut] == u' ' || v[debut] == u'\t'))
        ++debut;
    while (fin > debut && (v[fin - 1] == u' ' || v[fin - 1] == u'\t'))
        --fin;
    return v.sliced(debut, fin - debut);
}

// One component of a structured value; from 3.0 on, commas separate its values.
QString Composante(const QList<QStringView>& composantes, int i, bool virgules)
{
    if (i >= composantes.size()) return {};
    if (!virgules) return Desechapper(composantes[i]).trimmed();
    QStringList valeurs;
    for (QStringView v : Separer(composantes[i], u',')) {
        const QString texte = Desechapper(v).trimmed();
        if (!texte.isEmpty()) valeurs.append(texte);
    }
    return valeurs.join(u' ');
}

// The card being read.
class Carte
{
public:
    void Ajouter(const Propriete& p, QByteArrayView ligne, Decodeurs& decodeurs);
    Contact Terminer();

private:
    void AjouterDate(const Propriete& p, const Parametres& params);
    void AjouterTexte(QByteArrayView nom, const QString& texte);
    void AjouterDateApple(const Propriete& p, const Parametres& params, Decodeurs& decodeurs);
    void TerminerDatesApple();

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

void Carte::Ajouter(const Propriete& p, QByteArrayView ligne, Decodeurs& decodeurs)
{
    if (EgalSansCasse(p.nom, "N") || EgalSansCasse(p.nom, "FN") || EgalSansCasse(p.nom, "BDAY")) {
        m_empreinte.Ajouter(ligne);
        m_empreinte.Ajouter("\n");
    }
    if (EgalSansCasse(p.nom, "VERSION")) {
        m_version21 = SansEspaces(p.valeur).startsWith("2.");
        return;
    }
    const Parametres params = LireParametres(p.parametres);
    if (params.base64) return;
    if (EgalSansCasse(p.nom, "BDAY") || EgalSansCasse(p.nom, "X-ABDATE") ||
        EgalSansCasse(p.nom, "DEATHDATE") || EstMariage(p.nom)) {
        AjouterDate(p, params);
        return;
    }
    if (EgalSansCasse(p.nom, "X-ABLABEL")) {
        AjouterDateApple(p, params, decodeurs);
        return;
    }
    if (EgalSansCasse(p.nom, "AGENT")) return;
    const QByteArray octets =
        params.quotedPrintable ? DecoderQuotedPrintable(p.valeur) : p.valeur.toByteArray();
    AjouterTexte(p.nom, decodeurs.Texte(octets, params.charset));
}

// A date of the card, with the birthday's forms and placeholder years;
// invalid for none.
DateNaissance DateDeCarte(const Propriete& p, const Parametres& params)
{
    if (params.valeurTexte) return {};
    DateNaissance date = LireDate(params.quotedPrintable ? DecoderQuotedPrintable(p.valeur)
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

void Carte::AjouterDate(const Propriete& p, const Parametres& params)
{
    if (EgalSansCasse(p.nom, "BDAY")) {
        if (!m_contact.naissance.valide()) m_contact.naissance = DateDeCarte(p, params);
        return;
    }
    const DateNaissance date = DateDeCarte(p, params);
    if (!date.valide()) return;
    if (EgalSansCasse(p.nom, "X-ABDATE"))
        m_datesApple.append({p.groupe.toByteArray().toUpper(), date, params.type.toByteArray()});
    else
        m_contact.autresDates.append(
            {EgalSansCasse(p.nom, "DEATHDATE") ? AutreDate::Deces : AutreDate::Mariage, date, {}});
}

void Carte::AjouterDateApple(const Propriete& p, const Parametres& params, Decodeurs& decodeurs)
{
    const QByteArray octets =
        params.quotedPrintable ? DecoderQuotedPrintable(p.valeur) : p.valeur.toByteArray();
    m_libellesApple.insert(p.groupe.toByteArray().toUpper(),
                           Desechapper(decodeurs.Texte(octets, params.charset)).simplified());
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
AutreDate DateLibellee(const DateNaissance& date, QString libelle, bool type)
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

void Carte::TerminerDatesApple()
{
    for (const DateApple& d : std::as_const(m_datesApple)) {
        const auto libelle = d.groupe.isEmpty() ? m_libellesApple.cend()
                                                : m_libellesApple.constFind(d.groupe);
        if (libelle != m_libellesApple.cend())
            m_contact.autresDates.append(DateLibellee(d.date, *libelle, false));
        else
            m_contact.autresDates.append(DateLibellee(d.date, QString::fromUtf8(d.type), true));
    }
}

void Carte::AjouterTexte(QByteArrayView nom, const QString& texte)
{
    if (EgalSansCasse(nom, "N")) {
        if (m_nLu) return;
        m_nLu = true;
        const QList<QStringView> composantes = Separer(texte, u';');
        m_contact.nom = Composante(composantes, 0, !m_version21);
        m_contact.prenom = Composante(composantes, 1, !m_version21);
    } else if (EgalSansCasse(nom, "FN")) {
        if (!m_fnLu) m_nomComplet = Desechapper(texte).trimmed();
        m_fnLu = true;
    } else if (EgalSansCasse(nom, "ORG")) {
        if (!m_orgLu) m_contact.societe = Composante(Separer(texte, u';'), 0, false);
        m_orgLu = true;
    } else if (EgalSansCasse(nom, "EMAIL")) {
        m_contact.emails.append(Desechapper(texte).trimmed());
    } else if (EgalSansCasse(nom, "TEL")) {
        QString tel = Desechapper(texte).trimmed();
        if (tel.startsWith(u"tel:", Qt::CaseInsensitive)) tel.remove(0, 4);
        m_contact.telephones.append(tel);
    } else if (EgalSansCasse(nom, "UID")) {
        if (!m_uidLu) m_contact.uid = SansEspaces(Desechapper(texte));
        m_uidLu = true;
    }
}

Contact Carte::Terminer()
{
    // Without a name in N, the formatted name stands in, so that no row is nameless.
    if (m_contact.prenom.isEmpty() && m_contact.nom.isEmpty()) m_contact.prenom = m_nomComplet;
    if (!UidUtilisable(m_contact.uid)) m_contact.uid = m_empreinte.Identifiant();
    TerminerDatesApple();
    return std::move(m_contact);
}

bool EstMarque(const Propriete& p, QByteArrayView nom)
{
    // Some phones write "END:VCARD.": the periods after the word are a typo.
    QByteArrayView valeur = SansEspaces(p.valeur);
    while (valeur.endsWith('.'))
        valeur.chop(1);
    return EgalSansCasse(p.nom, nom) && EgalSansCasse(valeur, "VCARD");
}

} // namespace

bool LecteurVCard::Lire(QByteArrayView octets, const std::function<bool(const Contact&)>& recevoir,
                       const QString& fichier)
{
    LignesVCard lignes(octets, &ProprieteUtile, m_tampon);
    std::optional<Carte> carte;
    const auto rendre = [&] {
        Contact contact = carte->Terminer();
        contact.fichier = fichier; // shared, not copied
        carte.reset();
        return recevoir(contact);
    };
    int profondeur = 0;     // inside a card nested by a 2.1 AGENT
    bool agentVide = false; // the previous line was "AGENT:" with its card to follow
    QByteArrayView ligne;
    while (lignes.Suivante(ligne)) {
        Propriete p;
        if (!Decouper(ligne, p)) {
            agentVide = false;
            continue;
        }
        const bool debut = EstMarque(p, "BEGIN");
        const bool fin = EstMarque(p, "END");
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
            agentVide = EgalSansCasse(p.nom, "AGENT") && SansEspaces(p.valeur).isEmpty();
            if (ProprieteUtile(p.nom)) carte->Ajouter(p, ligne, m_decodeurs);
        }
    }
    // A last card cut by the end of the file lost only its end line.
    return !carte || rendre();
}

QList<Contact> LireCartes(QByteArrayView octets)
{
    QList<Contact> contacts;
    LecteurVCard().Lire(octets, [&](const Contact& c) {
        contacts.append(c);
        return true;
    });
    return contacts;
}

} // namespace VCard
