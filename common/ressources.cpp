/*
 * Resolves the program folder and the ordered list of resource roots, then returns the first root
 * holding a given relative path.
 */
#include "common/ressources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Fncts
{

QString dossierDuProgramme()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object, the Linux link to the running executable is resolved and its
    // file name cut off.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QStringList racinesRessources(const QString& dossierProgramme, const QString& dossierInstalle)
{
    QStringList racines = {
        dossierProgramme, QDir::cleanPath(dossierProgramme + QStringLiteral("/../share/quorisel"))};
    // The install folder is added only when given and not already listed, so it is searched once.
    if (!dossierInstalle.isEmpty() && !racines.contains(QDir::cleanPath(dossierInstalle)))
        racines.append(QDir::cleanPath(dossierInstalle));
    return racines;
}

QStringList racinesRessources()
{
    return racinesRessources(dossierDuProgramme(), QStringLiteral(QUORISEL_DOSSIER_INSTALLE));
}

QString cheminRessource(QStringView relatif, const QStringList& racines)
{
    for (const QString& racine : racines) {
        const QString chemin = racine + u'/' + relatif.toString();
        if (QFileInfo::exists(chemin)) return chemin;
    }
    return {};
}

} // namespace Fncts
