#pragma once
// Small text helpers used to put localised texts on screen.
#include <QString>
#include <QStringList>

namespace Fncts
{

// The marker that stands for an inserted value in a localised text.
inline constexpr QStringView MarqueurValeur = u"¿%";

// Fragment `partie` (from 1) of `texte` cut at each value marker.
// A part number out of range is a programming error: alert, then "".
QString fracTexte(const QString& texte, int partie);

// `texte` with each value marker replaced by the next of `valeurs`, in order;
// a marker inside a value put in is never replaced.
QString avecValeurs(QString texte, const QStringList& valeurs);

// Object types of MenuLabEt; the program's callers pass StaticText.
enum TypeObjet { TypeMenu = 0, TypeBouton = 1, TypeFenetre = 2, TypeStaticText = 3 };

// Escapes ("&" → "&&") or unescapes ("&&" → "&") a caption for a control whose
// caption treats "&" as a mnemonic marker.
QString menuLabEt(const QString& texte, bool escape, int typeObjet);

} // namespace Fncts
