#pragma once
// The output formats of quorisel-list, in UTF-8.
#include "cli/options.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class ListeEvenements;

// Receives the output in pieces, in order; a piece is valid during the call.
using PuitsOctets = std::function<void(QByteArrayView morceau)>;

// rows: the label, then the seven cells of each row joined by tabs.
void sortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits);
// table: the label, a heading, then the mark, the delay and the text.
void sortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits);
// The text of `format` (tsv and csv are the list export).
void sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits);
