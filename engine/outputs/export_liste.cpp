#include "engine/outputs/export_liste.h"

#include "engine/list/liste_evenements.h"
#include "engine/search/redaction.h"
#include "engine/search/texte_evenement.h"

#include <algorithm>

namespace
{

bool AGuillemeter(QStringView champ)
{
    if (champ.isEmpty()) return false;
    if (champ.front().isSpace() || champ.back().isSpace()) return true;
    return std::any_of(champ.begin(), champ.end(), [](QChar c) {
        return c == SeparateurCsv || c == u'"' || c == u'\n' || c == u'\r';
    });
}

// One CSV field, quoted when it must be: at most 2n + 2 characters.
char16_t* EcrireChampCsv(char16_t* p, QStringView champ)
{
    if (!AGuillemeter(champ)) return EcrireTexte(p, champ);
    *p++ = u'"';
    for (const QChar c : champ) {
        if (c == u'"') *p++ = u'"';
        *p++ = c.unicode();
    }
    *p++ = u'"';
    return p;
}

// A cell whose parts are joined by no-break spaces, a field each.
char16_t* EcrireParties(char16_t* p, QStringView cellule, QChar separateur)
{
    if (separateur != SeparateurCsv) return EcrireRemplace(p, cellule, EspaceInsec, separateur);
    for (qsizetype debut = 0;;) {
        const qsizetype fin = cellule.indexOf(EspaceInsec, debut);
        p = EcrireChampCsv(p, cellule.sliced(debut, (fin < 0 ? cellule.size() : fin) - debut));
        if (fin < 0) return p;
        *p++ = separateur.unicode();
        debut = fin + 1;
    }
}

} // namespace

EcrireLigne EcrireLigneExport(QChar separateur, QStringView finLigne)
{
    return [separateur, finLigne](RedacteurTexte& sortie, const ListeEvenements::ValeursLigne& v,
                                  TexteDateSuivie& dates) {
        const char16_t sep = separateur.unicode();
        const QString& date = dates.pour(v.date);
        // Quoted, a part may double; each part adds two quotes.
        char16_t* p = sortie.place(4 * (v.texte.size() + v.idPers.size()) + date.size() +
                                   finLigne.size() + 52);
        // Cells 1 to 6; only the text and the identifier hold no-break spaces.
        p = EcrireNombre(p, v.delai);
        *p++ = sep;
        p = EcrireParties(p, v.texte, separateur);
        *p++ = sep;
        p = EcrireTexte(p, date);
        *p++ = sep;
        p = EcrireParties(p, v.idPers, separateur);
        *p++ = sep;
        p = EcrireNombre(p, v.numero);
        *p++ = sep; // the seventh cell is always empty
        sortie.avancer(EcrireTexte(p, finLigne));
    };
}

QString EnteteExport(const QString& entete, QChar separateur, QStringView finLigne)
{
    QString ligne(2 * entete.size() + 2 + finLigne.size(), Qt::Uninitialized);
    char16_t* const debut = reinterpret_cast<char16_t*>(ligne.data());
    char16_t* p =
        separateur == SeparateurCsv ? EcrireChampCsv(debut, entete) : EcrireTexte(debut, entete);
    ligne.truncate(EcrireTexte(p, finLigne) - debut);
    return ligne;
}

void TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits)
{
    QString debut = EnteteExport(entete, separateur, finLigne);
    puits(debut);
    RedigerLignes(liste, EcrireLigneExport(separateur, finLigne), puits);
}

QString TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne)
{
    QString texte;
    TexteExport(entete, liste, separateur, finLigne, [&texte](QString& m) { texte.append(m); });
    return texte;
}
