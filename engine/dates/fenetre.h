#pragma once
// The window of days of a search run and the date rules every source applies:
// where an event's occurrence falls, whether it is inside, its delay and age.
#include "engine/types/jour_bissextile.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

// The two sliders and the last search, as the start step reads them.
struct ParametresFenetre {
    static constexpr int PositionDernierLancement = 1;
    int tolerInf = -180;    // -188..0 days back, or 1: since the last search
    int tolerSup = 180;     // 0..189 days ahead
    QDateTime derniereDate; // reference moment of the last finished run
    JourBissextile bissextile = JourBissextile::Fevrier28;
};

// A run's reference moment and bounds, computed once per run.
struct FenetreRecherche {
    QDateTime laDateThr; // today at 12:00:00 local
    QDateTime dateInf;   // first moment of the window, included
    QDateTime dateSup;   // last moment of the window, included

    // The same bounds as whole seconds since 1970 and as calendar days: an
    // event at noon on day x is inside exactly when jourInf <= x <= jourSup.
    // The days are what the per-item rules use, so no item pays for a
    // time-zone conversion.
    qint64 secInf = 0;
    qint64 secSup = 0;
    QDate jourInf;
    QDate jourSup;
    int anneeInf = 0; // year of DateInf
    QDate jourRef;    // LaDateThr's day
    int anneeRef = 0; // its year
    JourBissextile bissextile = JourBissextile::Fevrier28;
    // The occurrence of each yearly date whose own year (if any) is before
    // anneeRef, by month and day as written (1..12, 1..31): the same for
    // every such line, so it is worked out once per run.
    std::array<QDate, 12 * 31> annuelles;

    QDate aujourdhui() const { return jourRef; }
    bool contient(QDate jour) const { return jourInf <= jour && jour <= jourSup; }
};

// Today at noon from `maintenant`, and the bounds from the sliders.
FenetreRecherche calculerFenetre(const QDateTime& maintenant, const ParametresFenetre& p);

// The label above the list: today, " : Événements du ", first day, " au ",
// last day, "." (fragments of Txt_EvnmtDuAu), dates in the locale's short form.
QString texteFenetre(const FenetreRecherche& f, const QLocale& locale);

// A date in the locale's short form without its year ("10/12" for French).
QString dateCourteSansAnnee(QDate jour, const QLocale& locale);

// Day `jour` (up to 31) of a month in `annee`, cut to the month's end;
// invalid for a month out of 1..12.
QDate jourCoupe(int annee, int mois, int jour);

// The day a yearly date (`jour` as written, up to 31) falls on in `annee`:
// cut to the month's end, except 29 February of a common year under Mars1;
// invalid for a month out of 1..12.
QDate jourAnnuel(int annee, int mois, int jour, JourBissextile regle);

// The occurrence of a yearly date that the run lists: of its occurrences
// inside the window, in `anneeMin` (the event's own year; 0 when it has none)
// or later, the one nearest today, the coming one on a tie. A window longer
// than a year lists each event once. Invalid when none is inside.
QDate occurrenceAnnuelle(int mois, int jour, int anneeMin, const FenetreRecherche& f);
// The same worked out from the calendar, without the run's table.
QDate calculerOccurrence(int mois, int jour, int anneeMin, const FenetreRecherche& f);
// Monthly rule: at most one month forward (before the window) or back (after it).
QDate regleMensuelle(QDate d, const FenetreRecherche& f);

// Days from the reference moment to `date`, rounded to the nearest integer.
qint64 delaiDe(const QDateTime& date, const QDateTime& reference);
// The same for an event at noon on `jour`: the calendar difference.
inline qint64 delaiJours(QDate jour, QDate aujourdhui)
{
    return aujourdhui.daysTo(jour);
}
