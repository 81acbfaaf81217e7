#include "common/files/dossiers.h"

#include <QCoreApplication>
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

QString DossierDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return RetDossCetApp();
}

QString RetDossCetApp()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace Fncts
