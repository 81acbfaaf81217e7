/*
 * Reads a system name-day table into a map from case- and accent-folded first names to their days,
 * and looks up a contact's first name in it. Loading runs each line through the comment stripper,
 * which carries its state across lines, then through the date reader, then through the name
 * splitter. Every name found is added with the line's day. A lookup folds the asked name the same
 * way the keys were folded.
 */
#include "engine/namedays/fetes_prenoms.h"

#include <QFile>
#include <QRegularExpression>

namespace
{

// The table files are well under this; a larger file is not one of them.
constexpr qint64 TailleMaxTable = 4 * 1024 * 1024;

// The French table says each name in one of a few phrases.
const QStringView Phrases[] = {u"Aujourd'hui, c'est la St(e) ", u"N'oubliez pas les ",
                               u"Bonne fête aux ", u"C'est la Ste ", u"C'est la St "};

// Only the first three letters count, so "February" and "Feb." both give 2. An unknown word gives
// 0, which the range check in lireJour then rejects.
int MoisAnglais(QStringView mot)
{
    static const QStringView Mois[] = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                       u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
    for (int i = 0; i < 12; ++i)
        if (mot.left(3).compare(Mois[i], Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

// The day a line begins with and where its text starts; nothing for a line
// without a date (LANG=…, a continuation line, a blank one).
std::optional<JourFete> lireJour(const QString& ligne, qsizetype& debutTexte)
{
    // Three forms are tried in turn: "10/02", "Feb 14" and "14 Feb". Each may be followed by an
    // asterisk and must be followed by white space before the text.
    static const QRegularExpression Numerique(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})\*?\s+)"));
    static const QRegularExpression MoisJour(
        QStringLiteral(R"(^([A-Za-z]{3})[A-Za-z]*\.?\s+(\d{1,2})\*?\s+)"));
    static const QRegularExpression JourMois(
        QStringLiteral(R"(^(\d{1,2})\s+([A-Za-z]{3})[A-Za-z]*\.?\s+)"));
    JourFete j;
    QRegularExpressionMatch m = Numerique.match(ligne);
    if (m.hasMatch()) {
        j = {m.capturedView(1).toInt(), m.capturedView(2).toInt()};
    } else if (m = MoisJour.match(ligne); m.hasMatch()) {
        j = {MoisAnglais(m.capturedView(1)), m.capturedView(2).toInt()};
    } else if (m = JourMois.match(ligne); m.hasMatch()) {
        j = {MoisAnglais(m.capturedView(2)), m.capturedView(1).toInt()};
    } else {
        return std::nullopt;
    }
    // A month word that MoisAnglais did not know arrives here as month 0 and drops the line.
    if (j.mois < 1 || j.mois > 12 || j.jour < 1 || j.jour > 31) return std::nullopt;
    // The match that succeeded ends after the white space, so for "Feb. 14\tSt Valentin" the text
    // starts at "St".
    debutTexte = m.capturedEnd(0);
    return j;
}

// The text without its C comments, `dansCommentaire` carried from line to line.
QString SansCommentaires(QStringView ligne, bool& dansCommentaire)
{
    QString reste;
    qsizetype i = 0;
    while (i < ligne.size()) {
        if (dansCommentaire) {
            const qsizetype fin = ligne.indexOf(u"*/", i);
            if (fin < 0) return reste;
            dansCommentaire = false;
            i = fin + 2;
            continue;
        }
        const qsizetype debut = ligne.indexOf(u"/*", i);
        if (debut < 0) {
            reste += ligne.mid(i);
            break;
        }
        reste += ligne.mid(i, debut - i);
        dansCommentaire = true;
        i = debut + 2;
    }
    return reste;
}

QStringList NomsDuTexte(QString texte)
{
    // Typographic apostrophes are made plain so that the phrases, written with "'", still match.
    texte.replace(u'’', u'\'');
    // At most one leading phrase is removed.
    for (const QStringView phrase : Phrases) {
        if (texte.startsWith(phrase)) {
            texte.remove(0, phrase.size());
            break;
        }
    }
    // "et aux" comes before "et" in the alternation so that it is consumed as a whole.
    static const QRegularExpression Separateurs(
        QStringLiteral(R"(\s*(?:[,;()!.]|\bet aux\b|\bet\b)\s*)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A piece is kept only if it is a single capitalised word: "Ábel et Gergely" gives "Ábel" and
    // "Gergely", while "Galette des rois" keeps its spaces and is rejected.
    static const QRegularExpression UnNom(QStringLiteral(R"(^\p{Lu}[\p{L}\p{M}'-]*$)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList noms;
    for (const QString& morceau : texte.split(Separateurs, Qt::SkipEmptyParts))
        if (UnNom.match(morceau).hasMatch()) noms.append(morceau);
    return noms;
}

} // namespace

QString PlierPrenom(QStringView nom)
{
    // Decomposing first turns "É" into "E" plus a combining accent. Dropping the non-spacing marks
    // and case folding then give "emile".
    const QString decompose = nom.toString().normalized(QString::NormalizationForm_D);
    QString plie;
    plie.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing) plie.append(c);
    return plie.toCaseFolded();
}

QString PrenomFete(const Contact& c)
{
    // The section skips empty parts, so leading or doubled spaces still yield the first word.
    const QString prenom = c.prenom.trimmed();
    // The vCard reader gives the formatted name as the first name of a card
    // without N: only its first word is a first name.
    if (c.nom.isEmpty()) return prenom.section(u' ', 0, 0, QString::SectionSkipEmpty);
    return prenom;
}

std::optional<FetesPrenoms> FetesPrenoms::lire(const QString& chemin)
{
    QFile f(chemin);
    // The size is checked before reading, and the read is capped at the same limit.
    if (!f.open(QIODevice::ReadOnly) || f.size() > TailleMaxTable) return std::nullopt;
    const QByteArray octets = f.read(TailleMaxTable);
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return depuisTexte(QString::fromUtf8(octets));
}

FetesPrenoms FetesPrenoms::depuisTexte(QStringView texte)
{
    FetesPrenoms table;
    bool dansCommentaire = false;
    // A trailing "\r" of a CRLF file stays on the line but is removed by the trim of the text.
    for (const QStringView brute : texte.split(u'\n')) {
        const QString ligne = SansCommentaires(brute, dansCommentaire);
        // Comments are stripped first, so a directive preceded only by a comment is still skipped.
        if (ligne.startsWith(u'#')) continue; // #include, #ifndef, #define, #endif
        qsizetype debutTexte = 0;
        const std::optional<JourFete> jour = lireJour(ligne, debutTexte);
        if (!jour) continue;
        for (const QString& nom : NomsDuTexte(ligne.mid(debutTexte).trimmed()))
            table.ajouter(nom, *jour);
    }
    return table;
}

void FetesPrenoms::ajouter(QStringView nom, JourFete jour)
{
    // Keys are folded, so "Emile" and "Émile" share one list. A day already on it is not added
    // twice.
    QList<JourFete>& jours = m_jours[PlierPrenom(nom)];
    if (!jours.contains(jour)) jours.append(jour);
}

QList<JourFete> FetesPrenoms::jours(QStringView prenom) const
{
    QList<JourFete> resultat;
    const auto noter = [&](QStringView nom) {
        for (const JourFete& j : m_jours.value(PlierPrenom(nom)))
            if (!resultat.contains(j)) resultat.append(j);
    };
    // The whole name is looked up first. For "Jean-Marc" that is "jean-marc", then "jean" and
    // "marc". A one-word name is not looked up a second time.
    noter(prenom);
    const QList<QStringView> parties =
        prenom.split(QRegularExpression(QStringLiteral(R"([\s-]+)")), Qt::SkipEmptyParts);
    if (parties.size() > 1)
        for (const QStringView partie : parties)
            noter(partie);
    return resultat;
}
