/*
 * Cuts and fills localised texts at their value markers, and escapes or unescapes the "&" of
 * captions. fracTexte and avecValeurs both search for the same marker. fracTexte and menuLabEt
 * alert on an out-of-range argument and still return a value.
 */
#include "common/fncts_text.h"

#include "common/alerte.h"

namespace Fncts
{

QString fracTexte(const QString& texte, int partie)
{
    // There is one more fragment than there are markers: "a¿%b¿%c" has 3 fragments, and an empty
    // text has 1 empty fragment.
    const int nbFragments = int(texte.count(MarqueurValeur)) + 1;
    if (partie < 1 || nbFragments < partie) {
        alerteErreur(QStringList{QStringLiteral("FracTexte. Partie = ") + QString::number(partie),
                                 QStringLiteral(" "), texte});
        return {};
    }
    qsizetype debut = 0;
    // Each step lands just past the next marker. For part 3 of "a¿%b¿%c", debut goes 0 → 3 → 6,
    // giving "c".
    for (int i = 1; i < partie; ++i)
        debut = texte.indexOf(MarqueurValeur, debut) + MarqueurValeur.size();
    const qsizetype fin = texte.indexOf(MarqueurValeur, debut);
    return fin < 0 ? texte.mid(debut) : texte.mid(debut, fin - debut);
}

QString avecValeurs(QString texte, const QStringList& valeurs)
{
    qsizetype depuis = 0;
    for (const QString& v : valeurs) {
        const qsizetype i = texte.indexOf(MarqueurValeur, depuis);
        if (i < 0) break;
        texte.replace(i, MarqueurValeur.size(), v);
        // The search resumes after the inserted value, so a marker inside v is skipped. Values
        // beyond the last marker are dropped by the break.
        depuis = i + v.size();
    }
    return texte;
}

QString menuLabEt(const QString& texte, bool escape, int typeObjet)
{
    if (typeObjet < TypeMenu || typeObjet > TypeStaticText) {
        alerteSimple({QStringLiteral("Error !"), QStringLiteral("Please contact the authors."),
                      QStringLiteral("MenuLabEt, CeTypObj = ") + QString::number(typeObjet)});
        return texte;
    }
    QString resultat = texte;
    // Escaping doubles every "&" for any type. Only the unescaping path spares a window's caption
    // (TypeFenetre).
    if (escape) return resultat.replace(u'&', QStringLiteral("&&"));
    if (typeObjet == TypeFenetre) return resultat;
    // QString::replace scans left to right without overlap: "&&&" gives "&&".
    return resultat.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace Fncts
