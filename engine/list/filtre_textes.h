#pragma once
// The search of the list's rows: texts folded so that letter case and accents
// do not count, and the texts of a list that hold a searched text.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// `texte` with letter case and accents set aside, written over `sortie`:
// "Élodie" and "elodie" fold alike, "Œ" folds as "oe", "ß" as "ss".
void PlierTexte(QStringView texte, QString& sortie);
QString PlierTexte(QStringView texte);

// For each of `textes`, 1 when its folded form holds the folded `motif`;
// every text matches an empty one. `annule` is asked between blocks of texts:
// nothing when it answers true.
std::optional<std::vector<quint8>> TextesContenant(const QStringList& textes, QStringView motif,
                                                   const std::function<bool()>& annule = {});
