#pragma once
// Texts and colours a reader can take in: a colour readable on its ground,
// a tooltip wrapped to a reading width.
#include <QColor>
#include <QString>

namespace Fncts
{

// The contrast ratio of two colours as accessibility guidelines measure it
// (1 to 21, from their relative luminances).
double contraste(const QColor& a, const QColor& b);

// `couleur`, made lighter on a dark ground or darker on a light one, as
// little as needed for `ratio` against `fond`; itself when it reaches it.
QColor couleurLisible(const QColor& couleur, const QColor& fond, double ratio = 4.5);

// A tooltip of plain `texte` whose line ends (\n or \r) break its lines and
// whose long lines wrap at a reading width instead of spanning the screen.
QString infoBulle(const QString& texte);

} // namespace Fncts
