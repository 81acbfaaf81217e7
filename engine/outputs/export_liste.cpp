/*
 * Writes the event list as delimited text, a header line then one line per row. ecrireLigneExport
 * gives the per-row writer that redigerLignes calls, and texteExport sends each piece to the sink.
 * With the CSV separator, each part of a no-break-space-joined cell becomes its own field and is
 * quoted when needed. Other separators simply replace the no-break spaces.
 */
#include "engine/outputs/export_liste.h"

#include "engine/list/liste_evenements.h"
#include "engine/search/redaction.h"
#include "engine/search/texte_evenement.h"

#include <algorithm>

namespace
{

bool aGuillemeter(QStringView champ)
{
    // An empty field is written bare, not as "".
    if (champ.isEmpty()) return false;
    // Leading or trailing spaces are quoted so that a reader does not trim them.
    if (champ.front().isSpace() || champ.back().isSpace()) return true;
    return std::any_of(champ.begin(), champ.end(), [](QChar c) {
        return c == SeparateurCsv || c == u'"' || c == u'\n' || c == u'\r';
    });
}

// One CSV field, quoted when it must be: at most 2n + 2 characters.
char16_t* ecrireChampCsv(char16_t* p, QStringView champ)
{
    // For a"b the output is "a""b", with the inner quote doubled and the whole field enclosed.
    if (!aGuillemeter(champ)) return ecrireTexte(p, champ);
    *p++ = u'"';
    for (const QChar c : champ) {
        if (c == u'"') *p++ = u'"';
        *p++ = c.unicode();
    }
    *p++ = u'"';
    return p;
}

// A cell whose parts are joined by no-break spaces, a field each.
char16_t* ecrireParties(char16_t* p, QStringView cellule, QChar separateur)
{
    if (separateur != SeparateurCsv) return ecrireRemplace(p, cellule, EspaceInsec, separateur);
    for (qsizetype debut = 0;;) {
        const qsizetype fin = cellule.indexOf(EspaceInsec, debut);
        p = ecrireChampCsv(p, cellule.sliced(debut, (fin < 0 ? cellule.size() : fin) - debut));
        if (fin < 0) return p;
        *p++ = separateur.unicode();
        debut = fin + 1;
    }
}

} // namespace

EcrireLigne ecrireLigneExport(QChar separateur, QStringView finLigne)
{
    return [separateur, finLigne](RedacteurTexte& sortie, const ListeEvenements::ValeursLigne& v,
                                  TexteDateSuivie& dates) {
        // The reservation is four times the two parted cells because a non-empty part of k
        // characters writes at most 2k + 2 ≤ 4k.
        const char16_t sep = separateur.unicode();
        // The date text comes from the tracker shared across rows rather than being formatted
        // here.
        const QString& date = dates.pour(v.date);
        // Quoted, a part may double; each part adds two quotes.
        char16_t* p = sortie.place(4 * (v.texte.size() + v.idPers.size()) + date.size() +
                                   finLigne.size() + 52);
        // Cells 1 to 6; only the text and the identifier hold no-break spaces.
        p = ecrireNombre(p, v.delai);
        *p++ = sep;
        p = ecrireParties(p, v.texte, separateur);
        *p++ = sep;
        p = ecrireTexte(p, date);
        *p++ = sep;
        p = ecrireParties(p, v.idPers, separateur);
        *p++ = sep;
        p = ecrireNombre(p, v.numero);
        *p++ = sep; // the seventh cell is always empty
        sortie.avancer(ecrireTexte(p, finLigne));
    };
}

QString enteteExport(const QString& entete, QChar separateur, QStringView finLigne)
{
    // Uses the same 2n + 2 bound as ecrireChampCsv.
    QString ligne(2 * entete.size() + 2 + finLigne.size(), Qt::Uninitialized);
    char16_t* const debut = reinterpret_cast<char16_t*>(ligne.data());
    char16_t* p =
        separateur == SeparateurCsv ? ecrireChampCsv(debut, entete) : ecrireTexte(debut, entete);
    // The buffer is cut to what was written, since quoting is not always needed.
    ligne.truncate(ecrireTexte(p, finLigne) - debut);
    return ligne;
}

void texteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits)
{
    // The header goes to the sink before any row.
    QString debut = enteteExport(entete, separateur, finLigne);
    puits(debut);
    redigerLignes(liste, ecrireLigneExport(separateur, finLigne), puits);
}

QString texteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne)
{
    // Collects the pieces that the sink overload sends.
    QString texte;
    texteExport(entete, liste, separateur, finLigne, [&texte](QString& m) { texte.append(m); });
    return texte;
}
