/*
 * Turns the bytes of a vCard property line into usable values. decouper cuts a logical line into
 * views of its name, group, parameters and value; lireParametres reads the parameters into flags
 * that say how the value must be decoded. The value then goes through decoderQuotedPrintable and
 * Decodeurs::Texte to become text, which separer and desechapper split and unescape, while
 * lireDate reads birthdays. Empreinte hashes chosen lines into an identifier for cards without a
 * usable UID.
 */
#include "engine/addressbook/valeurs_vcard.h"

#include "common/encodings/nettoyage.h"

#include <QDate>

#include <algorithm>

namespace VCard
{

namespace
{

// ASCII only: every byte outside a to z, including those of UTF-8 sequences, is returned
// unchanged.
char majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

QByteArrayView sansGuillemets(QByteArrayView v)
{
    v = sansEspaces(v);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.sliced(1, v.size() - 2);
    return v;
}

int valeurHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = majuscule(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Position of the first `cible` outside double quotes, from `debut`; -1 if none.
qsizetype horsGuillemets(QByteArrayView v, char cible, qsizetype debut)
{
    // Each quote toggles the state, so an unbalanced quote hides every later `cible` and the
    // result is -1.
    bool entre = false;
    for (qsizetype i = debut; i < v.size(); ++i) {
        if (v[i] == '"')
            entre = !entre;
        else if (v[i] == cible && !entre)
            return i;
    }
    return -1;
}

// Keeps the first of the comma-separated TYPE values that is not "pref".
void ajouterTypes(QByteArrayView valeurs, Parametres& p)
{
    // Stops as soon as a type is kept, so later TYPE parameters and values never replace it;
    // "pref,HOME" gives HOME after skipping pref.
    while (p.type.isEmpty() && !valeurs.isEmpty()) {
        qsizetype virgule = valeurs.indexOf(',');
        if (virgule < 0) virgule = valeurs.size();
        const QByteArrayView valeur = sansEspaces(valeurs.first(virgule));
        if (!egalSansCasse(valeur, "PREF")) p.type = valeur;
        valeurs = valeurs.sliced(std::min(virgule + 1, valeurs.size()));
    }
}

void appliquerParametre(QByteArrayView segment, Parametres& p)
{
    segment = sansEspaces(segment);
    const qsizetype egal = segment.indexOf('=');
    // A bare word is the 2.1 form: 8BIT and 7BIT change nothing, and any other word, such as HOME
    // in "TEL;HOME:", is taken as a TYPE value.
    if (egal < 0) {
        if (egalSansCasse(segment, "QUOTED-PRINTABLE"))
            p.quotedPrintable = true;
        else if (egalSansCasse(segment, "BASE64"))
            p.base64 = true;
        else if (!egalSansCasse(segment, "8BIT") && !egalSansCasse(segment, "7BIT"))
            ajouterTypes(segment, p);
        return;
    }
    const QByteArrayView cle = sansEspaces(segment.first(egal));
    const QByteArrayView valeur = sansGuillemets(segment.sliced(egal + 1));
    if (egalSansCasse(cle, "ENCODING")) {
        // ENCODING sets both flags at once, so ENCODING=8BIT after a bare QUOTED-PRINTABLE clears
        // it.
        p.quotedPrintable = egalSansCasse(valeur, "QUOTED-PRINTABLE");
        p.base64 = egalSansCasse(valeur, "BASE64") || egalSansCasse(valeur, "B");
    } else if (egalSansCasse(cle, "CHARSET")) {
        p.charset = valeur;
    } else if (egalSansCasse(cle, "VALUE")) {
        p.valeurTexte = egalSansCasse(valeur, "text");
    } else if (egalSansCasse(cle, "TYPE")) {
        ajouterTypes(valeur, p);
    } else if (egalSansCasse(cle, "X-APPLE-OMIT-YEAR")) {
        p.omettreAnnee = true;
        p.anneeOmise = valeur;
    }
}

// The digits of `v` as a number; -1 unless every character is a digit.
int nombre(QByteArrayView v)
{
    if (v.isEmpty()) return -1;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

DateNaissance valider(int annee, int mois, int jour)
{
    if (annee < 0 || mois < 1 || mois > 12 || jour < 1) return {};
    // A date without a year may be 29 February.
    if (jour > QDate(annee > 0 ? annee : 2000, mois, 1).daysInMonth()) return {};
    return {jour, mois, annee};
}

DateNaissance dateSansAnnee(QByteArrayView v)
{
    // Example: "0524" gives month 5, day 24 with year 0; "05-24" is read the same way after its
    // dash.
    if (v.size() == 4) return valider(0, nombre(v.first(2)), nombre(v.sliced(2)));
    if (v.size() == 5 && v[2] == '-') return valider(0, nombre(v.first(2)), nombre(v.sliced(3)));
    return {};
}

} // namespace

QByteArrayView sansEspaces(QByteArrayView v)
{
    // A stray CR left by a broken line end counts as a space.
    auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!v.isEmpty() && blanc(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && blanc(v.back()))
        v.chop(1);
    return v;
}

bool egalSansCasse(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (majuscule(a[i]) != majuscule(b[i])) return false;
    return true;
}

bool decouper(QByteArrayView ligne, Propriete& p)
{
    qsizetype fin = 0;
    // The name ends at the first ';' or ':'; only the search for the value's colon is quote-aware,
    // since a quoted parameter such as LABEL="a:b" may hold one.
    while (fin < ligne.size() && ligne[fin] != ';' && ligne[fin] != ':')
        ++fin;
    if (fin == ligne.size()) return false;
    qsizetype deuxPoints = fin;
    if (ligne[fin] == ';') {
        deuxPoints = horsGuillemets(ligne, ':', fin + 1);
        if (deuxPoints < 0) return false;
        p.parametres = ligne.sliced(fin + 1, deuxPoints - fin - 1);
    } else {
        p.parametres = {};
    }
    p.nom = ligne.first(fin);
    p.groupe = {};
    // The last dot splits the group: "item1.EMAIL;TYPE=INTERNET:a@b" gives group item1, name
    // EMAIL, parameters TYPE=INTERNET and value a@b.
    if (const qsizetype point = p.nom.lastIndexOf('.'); point >= 0) {
        p.groupe = p.nom.first(point);
        p.nom = p.nom.sliced(point + 1);
    }
    p.valeur = ligne.sliced(deuxPoints + 1);
    return true;
}

Parametres lireParametres(QByteArrayView parametres)
{
    Parametres p;
    qsizetype debut = 0;
    // A trailing ';' leaves an empty last segment, which appliquerParametre ignores; debut then
    // passes the size and ends the loop.
    while (debut <= parametres.size() && !parametres.isEmpty()) {
        qsizetype fin = horsGuillemets(parametres, ';', debut);
        if (fin < 0) fin = parametres.size();
        appliquerParametre(parametres.sliced(debut, fin - debut), p);
        debut = fin + 1;
    }
    return p;
}

QByteArray decoderQuotedPrintable(QByteArrayView v)
{
    QByteArray sortie;
    sortie.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != '=') {
            sortie.append(v[i]);
            continue;
        }
        // Example: "=41" becomes 'A' (4*16+1 = 65), and lower-case hex digits are accepted; "=4"
        // at the end has too few digits, so '=' and '4' are kept as written.
        if (i + 2 < v.size() && valeurHexa(v[i + 1]) >= 0 && valeurHexa(v[i + 2]) >= 0) {
            sortie.append(char(valeurHexa(v[i + 1]) * 16 + valeurHexa(v[i + 2])));
            i += 2;
        } else if (i + 1 < v.size()) {
            sortie.append('='); // not an escape: kept as written
        }
        // a final '=' is a soft line break with nothing after it
    }
    return sortie;
}

QString Decodeurs::Texte(QByteArrayView octets, QByteArrayView charset)
{
    const bool utf8 = egalSansCasse(charset, "UTF-8") || egalSansCasse(charset, "UTF8");
    if (!charset.isEmpty() && !utf8) {
        auto it = m_decodeurs.find(charset.toByteArray());
        if (it == m_decodeurs.end()) {
            // A file may name any number of charsets: keep only a few.
            if (m_decodeurs.size() >= 16) m_decodeurs.clear();
            auto decodeur = std::make_shared<QStringDecoder>(charset.toByteArray().constData());
            // An unknown charset is stored as a null decoder, so it is not built again and its
            // text falls through to the UTF-8 or Windows-1252 choice below.
            if (!decodeur->isValid()) decodeur.reset();
            it = m_decodeurs.insert(charset.toByteArray(), decodeur);
        }
        if (*it) {
            QString texte = (*it)->decode(octets);
            (*it)->resetState();
            return texte;
        }
    }
    return octets.isValidUtf8() ? QString::fromUtf8(octets) : Fncts::depuisWindows1252(octets);
}

QList<QStringView> separer(QStringView valeur, QChar separateur)
{
    QList<QStringView> parts;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        // A backslash skips the character after it, so "a\;b;c" splits at ';' into "a\;b" and "c";
        // an empty value still gives one empty part.
        if (valeur[i] == u'\\')
            ++i;
        else if (valeur[i] == separateur) {
            parts.append(valeur.sliced(debut, i - debut));
            debut = i + 1;
        }
    }
    parts.append(valeur.sliced(debut));
    return parts;
}

QString desechapper(QStringView valeur)
{
    if (!valeur.contains(u'\\')) return valeur.toString();
    QString sortie;
    sortie.reserve(valeur.size());
    for (qsizetype i = 0; i < valeur.size(); ++i) {
        if (valeur[i] != u'\\' || i + 1 == valeur.size()) {
            sortie.append(valeur[i]);
            continue;
        }
        const QChar suivant = valeur[++i];
        sortie.append((suivant == u'n' || suivant == u'N') ? QChar(u'\n') : suivant);
    }
    return sortie;
}

DateNaissance lireDate(QByteArrayView v)
{
    v = sansEspaces(v);
    // The yearless form may carry a time after a 'T', which is cut before the four or five date
    // characters are read.
    if (v.startsWith("--")) {
        v = v.sliced(2);
        const qsizetype t = v.indexOf('T');
        return dateSansAnnee(t >= 0 ? v.first(t) : v);
    }
    qsizetype t = v.indexOf('T');
    // A date-time written with a space instead of 'T' is cut there too, leaving "1970-05-24" or
    // "19700524" to match a length below.
    if (t < 0) t = v.indexOf(' ');
    if (t >= 0) v = v.first(t);
    if (v.size() == 8)
        return valider(nombre(v.first(4)), nombre(v.sliced(4, 2)), nombre(v.sliced(6)));
    if (v.size() == 10 && v[4] == '-' && v[7] == '-')
        return valider(nombre(v.first(4)), nombre(v.sliced(5, 2)), nombre(v.sliced(8)));
    return {};
}

void Empreinte::ajouter(QByteArrayView octets)
{
    // Two polynomial hashes whose products stay exact in a double, so that an
    // awk script can compute them too.
    for (char c : octets) {
        const quint64 b = static_cast<unsigned char>(c);
        // Each hash stays below its modulus, under 2^31, so hash*263+255 stays under 2^40, well
        // inside the 53 exact bits of a double.
        m_h1 = (m_h1 * 257 + b) % 2147483647u;
        m_h2 = (m_h2 * 263 + b) % 2147483629u;
    }
}

QString Empreinte::identifiant() const
{
    // Both hashes fit in 31 bits, so each gives at most eight hex digits, padded with zeros: the
    // identifier is always "vcf-" and 16 hex digits.
    return QStringLiteral("vcf-%1%2")
        .arg(m_h1, 8, 16, QLatin1Char('0'))
        .arg(m_h2, 8, 16, QLatin1Char('0'));
}

bool uidUtilisable(QStringView uid)
{
    if (uid.isEmpty() || uid == u"#") return false;
    for (QChar c : uid)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

} // namespace VCard
