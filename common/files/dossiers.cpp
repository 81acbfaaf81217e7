#include "common/files/dossiers.h"

#include "common/ressources.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Fncts
{

QString DossierDonneesAppli()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DossierPrefsUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString DossierMaison()
{
    return QDir::homePath();
}

QString RetDossCetApp()
{
    return DossierProgramme();
}

} // namespace Fncts
