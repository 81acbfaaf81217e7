#pragma once
// The output formats of quorisel-list.
#include "cli/options.h"

#include <QString>

class ListeEvenements;

// rows: the label, then the seven cells of each row joined by tabs.
QString SortieLignes(const QString& label, const ListeEvenements& liste);
// table: the label, a heading, then the mark, the delay and the text.
QString SortieTableau(const QString& label, const ListeEvenements& liste);
// The text of `format` (tsv and csv are the list export).
QString Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste);
