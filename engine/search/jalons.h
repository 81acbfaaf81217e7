#pragma once
// Milestones: the round ages of a birthday, the wedding anniversaries that
// count, and the day counts of a life. A milestone row ends with the mark
// after its age ("🎂 50 ans ★") and may be announced earlier.
#include "engine/list/champs_ligne.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <vector>

inline constexpr QStringView MarqueJalon = u"★";

// 18, 20, 30, 40 … 100, and every 10 after.
bool EstAgeRond(int age);
// 10, 20, 25, 30, 40, 50, 60 and 70 years of marriage.
bool EstNocesMarquees(int annees);
// An age of `age` on a row of `genre` is a milestone.
bool EstJalon(GenreDate genre, int age);

// Every 1,000 days of a life from 10,000: the milestones of a birth on
// `naissance` that fall between `debut` and `fin` (both included).
struct JalonJours {
    QDate jour;
    qint64 jours; // days since the birth
};
std::vector<JalonJours> JalonsJours(QDate naissance, QDate debut, QDate fin);
// The day count's words: `format` ("¿% jours") with `jours` grouped by
// thousands with narrow no-break spaces ("10 000"), as the age is written.
QString TexteJours(qint64 jours, const QString& format);
