#include "engine/addressbook/reveler_contact.h"

#include "common/ressources.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace RevelerContact
{

namespace
{

constexpr int DelaiMaxMs = 30000;

QString ListeEmplacements(const QStringList& emplacements)
{
    QStringList lignes;
    for (const QString& e : emplacements) {
        const QString absolu = QFileInfo(e).absoluteFilePath();
        if (!e.isEmpty() && !absolu.contains(u'\n') && !absolu.contains(u'\r'))
            lignes.append(absolu);
    }
    return lignes.join(u'\n');
}

} // namespace

QString CheminScript()
{
    return Fncts::CheminRessource(u"resources/SelPersonID");
}

QString SelPersonID(const QStringList& arguments, const QStringList& emplacements,
                    const QString& script)
{
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariableEmplacements),
                         ListeEmplacements(emplacements));
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processus.setStandardInputFile(QProcess::nullDevice());
    processus.start(script, arguments);
    if (!processus.waitForStarted() || !processus.waitForFinished(DelaiMaxMs)) {
        processus.kill();
        processus.waitForFinished();
        return {};
    }
    if (processus.exitStatus() != QProcess::NormalExit) return {};
    return QString::fromUtf8(processus.readAllStandardOutput()).trimmed();
}

} // namespace RevelerContact
