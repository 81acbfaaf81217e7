#pragma once
// The colon-separated absolute path, the form in which the preferences file
// keeps file locations: the volume's name, then every folder down to the
// item, joined by ":" — "Racine:home:anna:Docs:Notes.txt", or "Data:b.txt"
// for /media/anna/Data/b.txt. A ":" inside a name is written "/", and names
// are in the composed Unicode form (NFC).
#include <QString>

namespace Fncts
{

// With `versAffiche` false, the displayed name back to the stored one
// ("/" → ":"). With it true, ":" → "/", then NFC when `normaliser`.
QString naff(const QString& nom, bool versAffiche, bool normaliser);

// The colon-separated path of `element` (an absolute path), ending with ":"
// for a folder when `marqueDossier`. "" for no item.
QString cheminAbsolu(const QString& element, bool marqueDossier = true);

// The item a colon-separated path names, or "" when its volume is not
// mounted or its folders are gone. Among volumes of the same name, the first
// that holds the item wins, else the first that holds its folder. The last
// component is resolved when it is an alias and `resoudreDernier`; the item
// returned may not exist.
QString getFitemAbsPath(const QString& chemin, bool resoudreDernier = true);

// The path a colon-separated path stands for, to show the user even when its
// item is gone: from the first mounted volume of its name; from the volume's
// name when none is mounted ("Clé USB/Docs/dates.txt").
QString cheminAffiche(const QString& chemin);

} // namespace Fncts
