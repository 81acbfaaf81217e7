#include "common/files/ecriture_sure.h"

#include <QSaveFile>

namespace Fncts
{

IssueEcriture ecrireFichierSur(const QString& chemin, const QByteArray& octets)
{
    QSaveFile fichier(chemin);
    // Unbuffered: with Qt's buffer, a short write at the final flush still
    // lets commit() rename a truncated file over the old one.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return IssueEcriture::OuvertureImpossible;
    if (fichier.write(octets) != octets.size() || !fichier.commit())
        return IssueEcriture::EcritureEchouee;
    return IssueEcriture::Ecrit;
}

} // namespace Fncts
