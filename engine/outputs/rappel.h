#pragma once
// The reminder of what is due: the rows of the list whose delay is 0 (today)
// to the lead, or to the milestones' lead for a milestone row, as one
// notification's texts.
#include "engine/list/liste_evenements.h"

#include <QString>
#include <QUrl>

struct Rappel {
    int nombre = 0; // rows due; none: nothing to show
    QString resume; // the count and the first event
    // One line per row, "Aujourd'hui", "Demain" or "Dans N jours", then its
    // text, for the first LignesRappel rows at most; then "et N autres".
    QString corps;
    // The e-mail of wishes when exactly one birthday or wedding anniversary
    // with an address is due.
    QUrl voeux;
};

// The body's row lines at most: a notification shows a few lines, and
// thousands of rows due must not make a body of megabytes.
inline constexpr int LignesRappel = 12;

// `avance`: the lead in days (1: today and tomorrow); `avanceJalons`: that of
// the milestone rows (a shorter one leaves them the ordinary lead). In the
// list's order.
Rappel rappelDe(const ListeEvenements& liste, int avance, int avanceJalons = 0);
