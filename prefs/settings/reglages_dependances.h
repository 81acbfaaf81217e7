#pragma once
// What the preferences borrow from other parts of the program, in one place.
#include <QByteArray>
#include <QString>

namespace Prefs
{

// A preferences line that is not valid UTF-8, with the invalid bytes
// dropped; "" when nothing valid remains.
QString nettoyerLigneUtf8(const QByteArray& ligne);

// Last row of the program's encodings table, as the encoding menu shows it.
int derniereLigneEncodages();

// Number of date orders of the date-order pop-up menu.
int nombreFormatsDate();
// The date order selected when the file gives none: day/month/year, or
// month/day/year for the English and Dutch interfaces.
int formatDateParDefaut();

} // namespace Prefs
