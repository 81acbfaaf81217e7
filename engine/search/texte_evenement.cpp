#include "engine/search/texte_evenement.h"

#include "engine/dates/fenetre.h"
#include "engine/list/champs_ligne.h"
#include "engine/search/redaction.h"
#include "engine/types/entiers_texte.h"

#include <iterator>

namespace
{

bool estControleFixe(char16_t c)
{
    return c <= 8 || c == 11 || c == 12 || (c >= 14 && c <= 31);
}

// The characters to delete: a table for ASCII, the caller's list beyond it.
class Suppression
{
public:
    Suppression(QStringView remove, bool dropLineEnds) : m_remove(remove)
    {
        for (char16_t c = 0; c < 32; ++c)
            m_ascii[c] = estControleFixe(c);
        m_ascii[u'\r'] = m_ascii[u'\n'] = dropLineEnds;
        for (QChar c : remove) {
            if (c.unicode() < 128)
                m_ascii[c.unicode()] = true;
            else
                m_horsAscii = true;
        }
    }
    bool operator()(QChar c) const
    {
        const char16_t u = c.unicode();
        if (u < 128) return m_ascii[u];
        return m_horsAscii && m_remove.contains(c);
    }

private:
    bool m_ascii[128] = {};
    bool m_horsAscii = false;
    QStringView m_remove;
};

QString comprimer(QString texte, QStringView squeeze, bool trim)
{
    for (QChar c : squeeze) {
        QString resultat;
        resultat.reserve(texte.size());
        for (QChar x : std::as_const(texte))
            if (x != c || resultat.isEmpty() || resultat.back() != c) resultat.append(x);
        texte = std::move(resultat);
    }
    if (trim && !squeeze.isEmpty()) {
        qsizetype debut = 0;
        qsizetype fin = texte.size();
        while (debut < fin && squeeze.contains(texte.at(debut)))
            ++debut;
        while (fin > debut && squeeze.contains(texte.at(fin - 1)))
            --fin;
        texte = texte.mid(debut, fin - debut);
    }
    return texte;
}

// The length of `texte` cut to at most `maximum` characters, before a
// surrogate pair rather than inside it: half an emoji prints as "?".
qsizetype longueurCoupee(QStringView texte, qsizetype maximum)
{
    if (texte.size() <= maximum) return texte.size();
    return texte.at(maximum - 1).isHighSurrogate() && texte.at(maximum).isLowSurrogate()
               ? maximum - 1
               : maximum;
}

QString purger(const QString& texte, const Suppression& aSupprimer, qsizetype maximum,
               QStringView squeeze, bool trim)
{
    // Most texts are clean: keep the shared copy unless a character goes.
    qsizetype premier = 0;
    while (premier < texte.size() && !aSupprimer(texte.at(premier)))
        ++premier;
    QString resultat;
    if (premier == texte.size()) {
        resultat = texte;
    } else {
        resultat.reserve(texte.size());
        resultat.append(QStringView(texte).first(premier));
        for (qsizetype i = premier + 1; i < texte.size(); ++i)
            if (!aSupprimer(texte.at(i))) resultat.append(texte.at(i));
    }
    if (!squeeze.isEmpty()) resultat = comprimer(std::move(resultat), squeeze, trim);
    if (maximum > 0) resultat.truncate(longueurCoupee(resultat, maximum));
    return resultat;
}

// True when `texte` holds a character below U+0020: every one of them goes
// from an event text.
bool contientControle(QStringView texte)
{
    for (QChar c : texte)
        if (c.unicode() < 0x20) return true;
    return false;
}

} // namespace

QString purgeTexte(const QString& texte, qsizetype maximum, QStringView remove, QStringView squeeze,
                   bool trim, bool dropLineEnds)
{
    return purger(texte, Suppression(remove, dropLineEnds), maximum, squeeze, trim);
}

QString purgeEvenement(const QString& texte)
{
    // Line ends and the other controls go: every character below U+0020 but
    // the tab, which separates words as a space does and shows as one.
    constexpr qsizetype Maximum = LongueurEvenement;
    if (!contientControle(texte))
        return texte.size() > Maximum ? texte.first(longueurCoupee(texte, Maximum)) : texte;
    static const Suppression finsDeLigne({}, true);
    if (!texte.contains(u'\t')) return purger(texte, finsDeLigne, Maximum, {}, false);
    QString espaces = texte;
    espaces.replace(u'\t', u' ');
    return purger(espaces, finsDeLigne, Maximum, {}, false);
}

QString suffixeAge(QStringView symbole, int age, const QString& txtAns)
{
    QString s;
    ajouterSuffixeAge(s, symbole, age, txtAns);
    return s;
}

void ajouterSuffixeAge(QString& texte, QStringView symbole, int age, const QString& txtAns)
{
    // Most event texts are still shared with their line: the suffixed text is
    // written once into a string of its final size (1,000,000 lines: 0.50 of
    // the instructions of appending piece by piece, callgrind).
    QString s(texte.size() + tailleSuffixeAge(symbole, age, txtAns), Qt::Uninitialized);
    ecrireSuffixeAge(ecrireTexte(reinterpret_cast<char16_t*>(s.data()), texte), symbole, age,
                     txtAns);
    texte = std::move(s);
}

qsizetype tailleSuffixeAge(QStringView symbole, int age, const QString& txtAns)
{
    char16_t chiffres[12];
    return symbole.size() + (ecrireNombre(chiffres, age) - chiffres) + txtAns.size() + 3;
}

char16_t* ecrireSuffixeAge(char16_t* p, QStringView symbole, int age, const QString& txtAns)
{
    *p++ = EspaceInsec.unicode();
    p = ecrireTexte(p, symbole);
    *p++ = EspaceInsec.unicode();
    p = ecrireNombre(p, age);
    *p++ = EspaceInsec.unicode();
    return ecrireTexte(p, txtAns);
}

void ajouterSuffixeDate(QString& texte, QStringView symbole, QStringView libelle, int age,
                        const QString& txtAns)
{
    texte.append(EspaceInsec).append(symbole);
    if (!libelle.isEmpty()) texte.append(EspaceInsec).append(libelle);
    if (age > 0)
        texte.append(EspaceInsec).append(QString::number(age)).append(EspaceInsec).append(txtAns);
}

QString texteContact(const Contact& c, QDate naissance, bool avecAnnee, const ReglagesContact& r,
                     const QLocale& locale)
{
    QString texte = avecAnnee ? locale.toString(naissance, QLocale::ShortFormat)
                              : dateCourteSansAnnee(naissance, locale);
    auto ajouter = [&texte](const QString& partie) { texte.append(EspaceInsec).append(partie); };
    if (!c.prenom.isEmpty()) ajouter(c.prenom);
    if (!c.nom.isEmpty()) ajouter(c.nom);
    if (r.afficherCompagnie && !c.societe.isEmpty()) ajouter(c.societe);
    if (const QString email = premiereValeur(c.emails); !email.isEmpty())
        ajouter(u'<' + email + u'>');
    if (const QString tel = premiereValeur(c.telephones); r.afficherTelephone && !tel.isEmpty())
        ajouter(tel);
    return purgeEvenement(texte);
}

ChampsContact champsDe(const Contact& c, GenreDate genre, const QString& libelle,
                       qsizetype finContact, const ReglagesContact& r)
{
    ChampsContact champs;
    champs.genre = genre;
    // The names as the row joins them, with a plain space.
    champs.nom = purgeEvenement(c.prenom.isEmpty() || c.nom.isEmpty() ? c.prenom + c.nom
                                                                      : c.prenom + u' ' + c.nom);
    if (r.afficherCompagnie) champs.societe = purgeEvenement(c.societe);
    champs.prenom = purgeEvenement(c.prenom);
    champs.nomFamille = purgeEvenement(c.nom);
    champs.adresse = purgeEvenement(premiereValeur(c.emails));
    if (r.afficherTelephone) champs.telephone = purgeEvenement(premiereValeur(c.telephones));
    champs.libelle = libelle;
    champs.cle = c.cle;
    champs.finContact = finContact;
    return champs;
}
