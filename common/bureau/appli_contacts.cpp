/*
 * Starts an external contacts program on an address or a name. argumentsContacts builds the
 * arguments, preferring the address with -e, then the name with -s, and returns none when neither
 * is usable. lancerContacts refuses an empty list or a program not found on the path. Otherwise it
 * starts the program detached, with its standard streams on the null device.
 */
#include "common/bureau/appli_contacts.h"

#include <QProcess>
#include <QStandardPaths>

namespace Bureau
{

namespace
{

bool utilisable(const QString& valeur)
{
    // A value starting with '-' is refused so the program cannot read it as an option.
    return !valeur.isEmpty() && !valeur.startsWith(u'-');
}

} // namespace

QStringList argumentsContacts(const QString& adresse, const QString& nom)
{
    if (utilisable(adresse)) return {QStringLiteral("-e"), adresse};
    if (utilisable(nom)) return {QStringLiteral("-s"), nom};
    return {};
}

bool lancerContacts(const QStringList& arguments)
{
    if (arguments.isEmpty()) return false;
    const QString programme =
        QStandardPaths::findExecutable(QString::fromLatin1(ProgrammeContacts));
    if (programme.isEmpty()) return false;
    // An argument list, never a shell: the values are data whatever they hold.
    QProcess appli;
    appli.setProgram(programme);
    appli.setArguments(arguments);
    appli.setStandardInputFile(QProcess::nullDevice());
    appli.setStandardOutputFile(QProcess::nullDevice());
    appli.setStandardErrorFile(QProcess::nullDevice());
    // Returns whether the process started; it is never waited for.
    return appli.startDetached();
}

} // namespace Bureau
