#include "cli/sortie.h"

#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "resources/localisation.h"

namespace
{

// Hands the buffer over once it is long enough.
void Deverser(QString& tampon, const PuitsTexte& puits, bool fin = false)
{
    if (!tampon.isEmpty() && (fin || tampon.size() >= TailleMorceau)) {
        puits(tampon);
        tampon.truncate(0); // keeps the buffer
    }
}

} // namespace

void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsTexte& puits)
{
    QString tampon;
    tampon.reserve(TailleMorceau + 1024);
    tampon.append(label).append(u'\n');
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        liste.prevoirLigne(r + 16);
        for (int c = 0; c < ListeEvenements::NbColonnes; ++c) {
            if (c > 0) tampon.append(u'\t');
            liste.ajouterCellule(tampon, r, c);
        }
        tampon.append(u'\n');
        Deverser(tampon, puits);
    }
    Deverser(tampon, puits, true);
}

void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsTexte& puits)
{
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    const int largeur = 6;
    QString tampon = label + u'\n';
    tampon += titres.value(0).leftJustified(2) + titres.value(1).rightJustified(largeur) +
              QStringLiteral("  ") + titres.value(2) + u'\n';
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        tampon += liste.cellule(r, ListeEvenements::ColMarque).leftJustified(2);
        tampon += liste.cellule(r, ListeEvenements::ColDelai).rightJustified(largeur);
        tampon += QStringLiteral("  ");
        liste.ajouterCellule(tampon, r, ListeEvenements::ColTexte);
        tampon += u'\n';
        Deverser(tampon, puits);
    }
    Deverser(tampon, puits, true);
}

void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsTexte& puits)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
        return TexteExport(label, liste, SeparateurTxt, u"\n", puits);
    case FormatSortie::Csv:
        return TexteExport(label, liste, SeparateurCsv, u"\n", puits);
    case FormatSortie::Table:
        break;
    }
    SortieTableau(label, liste, puits);
}

QString Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste)
{
    QString texte;
    Sortie(format, label, liste, [&texte](QString& m) { texte.append(m); });
    return texte;
}
