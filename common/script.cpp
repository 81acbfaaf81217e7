/*
 * Starts the script, waits up to the limit, and returns its trimmed standard output or the process
 * error.
 */
#include "common/script.h"

#include <QProcess>

namespace Fncts
{

IssueScript LancerScript(const QString& script, const QStringList& arguments, int delaiMaxMs,
                         const QProcessEnvironment& environnement)
{
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.setStandardInputFile(QProcess::nullDevice());
    processus.start(script, arguments);
    // A process that did not start or overran the delay is killed and waited for, so none is left
    // running when QProcess is destroyed.
    if (!processus.waitForStarted() || !processus.waitForFinished(delaiMaxMs)) {
        processus.kill();
        processus.waitForFinished();
        return {std::nullopt, processus.errorString()};
    }
    if (processus.exitStatus() != QProcess::NormalExit) return {std::nullopt, processus.errorString()};
    return {QString::fromUtf8(processus.readAllStandardOutput()).trimmed(), {}};
}

} // namespace Fncts
