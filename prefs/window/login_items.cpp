#include "prefs/window/login_items.h"

#include "common/ressources.h"

#include <QCoreApplication>
#include <QProcess>

namespace LoginItems
{

namespace
{

constexpr int DelaiMaxMs = 10000;

Executeur& ExecuteurCourant()
{
    static Executeur executeur;
    return executeur;
}

} // namespace

QString CheminScript()
{
    return Fncts::CheminRessource(u"resources/AjEffLoginItems");
}

QString CheminProgramme()
{
    return QCoreApplication::applicationFilePath();
}

QString LancerScript(const QString& script, const QString& programme, QStringView action)
{
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.setStandardInputFile(QProcess::nullDevice());
    processus.start(script, {programme, action.toString()});
    if (!processus.waitForStarted() || !processus.waitForFinished(DelaiMaxMs)) {
        processus.kill();
        processus.waitForFinished();
        return processus.errorString();
    }
    return QString::fromUtf8(processus.readAllStandardOutput()).trimmed();
}

QString AjEffLoginItems(const QString& programme, QStringView action)
{
    if (ExecuteurCourant()) return ExecuteurCourant()(programme, action);
    return LancerScript(CheminScript(), programme, action);
}

Executeur SetExecuteur(Executeur executeur)
{
    return std::exchange(ExecuteurCourant(), std::move(executeur));
}

} // namespace LoginItems
