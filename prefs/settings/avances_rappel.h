#pragma once
// The notification's leads: the days before an event on which it is
// announced, as the user writes them ("14, 7, 1, 0").
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The farthest lead, as far as the window of days looks ahead.
inline constexpr int RappelAvanceMax = 189;

// Leads in days, from the farthest to 0, each once.
using AvancesRappel = QList<int>;

// Every day from `n` down to today: the single lead of older settings, and
// of quorisel-list's --ahead.
AvancesRappel AvancesJusqua(int n);

// Numbers of days from 0 to RappelAvanceMax, separated by commas,
// semicolons or spaces, in any order, repeats merged. None when the text
// holds no number or a piece that is not such a number: `fautif` then gets
// that piece ("" for a text without a number).
std::optional<AvancesRappel> LireAvances(QStringView texte, QString* fautif = nullptr);

// "14, 7, 1, 0".
QString EcrireAvances(const AvancesRappel& avances);
