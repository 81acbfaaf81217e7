/*
 * Decides which ages and which years of marriage are milestones, lists the 1,000-day marks of a
 * life that fall inside a window, and writes a day count grouped by thousands.
 */
#include "engine/search/jalons.h"

#include "common/fncts_text.h"

#include <algorithm>

bool EstAgeRond(int age)
{
    // 10 is not a round age; the sequence is 18, then 20, 30, 40 and onwards.
    return age == 18 || (age >= 20 && age % 10 == 0);
}

bool EstNocesMarquees(int annees)
{
    switch (annees) {
    case 10:
    case 20:
    case 25:
    case 30:
    case 40:
    case 50:
    case 60:
    case 70:
        return true;
    default:
        return false;
    }
}

bool EstJalon(GenreDate genre, int age)
{
    // An age of zero or less is never a milestone, whatever the genre.
    if (age <= 0) return false;
    if (genre == GenreDate::Anniversaire) return EstAgeRond(age);
    return genre == GenreDate::Mariage && EstNocesMarquees(age);
}

std::vector<JalonJours> JalonsJours(QDate naissance, QDate debut, QDate fin)
{
    constexpr qint64 Premier = 10000;
    constexpr qint64 Pas = 1000;
    std::vector<JalonJours> jalons;
    if (!naissance.isValid() || !debut.isValid() || !fin.isValid()) return jalons;
    // The first multiple of the step on or after the window's first day.
    const qint64 avant = naissance.daysTo(debut);
    // If the birth lies 12,345 days before the window, (12345 + 999) / 1000 × 1000 gives 13,000. A
    // window that starts before day 10,000 starts at 10,000.
    qint64 n = std::max(Premier, avant <= 0 ? 0 : (avant + Pas - 1) / Pas * Pas);
    // A window that ends before the first mark gives an empty list.
    for (; naissance.addDays(n) <= fin; n += Pas)
        jalons.push_back({naissance.addDays(n), n});
    return jalons;
}

QString TexteJours(qint64 jours, const QString& format)
{
    QString chiffres = QString::number(jours);
    // 1234567 gives "1 234 567": the loop inserts at 4, then at 1, working from the right so that
    // earlier positions stay valid.
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, QChar(0x202F));
    return Fncts::avecValeurs(format, {chiffres});
}
