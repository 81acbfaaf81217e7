#include "engine/outputs/export_liste.h"

#include "engine/list/liste_evenements.h"
#include "engine/search/redaction.h"
#include "engine/search/texte_evenement.h"

QChar SeparateurExport(const QString& nomFichier)
{
    return nomFichier.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? SeparateurCsv
                                                                            : SeparateurTxt;
}

EcrireLigne EcrireLigneExport(QChar separateur, QStringView finLigne)
{
    return [separateur, finLigne](RedacteurTexte& sortie, const ListeEvenements::ValeursLigne& v,
                                  TexteDateSuivie& dates) {
        const char16_t sep = separateur.unicode();
        const QString& date = dates.pour(v.date);
        char16_t* p =
            sortie.place(v.texte.size() + v.idPers.size() + date.size() + finLigne.size() + 48);
        // Cells 1 to 6; only the text and the identifier hold no-break spaces.
        p = EcrireNombre(p, v.delai);
        *p++ = sep;
        p = EcrireRemplace(p, v.texte, EspaceInsec, separateur);
        *p++ = sep;
        p = EcrireTexte(p, date);
        *p++ = sep;
        p = EcrireRemplace(p, v.idPers, EspaceInsec, separateur);
        *p++ = sep;
        p = EcrireNombre(p, v.numero);
        *p++ = sep; // the seventh cell is always empty
        sortie.avancer(EcrireTexte(p, finLigne));
    };
}

void TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits)
{
    QString debut = entete;
    debut.append(finLigne);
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
