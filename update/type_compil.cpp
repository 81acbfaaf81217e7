/*
 * Builds the label from the build's processor architecture, with "x86_64" written "x86-64", the
 * system name and the compiled-in Qt version.
 */
#include "update/type_compil.h"

#include <QSysInfo>

namespace Fncts
{

QString typeCompil()
{
    QString processeur = QSysInfo::buildCpuArchitecture();
    if (processeur == u"x86_64") processeur = QStringLiteral("x86-64");
#if defined(Q_OS_LINUX)
    const QString systeme = QStringLiteral("Linux");
#else
    const QString systeme = QSysInfo::kernelType();
#endif
    return systeme + u' ' + processeur + QStringLiteral(" (Qt " QT_VERSION_STR ")");
}

} // namespace Fncts
