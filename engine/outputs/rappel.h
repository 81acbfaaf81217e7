#pragma once
// The reminder of what is due: the rows of the list whose delay is 0 (today)
// to the lead, as one notification's texts.
#include "engine/list/liste_evenements.h"

#include <QString>
#include <QUrl>

struct Rappel {
    int nombre = 0; // rows due; none: nothing to show
    QString resume; // the count and the first event
    QString corps;  // one line per row: "Aujourd'hui", "Demain" or "Dans N jours", then its text
    // The e-mail of wishes when exactly one birthday with an address is due.
    QUrl voeux;
};

// `avance`: the lead in days (1: today and tomorrow). In the list's order.
Rappel RappelDe(const ListeEvenements& liste, int avance);
