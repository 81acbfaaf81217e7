#include "engine/search/export_liste.h"

#include "engine/search/liste_evenements.h"
#include "engine/search/texte_evenement.h"

#include <algorithm>

QChar SeparateurExport(const QString& nomFichier)
{
    return nomFichier.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? SeparateurCsv
                                                                            : SeparateurTxt;
}

QString TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne)
{
    QString texte = entete;
    texte.append(finLigne);
    const int n = liste.rowCount();
    texte.reserve(texte.size() + qsizetype(n) * 80);
    for (int r = 0; r < n; ++r) {
        liste.ajouterCellule(texte, r, ListeEvenements::ColDelai);
        for (int c = ListeEvenements::ColTexte; c < ListeEvenements::NbColonnes; ++c) {
            texte.append(separateur);
            const qsizetype debut = texte.size();
            liste.ajouterCellule(texte, r, c);
            std::replace(texte.begin() + debut, texte.end(), EspaceInsec, separateur);
        }
        texte.append(finLigne);
    }
    return texte;
}
