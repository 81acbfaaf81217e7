#pragma once
// Writes a whole file beside the old one and renames it over it: a failed
// write (full disk, size limit, crash) leaves the old file whole.
#include <QByteArray>
#include <QString>

namespace Fncts
{

enum class IssueEcriture { Ecrit, OuvertureImpossible, EcritureEchouee };

IssueEcriture ecrireFichierSur(const QString& chemin, const QByteArray& octets);

} // namespace Fncts
