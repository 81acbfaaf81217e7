#pragma once
// File items. An item is the absolute path of a file or folder; an empty
// text stands for "no item". An alias is a symbolic link.
#include <QString>

namespace Fncts
{

// The item exists as such (a dangling symbolic link exists too).
bool existeElement(const QString& element);
// The item is a symbolic link.
bool estAlias(const QString& element);

// The child `nom` of `dossier`, without resolving it. When no entry has
// exactly that name, an entry whose name is the same text in another Unicode
// normalisation form is taken. "." and ".." name no child: the result is
// empty. The child may not exist.
QString cheminEnfant(const QString& dossier, const QString& nom);

// Extension with its leading full stop ("archive.tar.gz" → ".gz", "a." → "."),
// or "" when the name has no full stop or only one at its very beginning.
QString extension(const QString& element);

// Present and existing; with `resoudre`, an alias must also resolve.
bool existe(const QString& element, bool resoudre = true);

// A fresh item for the same file, or "" for none. With `resoudre`, an alias
// gives its final target, or "" when it does not resolve.
QString dateModification(const QString& element, bool resoudre);

} // namespace Fncts
