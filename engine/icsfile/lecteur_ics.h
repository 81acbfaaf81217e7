#pragma once
// The events of an iCalendar file (.ics) as an event source: a birthday
// calendar exported from a phone or a web service (all-day events repeated
// every year), and single all-day or timed events.
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct EvenementIcs {
    QString resume;          // SUMMARY, one line
    QDate jour;              // DTSTART's day (its local day for a timed event)
    bool annuel = false;     // an all-day event repeated every year
    bool anneeReelle = true; // the first year is the event's own, not a placeholder
    QDateTime debut;         // a timed event's start in local time; invalid for all-day
};

struct LectureIcs {
    enum class Statut { Lu, Illisible, PasUnCalendrier } statut = Statut::Lu;
    QList<EvenementIcs> evenements;
};

// The larger files are not read: no calendar of dates is near this size.
inline constexpr qint64 TailleMaxIcs = 64 * 1024 * 1024;

// The events of an iCalendar text; PasUnCalendrier when it holds no calendar.
// Events without a start or a summary, and those cancelled, are left out.
LectureIcs LireTexteIcs(QByteArrayView octets);
// The same for the file at `chemin`; Illisible when it cannot be read.
LectureIcs LireFichierIcs(const QString& chemin);

// Whether the file at `chemin` is read as a calendar: its name ends in .ics
// (or .ical, .ifb, .icalendar), any letter case.
bool EstFichierIcs(const QString& chemin);
