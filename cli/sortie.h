#pragma once
// The output formats of quorisel-list.
#include "cli/options.h"
#include "engine/search/export_liste.h"

#include <QString>

class ListeEvenements;

// rows: the label, then the seven cells of each row joined by tabs.
void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsTexte& puits);
// table: the label, a heading, then the mark, the delay and the text.
void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsTexte& puits);
// The text of `format` (tsv and csv are the list export), handed over in pieces.
void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsTexte& puits);
// The same as one text.
QString Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste);
