/*
 * Lists the mounted volumes as name and root pairs, with the boot volume at "/" first, and finds
 * the volume that holds a path by its longest matching root. A source set through setSourceVolumes
 * replaces the system's list for every caller.
 */
#include "common/files/volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace Fncts
{

namespace
{

SourceVolumes& source()
{
    static SourceVolumes s;
    return s;
}

bool estLieuDeMontage(const QString& racine)
{
    // Only mounts under these places count as volumes of their own; any other path falls under the
    // boot volume.
    static const QStringList lieux = {QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                      QStringLiteral("/mnt/")};
    for (const QString& lieu : lieux)
        if (racine.startsWith(lieu)) return true;
    return false;
}

QString nomVolume(const QStorageInfo& info, bool demarrage)
{
    const QString etiquette = info.name();
    if (!etiquette.isEmpty()) return etiquette;
    // A boot volume without a label gets a fixed name; other volumes use their mount folder's
    // name, so /media/anna/Data gives "Data".
    if (demarrage) return NomDemarrageSansEtiquette.toString();
    return QDir(info.rootPath()).dirName();
}

QList<Volume> volumesDuSysteme()
{
    QList<Volume> liste{{nomVolume(QStorageInfo::root(), true), QStringLiteral("/")}};
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        const QString racine = QDir::cleanPath(info.rootPath());
        if (info.isValid() && info.isReady() && estLieuDeMontage(racine))
            liste.append({nomVolume(info, false), racine});
    }
    return liste;
}

bool contient(const QString& racine, const QString& chemin)
{
    // Every absolute path is on the root volume. Requiring a "/" after the root keeps /mnt/Data2
    // from matching /mnt/Data.
    if (racine == u"/") return chemin.startsWith(u'/');
    return chemin == racine || chemin.startsWith(racine + u'/');
}

} // namespace

QList<Volume> listeVolumes()
{
    return source() ? source()() : volumesDuSysteme();
}

Volume volumeDe(const QString& chemin)
{
    const QList<Volume> volumes = listeVolumes();
    Volume meilleur =
        volumes.isEmpty() ? Volume{NomDemarrageSansEtiquette.toString(), "/"} : volumes.first();
    for (const Volume& v : volumes)
        if (contient(v.racine, chemin) && v.racine.size() > meilleur.racine.size()) meilleur = v;
    return meilleur;
}

SourceVolumes setSourceVolumes(SourceVolumes nouvelle)
{
    // The old source is handed back so the caller can restore it.
    SourceVolumes ancienne = std::move(source());
    source() = std::move(nouvelle);
    return ancienne;
}

} // namespace Fncts
