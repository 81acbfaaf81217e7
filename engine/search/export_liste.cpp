/*
 * Writes the list as export text in display order: first the header, then each row's cells joined
 * by the separator. A RedacteurTexte passes the text to the sink in pieces of TailleMorceau. The
 * QString overload simply collects those pieces in order. SeparateurExport picks the separator
 * from the file name.
 */
#include "engine/search/export_liste.h"

#include "engine/search/liste_evenements.h"
#include "engine/search/redaction.h"
#include "engine/search/texte_evenement.h"

QChar SeparateurExport(const QString& nomFichier)
{
    // ".csv" in any letter case gives semicolons; every other name, including one without an
    // extension, gives tabs.
    return nomFichier.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? SeparateurCsv
                                                                            : SeparateurTxt;
}

void TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits)
{
    RedacteurTexte sortie(puits, TailleMorceau);
    // The header is written as it stands.
    sortie.ajouter(entete);
    sortie.ajouter(finLigne);
    TexteDateSuivie dates;
    const std::vector<ListeEvenements::ValeursLigne> valeurs = liste.valeursEnOrdre();
    const std::size_t n = valeurs.size();
    for (std::size_t r = 0; r < n; ++r) {
        // The texts are read in scattered order: load them ahead.
        if (r + 16 < n) __builtin_prefetch(valeurs[r + 16].texte.data());
        const ListeEvenements::ValeursLigne& v = valeurs[r];
        const QString& date = dates.pour(v.date);
        // The 48 extra characters cover the two numbers, at most 20 characters each, and the six
        // separators. This holds because the replacements keep the text's length.
        char16_t* p =
            sortie.place(v.texte.size() + v.idPers.size() + date.size() + finLigne.size() + 48);
        // Cells 1 to 6; only the text and the identifier may hold no-break spaces.
        p = EcrireNombre(p, v.delai);
        *p++ = separateur.unicode();
        p = EcrireRemplace(p, v.texte, EspaceInsec, separateur);
        *p++ = separateur.unicode();
        p = EcrireTexte(p, date);
        *p++ = separateur.unicode();
        p = EcrireRemplace(p, v.idPers, EspaceInsec, separateur);
        *p++ = separateur.unicode();
        p = EcrireNombre(p, v.numero);
        *p++ = separateur.unicode(); // the seventh cell is always empty
        sortie.avancer(EcrireTexte(p, finLigne));
    }
    // Hands over the last, partly filled piece; without this call the end of the text would never
    // reach the sink.
    sortie.vider();
}

QString TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne)
{
    QString texte;
    TexteExport(entete, liste, separateur, finLigne, [&texte](QString& m) { texte.append(m); });
    return texte;
}
