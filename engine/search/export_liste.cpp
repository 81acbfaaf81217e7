#include "engine/search/export_liste.h"

#include "engine/search/liste_evenements.h"
#include "engine/search/texte_evenement.h"

#include <algorithm>

QChar SeparateurExport(const QString& nomFichier)
{
    return nomFichier.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? SeparateurCsv
                                                                            : SeparateurTxt;
}

void TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                 QStringView finLigne, const PuitsTexte& puits)
{
    QString tampon;
    tampon.reserve(TailleMorceau + 1024);
    tampon.append(entete).append(finLigne);
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        liste.prevoirLigne(r + 16);
        liste.ajouterCellule(tampon, r, ListeEvenements::ColDelai);
        for (int c = ListeEvenements::ColTexte; c < ListeEvenements::NbColonnes; ++c) {
            tampon.append(separateur);
            const qsizetype debut = tampon.size();
            liste.ajouterCellule(tampon, r, c);
            std::replace(tampon.begin() + debut, tampon.end(), EspaceInsec, separateur);
        }
        tampon.append(finLigne);
        if (tampon.size() >= TailleMorceau) {
            puits(tampon);
            tampon.truncate(0); // keeps the buffer
        }
    }
    if (!tampon.isEmpty()) puits(tampon);
}

QString TexteExport(const QString& entete, const ListeEvenements& liste, QChar separateur,
                    QStringView finLigne)
{
    QString texte;
    TexteExport(entete, liste, separateur, finLigne, [&texte](QString& m) { texte.append(m); });
    return texte;
}
