#include "engine/search/export_liste.h"

#include "engine/search/liste_evenements.h"
#include "engine/search/texte_evenement.h"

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
        texte.append(liste.cellule(r, ListeEvenements::ColDelai));
        for (int c = ListeEvenements::ColTexte; c < ListeEvenements::NbColonnes; ++c) {
            texte.append(separateur);
            QString cellule = liste.cellule(r, c);
            texte.append(cellule.replace(EspaceInsec, separateur));
        }
        texte.append(finLigne);
    }
    return texte;
}
