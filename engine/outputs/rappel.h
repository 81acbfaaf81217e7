#pragma once
// The reminder of what is due: the rows of the list whose delay is one of
// the leads, or one of the milestones' for a milestone row, as one
// notification's texts.
#include "engine/list/liste_evenements.h"
#include "engine/outputs/champs_sortie.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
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
    // Every row announced (CleAnnonce), for the memory of the day.
    QStringList cles;
};

// What the reminder takes from the settings, and the rows it leaves out.
struct ChoixRappel {
    // The days before an event on which it is announced, farthest first.
    QList<int> avances{1, 0};
    TextesVoeux voeux;
    // The days on which a milestone row is announced too.
    QList<int> avancesJalons;
    // Rows already announced today, by CleAnnonce.
    QSet<QString> dejaAnnonces;
};

// Whether a row `delai` days ahead is announced with leads `avances`.
bool Annoncee(const QList<int>& avances, qint64 delai);

// The key a row is remembered by: its date and text, hashed (the file of
// what was announced holds no names).
QString CleAnnonce(const ListeEvenements::ValeursLigne& v);

// The body's row lines at most: a notification shows a few lines, and
// thousands of rows due must not make a body of megabytes.
inline constexpr int LignesRappel = 12;

// The rows of `liste` announced with `choix`, in the list's order.
Rappel rappelDe(const ListeEvenements& liste, const ChoixRappel& choix);
// Every day from `avance` down to today (1: today and tomorrow), and every
// day from `avanceJalons` for a milestone row.
Rappel rappelDe(const ListeEvenements& liste, int avance, int avanceJalons = 0);
