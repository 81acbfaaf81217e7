/*
 * Locates module folders, loads a module and checks its version symbol before handing out a
 * function, finds the session bus address, and checks for a service's activation file.
 */
#include "common/modules.h"

#include "common/ressources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include <sys/stat.h>

namespace Fncts
{

QString dossierModules(const QString& module)
{
    // The folder relative to the program comes first, so a build tree or a moved install wins over
    // the configured install folder.
    for (const QString& dossier :
         {dossierDuProgramme() + QStringLiteral("/" QUORISEL_MODULES_RELATIF),
          QStringLiteral(QUORISEL_MODULES_INSTALLES)}) {
        if (QFileInfo(dossier + u'/' + module).isFile()) return QDir(dossier).absolutePath();
    }
    return {};
}

void* ResoudreModule(const QString& dossier, const QString& nom, const char* symboleVersion,
                     int version, const char* symbole, QString& erreur)
{
    if (dossier.isEmpty()) {
        erreur =
            QStringLiteral("Quorisel's support for it is not installed (package quorisel-eds)");
        return nullptr;
    }
    QLibrary module(dossier + u'/' + nom);
    // The hint keeps the library loaded after the QLibrary object goes out of scope at return.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    using Version = int (*)();
    const auto versionModule = reinterpret_cast<Version>(module.resolve(symboleVersion));
    const auto fonction = module.resolve(symbole);
    // A function is returned only when both symbols resolve and the version matches; a mismatch
    // and a load failure get different messages.
    if (versionModule && fonction && versionModule() == version)
        return reinterpret_cast<void*>(fonction);
    erreur = versionModule && fonction
                 ? QStringLiteral("its module is of another version")
                 : QStringLiteral("its module cannot be loaded: ") + module.errorString();
    return nullptr;
}

QByteArray AdresseBusSession()
{
    if (const QByteArray a = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !a.isEmpty()) return a;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return {};
    const QByteArray socket = QFile::encodeName(runtime + QStringLiteral("/bus"));
    struct stat s {
    };
    // Only an existing socket at XDG_RUNTIME_DIR/bus counts; a missing file or another file type
    // gives no address.
    if (::stat(socket.constData(), &s) != 0 || !S_ISSOCK(s.st_mode)) return {};
    return "unix:path=" + socket;
}

bool ServiceDBusInstalle(const QString& nom)
{
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("dbus-1/services/") + nom +
                                       QStringLiteral(".service"))
                .isEmpty();
}

} // namespace Fncts
