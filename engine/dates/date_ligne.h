#pragma once
// Reading the date at the start of a line of the event text file.
#include <QDate>
#include <QDateTime>
#include <QStringView>

// Field numbers (from 1) of day, month and year inside a line's date.
struct PositionsJMA {
    int thPosJ = 1;
    int thPosM = 2;
    int thPosA = 3;
};

// The positions for a row of the date-order menu: 0 m/d/y, 1 d/m/y, 2 y/m/d,
// 3 m/y/d, 4 d/y/m, 5 y/d/m. Any other row is a programming error: alert
// (when asked), then day/month/year.
PositionsJMA defPosJMA(int row, bool alerte);

// True when the characters 0 to `last` of `texte` are all ASCII digits;
// true for last == -1.
bool verifNbreEnt(QStringView texte, qsizetype last);

// Out-flags of DateLigne.
struct DrapeauxDate {
    bool drapDateOk = false; // the date could be read
    bool drapMois = false;   // it gives a month (1..12): a yearly event
    bool drapAn = false;     // it gives a year
};

// The event's first date read from `ligne`, or `reference` when the date
// cannot be read (all flags false). Missing parts come from the reference; a
// day past the end of the month becomes the month's last day.
QDate dateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference,
                const PositionsJMA& pos);
// DateLigne with the parts of the returned date, so that callers need not
// take the date apart again.
struct DateLue {
    QDate date;
    int annee = 0;
    int mois = 0;
    int jour = 0;
    int jourEcrit = 0; // the day as written, before the cut to the month's end
};
DateLue lireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, QDate reference,
                      const PositionsJMA& pos);
// A day with its parts; LireDateLigne with its reference taken apart once,
// for a run that reads many lines against the same day.
DateLue dateDecomposee(QDate jour);
DateLue lireDateLigne(DrapeauxDate& drapeaux, QStringView ligne, const DateLue& reference,
                      const PositionsJMA& pos);

// Days in a month of the proleptic Gregorian calendar (year 1 and after).
constexpr int joursDansMois(int annee, int mois)
{
    if (mois == 2) return (annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0)) ? 29 : 28;
    return (mois == 4 || mois == 6 || mois == 9 || mois == 11) ? 30 : 31;
}

// The Julian day of a date of year 1 or later, its day in its month.
constexpr qint64 jourJulien(int annee, int mois, int jour)
{
    // Days since 1 March of year 0, counted in 400-year eras.
    const int a = annee - (mois <= 2 ? 1 : 0);
    const int ere = a / 400;
    const int dansEre = a - ere * 400;
    const int dansAnnee = (153 * (mois > 2 ? mois - 3 : mois + 9) + 2) / 5 + jour - 1;
    const int jourEre = dansEre * 365 + dansEre / 4 - dansEre / 100 + dansAnnee;
    return qint64(ere) * 146097 + jourEre + 1721120;
}

// The same as a date-time at the reference's time of day and time zone.
QDateTime dateLigne(DrapeauxDate& drapeaux, QStringView ligne, const QDateTime& reference,
                    const PositionsJMA& pos);
