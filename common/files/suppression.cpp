/*
 * Deletes items depth first: a folder's files and links go first, then its real subfolders
 * recursively, then the folder itself. Each step reports failure as true and judges it by whether
 * the item still exists. A shared stop flag lets one failure, or a stop requested by the caller,
 * end the whole walk.
 */
#include "common/files/suppression.h"

#include "common/files/element.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Fncts
{

namespace
{

bool estDossierReel(const QString& element)
{
    const QFileInfo info(element);
    return info.isDir() && !info.isSymLink();
}

bool retirerFichier(const QString& chemin)
{
    QFile::remove(chemin);
    // Success is judged by the item being gone; QFile::remove's own result is not used.
    return existeElement(chemin);
}

bool viderDossier(const QString& dossier, std::atomic<bool>* arret)
{
    const QFileInfoList enfants = QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                              QDir::System | QDir::NoDotAndDotDot);
    bool echec = false;
    for (const QFileInfo& enfant : enfants)
        if (!estDossierReel(enfant.filePath()) && retirerFichier(enfant.filePath())) echec = true;
    for (const QFileInfo& enfant : enfants) {
        // Once any removal has failed, no subfolder is entered.
        if (echec) break;
        if (estDossierReel(enfant.filePath())) echec = removeFileOrFolder(enfant.filePath(), arret);
    }
    return echec;
}

} // namespace

bool removeFileOrFolder(const QString& element, std::atomic<bool>* arret)
{
    if (arret && *arret) return true;
    bool echec = !existeElement(element);
    if (!echec && estDossierReel(element)) {
        echec = viderDossier(element, arret);
        // rmdir removes only an empty folder; the existence check that follows reports a folder
        // that is still there.
        QDir().rmdir(element);
        echec = echec || existeElement(element);
    } else if (!echec) {
        echec = retirerFichier(element);
    }
    // Setting the flag makes every later call return at once, including calls for sibling
    // subfolders.
    if (echec && arret) *arret = true;
    return echec;
}

} // namespace Fncts
