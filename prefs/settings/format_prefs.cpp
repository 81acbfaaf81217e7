/*
 * Defines the preferences file's vocabulary: the stored name of each key, how a line splits into
 * key and value, and the text forms of booleans, integers, tab lists, home-relative paths and
 * multi-line texts. Each reader here has a writer that the saving code uses to produce the form it
 * reads: lireLigne with nomCle and Separateur, lireBooleen with ecrireBooleen, depuisCheminMaison
 * with versCheminMaison, LireLignes with EchapperLignes.
 */
#include "prefs/settings/format_prefs.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Prefs
{

namespace
{

// Indexed by Cle, so the names must follow the enum's order. An extra name fails to compile, while
// a missing one leaves an empty name at the end. These are the texts in existing files: a renamed
// entry turns old lines of that key into unknown lines.
constexpr std::array<QStringView, NombreCles> nomsDe = {
    u"Date Launch",
    u"Auto Check Update",
    u"Volume Sonore",
    u"Deja Envoye Don 03",
    u"ListBoxes Police Taille Haut",
    u"Pas Rechercher si meme jour",
    u"Afficher Compagnie",
    u"Afficher Telephone",
    u"Fenetre WinMain",
    u"Fichier Export",
    u"Fichier Texte",
    u"Derniere Date",
    u"Tolerance Inf",
    u"Tolerance Sup",
    u"Chercher Ds AddressBook",
    u"Chercher Ds FichierTexte",
    u"Encodage Source",
    u"Format Date",
    u"Evenements Importants",
    u"Dates Evenmts Importants",
    u"IDpers Evenmts Importants",
    u"Carnet Adresses",
    u"Rappel Avance",
    u"Rappel Connexion",
    u"Afficher Autres Dates",
    u"Jour Bissextile",
    u"Personnes Exclues",
    u"Noms Personnes Exclues",
    u"Groupes Choisis",
    u"Jalons Jours",
    u"Rappel Avance Jalons",
    u"Rappel Jours",
    u"Voeux Sujet",
    u"Voeux Corps",
    u"Voeux Sujet Mariage",
    u"Voeux Corps Mariage",
    u"Fetes Prenoms",
    u"Calendrier Bureau",
};

} // namespace

QString nomCle(Cle cle)
{
    return nomsDe[std::size_t(cle)].toString();
}

std::optional<Cle> cleDeNom(QStringView nom)
{
    // Linear search over all the names, letter case ignored.
    for (std::size_t i = 0; i < nomsDe.size(); ++i)
        if (nom.compare(nomsDe[i], Qt::CaseInsensitive) == 0) return Cle(i);
    return std::nullopt;
}

std::optional<Ligne> lireLigne(const QString& ligne)
{
    const qsizetype pos = ligne.indexOf(Separateur);
    if (pos < 0) return std::nullopt;
    const std::optional<Cle> cle = cleDeNom(QStringView(ligne).left(pos));
    if (!cle) return std::nullopt;
    // The value starts right after the five characters of the first separator; any later separator
    // stays inside the value.
    return Ligne{*cle, ligne.mid(pos + Separateur.size())};
}

bool lireBooleen(QStringView valeur)
{
    return valeur.compare(u"True", Qt::CaseInsensitive) == 0;
}

QString ecrireBooleen(bool valeur)
{
    return valeur ? QStringLiteral("True") : QStringLiteral("False");
}

int lireEntier(QStringView valeur)
{
    valeur = valeur.trimmed();
    bool negatif = false;
    if (!valeur.isEmpty() && (valeur.front() == u'-' || valeur.front() == u'+')) {
        negatif = valeur.front() == u'-';
        valeur = valeur.mid(1);
    }
    // The digit accumulation is capped at one past INT_MAX, so it cannot overflow qint64.
    // "-2147483648" still reaches INT_MIN after negation, while "99999999999" becomes INT_MAX and
    // "-7.9" becomes -7.
    constexpr qint64 plafond = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 n = 0;
    for (const QChar c : valeur) {
        if (c < u'0' || c > u'9') break; // the fraction is cut off
        n = std::min(plafond, n * 10 + (c.unicode() - u'0'));
    }
    n = negatif ? -n : n;
    return int(
        std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int versInt16(int valeur)
{
    return std::clamp(valeur, int(std::numeric_limits<qint16>::min()),
                      int(std::numeric_limits<qint16>::max()));
}

QStringList lireListe(const QString& valeur)
{
    return valeur.isEmpty() ? QStringList() : valeur.split(u'\t');
}

QString versCheminMaison(const QString& chemin, const QString& maison)
{
    // Letter case counts: two home folders may differ only by it here.
    if (maison.isEmpty() || !chemin.startsWith(maison)) return chemin;
    // Keeps the home folder's final ":": with maison ":Volumes:home:" (14 characters),
    // ":Volumes:home:Docs:f.txt" is stored from position 13 as ":Docs:f.txt".
    return chemin.mid(maison.size() - 1);
}

QString depuisCheminMaison(const QString& valeur, const QString& maison)
{
    if (!valeur.startsWith(u':') || maison.isEmpty()) return valeur;
    // The home folder without its final ":" plus ":Docs:f.txt" gives the full path back. Any value
    // starting with ":" is taken as home-relative.
    return maison.chopped(1) + valeur;
}

QString valeurSure(QString valeur, bool dansListe)
{
    for (QChar& c : valeur)
        if (c == u'\n' || c == u'\r' || (dansListe && c == u'\t')) c = u' ';
    return valeur;
}

QString EchapperLignes(const QString& texte)
{
    QString valeur;
    valeur.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // Backslashes are doubled, so a literal backslash-n in the text is written as three
        // characters and LireLignes does not turn it into a line end.
        if (c == u'\\') {
            valeur.append(QStringLiteral("\\\\"));
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line end.
            if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n') ++i;
            // A lone CR, a lone LF and CR LF all become the same two characters, so LireLignes
            // gives back LF in each case.
            valeur.append(QStringLiteral("\\n"));
        } else {
            valeur.append(c);
        }
    }
    return valeur;
}

QString LireLignes(QStringView valeur)
{
    QString texte;
    texte.reserve(valeur.size());
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        const QChar c = valeur[i];
        const QChar suivant = i + 1 < valeur.size() ? valeur[i + 1] : QChar();
        // A backslash followed by anything else, or standing last in the value, is kept as it is.
        if (c == u'\\' && (suivant == u'\\' || suivant == u'n')) {
            texte.append(suivant == u'n' ? QChar(u'\n') : QChar(u'\\'));
            ++i;
        } else {
            texte.append(c);
        }
    }
    return texte;
}

} // namespace Prefs
