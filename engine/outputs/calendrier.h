#pragma once
// The list as an iCalendar file (RFC 5545), in UTF-8: one all-day event per
// row on its day, with a UID that stays the same from one run to the next so
// that a calendar importing the file again updates its events.
#include "engine/list/liste_evenements.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <functional>

// Receives the file in pieces, in order.
using PuitsIcs = std::function<void(QByteArrayView morceau)>;

// `horodatage`: the DTSTAMP of every event, the time the file is made.
void EcrireCalendrier(const ListeEvenements& liste, const QDateTime& horodatage,
                      const PuitsIcs& puits);
QByteArray TexteCalendrier(const ListeEvenements& liste, const QDateTime& horodatage);

// Content lines (each ending in CRLF) folded at 75 octets, never inside a
// UTF-8 sequence: a continuation starts with a space.
QByteArray PlierLignes(QByteArrayView lignes);
// A TEXT value with its backslashes, semicolons, commas and line ends escaped.
QString EchapperTexte(QStringView texte);

inline bool EstNomCalendrier(const QString& nomFichier)
{
    return nomFichier.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
}
