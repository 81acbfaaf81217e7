#pragma once
// The mounted volumes a colon-separated path may start from.
#include <QList>
#include <QString>

#include <functional>

namespace Fncts
{

struct Volume {
    QString nom;    // displayed name, before ":" is written "/"
    QString racine; // mount point, an absolute path without trailing "/"
                    // (except "/" itself)
};

// Name of the startup volume when its file system has no label.
inline constexpr QStringView NomDemarrageSansEtiquette = u"Racine";

// The startup volume (the root file system) first, then the file systems
// mounted where removable and extra disks go (/media, /run/media, /mnt) that
// are ready to read, in mount order. Other mounts (/home, /boot, /tmp…) are
// seen as folders of the startup volume, so moving a partition does not
// change the paths the preferences hold.
QList<Volume> listeVolumes();

// The volume that holds `chemin` (absolute, cleaned): the listed volume with
// the deepest mount point containing it, or the startup volume.
Volume volumeDe(const QString& chemin);

using SourceVolumes = std::function<QList<Volume>()>;
// Replaces the volume list (tests); an empty function restores the system's.
// Returns the previous source.
SourceVolumes setSourceVolumes(SourceVolumes source);

} // namespace Fncts
