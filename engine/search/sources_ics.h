#pragma once
// The events of a calendar file (.ics) made into rows, and the rule that
// lists a person's birthday once when both a contact and the calendar give it.
#include "engine/icsfile/lecteur_ics.h"
#include "engine/search/sources.h"

#include <QHash>

#include <functional>

// The contacts' birthdays a run has listed, by day: a calendar's yearly
// event on that day whose summary names one of them is the same birthday.
class AnniversairesVus
{
public:
    void noter(const Contact& c);
    // Whether `resume` names, as whole words and case- and accent-blind, a
    // contact whose birthday falls on `jour`'s month and day.
    bool contient(QDate jour, const QString& resume) const;

private:
    QMultiHash<int, QString> m_noms; // folded "first last" by month * 32 + day
};

// The row of a calendar event inside the window, as a text file's line
// gives it: the date in the locale's short form (its year when known, a
// timed event's time after it), the summary, and for a yearly event with a
// real first year " 🎉 n ans". Not inside: `dansFenetre` false.
EvenementLigne EvaluerIcs(const EvenementIcs& ev, const ContexteRun& ctx);
// Appends each event's row in order, unless it is outside, already listed or
// a birthday of `vus`, calling `arret` after each and stopping when it
// returns true. Returns whether it did.
bool TraiterIcs(const QList<EvenementIcs>& evenements, ContexteRun& ctx, AjoutResultats& ajout,
                const AnniversairesVus& vus, const std::function<bool()>& arret);
