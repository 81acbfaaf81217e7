#include "common/files/suppression.h"

#include "common/files/element.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Fncts
{

namespace
{

bool EstDossierReel(const QString& element)
{
    const QFileInfo info(element);
    return info.isDir() && !info.isSymLink();
}

bool RetirerFichier(const QString& chemin)
{
    QFile::remove(chemin);
    return ExisteElement(chemin);
}

bool ViderDossier(const QString& dossier, std::atomic<bool>* arret)
{
    const QFileInfoList enfants = QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                              QDir::System | QDir::NoDotAndDotDot);
    bool echec = false;
    for (const QFileInfo& enfant : enfants)
        if (!EstDossierReel(enfant.filePath()) && RetirerFichier(enfant.filePath())) echec = true;
    for (const QFileInfo& enfant : enfants) {
        if (echec) break;
        if (EstDossierReel(enfant.filePath())) echec = RemoveFileOrFolder(enfant.filePath(), arret);
    }
    return echec;
}

} // namespace

bool RemoveFileOrFolder(const QString& element, std::atomic<bool>* arret)
{
    if (arret && *arret) return true;
    bool echec = !ExisteElement(element);
    if (!echec && EstDossierReel(element)) {
        echec = ViderDossier(element, arret);
        QDir().rmdir(element);
        echec = echec || ExisteElement(element);
    } else if (!echec) {
        echec = RetirerFichier(element);
    }
    if (echec && arret) *arret = true;
    return echec;
}

} // namespace Fncts
