#pragma once
// A text cut into lines that fit a width, for labels that must not widen
// their window (a path has no words to keep whole).
class QFontMetrics;
class QString;

namespace Fncts
{
// `texte` cut into lines no wider than `largeur` in `mesure`, at any
// character; a line keeps at least one character, however wide.
QString couperLignes(const QString& texte, const QFontMetrics& mesure, int largeur);
} // namespace Fncts
