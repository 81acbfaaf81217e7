/*
 * Makes a path unchangeable, either with the Linux immutable attribute or, for a folder when that
 * fails, by dropping write permission, and records whether the lock really holds. immuable sets or
 * clears the attribute through the FS_IOC_GETFLAGS and FS_IOC_SETFLAGS ioctls, and inscriptible
 * probes a folder by creating and removing a file. lever undoes whichever method was applied and
 * clears every flag, so the destructor's call after it does nothing.
 */
#include "tests/support/verrou.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace TestSupport
{

namespace
{

bool immuable(const QString& chemin, bool poser)
{
    // Read-only is enough for the flag ioctls on files and folders alike.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int attributs = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    if (ok) {
        // Read-modify-write keeps the path's other attributes. Without the needed privilege,
        // FS_IOC_SETFLAGS fails and false is returned.
        attributs = poser ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    }
    ::close(fd);
    return ok;
}

// Whether a new entry can still be made in `dossier`.
bool inscriptible(const QString& dossier)
{
    const QString essai = dossier + QStringLiteral("/.essai-verrou");
    QFile fichier(essai);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    fichier.close();
    QFile::remove(essai);
    return true;
}

} // namespace

Verrou::Verrou(const QString& chemin) : m_chemin(chemin)
{
    const bool dossier = QFileInfo(chemin).isDir();
    m_immuable = immuable(chemin, true);
    // Files get no permission fallback: a file is locked only by the attribute.
    if (!m_immuable && dossier)
        m_permissions =
            QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // A folder counts as locked only if the probe file cannot be made, because root passes
    // permission checks. Example: root on a filesystem without the attribute gets its permissions
    // changed, but the probe succeeds, so actif is false.
    m_actif = dossier ? (m_immuable || m_permissions) && !inscriptible(chemin) : m_immuable;
}

Verrou::~Verrou()
{
    lever();
}

void Verrou::lever()
{
    if (m_immuable) immuable(m_chemin, false);
    if (m_permissions)
        QFile::setPermissions(m_chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    m_immuable = m_permissions = m_actif = false;
}

} // namespace TestSupport
