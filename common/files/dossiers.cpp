/*
 * Looks up the user's folders through QStandardPaths and QDir without creating them, and gets the
 * program's own folder from dossierDuProgramme.
 */
#include "common/files/dossiers.h"

#include "common/ressources.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Fncts
{

QString dossierDonneesAppli()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString dossierPrefsUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString dossierMaison()
{
    return QDir::homePath();
}

QString retDossCetApp()
{
    return dossierDuProgramme();
}

} // namespace Fncts
