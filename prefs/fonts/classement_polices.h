#pragma once
// How evenly a font spaces its characters, by exact width equality at 16 points.
#include <QChar>
#include <QFont>
#include <QStringList>

namespace Fncts
{

// The category marks, from fully even to uneven digits.
inline constexpr QChar MarquePleine = QChar(0x2338);        // ⌸ digits, punctuation, letters
inline constexpr QChar MarqueChiffresPonct = QChar(0x2360); // ⍠ digits and punctuation
inline constexpr QChar MarqueChiffres = QChar(0x233B);      // ⌻ digits only
inline constexpr QChar MarqueInegale = QChar(0x236F);       // ⍯ digits not even

// The mark of `police` (its size is set to 16 points for the measure).
QChar marquePolice(QFont police);

// The system font's entry, then the installed families (less "" and
// "System") grouped by mark in the order above, each group in `familles`' order.
QStringList classerPolices(const QStringList& familles);

// The application's default font, which "System" names.
QFont policeSysteme();

} // namespace Fncts
