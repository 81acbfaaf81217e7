#pragma once
// The list as an iCalendar file (RFC 5545), in UTF-8: one all-day event per
// row on its day. A UID says what the event is, never how the row shows it:
// a calendar importing the file again, after a new run or with other display
// settings, updates its events instead of doubling them.
#include "engine/list/liste_evenements.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <functional>

// Receives the file in pieces, in order.
using PuitsIcs = std::function<void(QByteArrayView morceau)>;

// `horodatage`: the DTSTAMP of every event, the time the file is made. Rows
// the calendar cannot hold are left out: an event line whose date could not
// be read (the list shows it on the day of the run), a day beyond the years
// 1 to 9999.
void ecrireCalendrier(const ListeEvenements& liste, const QDateTime& horodatage,
                      const PuitsIcs& puits);
QByteArray texteCalendrier(const ListeEvenements& liste, const QDateTime& horodatage);

// Content lines (each ending in CRLF) folded at 75 octets, never inside a
// UTF-8 sequence: a continuation starts with a space.
QByteArray plierLignes(QByteArrayView lignes);
// A TEXT value: without control characters, its no-break spaces plain (a
// search for a name must find it), its backslashes, semicolons, commas and
// line ends escaped.
QString echapperTexte(QStringView texte);

inline bool estNomCalendrier(const QString& nomFichier)
{
    return nomFichier.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
}
