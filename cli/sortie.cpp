#include "cli/sortie.h"

#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "resources/localisation.h"

QString SortieLignes(const QString& label, const ListeEvenements& liste)
{
    QString texte = label + u'\n';
    const int n = liste.rowCount();
    texte.reserve(texte.size() + qsizetype(n) * 80);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < ListeEvenements::NbColonnes; ++c) {
            if (c > 0) texte.append(u'\t');
            texte.append(liste.cellule(r, c));
        }
        texte.append(u'\n');
    }
    return texte;
}

QString SortieTableau(const QString& label, const ListeEvenements& liste)
{
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    const int largeur = 6;
    QString texte = label + u'\n';
    texte += titres.value(0).leftJustified(2) + titres.value(1).rightJustified(largeur) +
             QStringLiteral("  ") + titres.value(2) + u'\n';
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        texte += liste.cellule(r, ListeEvenements::ColMarque).leftJustified(2);
        texte += liste.cellule(r, ListeEvenements::ColDelai).rightJustified(largeur);
        texte += QStringLiteral("  ") + liste.cellule(r, ListeEvenements::ColTexte) + u'\n';
    }
    return texte;
}

QString Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste);
    case FormatSortie::Tsv:
        return TexteExport(label, liste, SeparateurTxt);
    case FormatSortie::Csv:
        return TexteExport(label, liste, SeparateurCsv);
    case FormatSortie::Table:
        break;
    }
    return SortieTableau(label, liste);
}
