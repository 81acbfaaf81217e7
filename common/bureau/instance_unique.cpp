#include "common/bureau/instance_unique.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace
{

// A request on the socket: its arguments separated by the unit separator,
// one line; the answer "ok" tells the sender it was taken.
constexpr char Separateur = '\x1f';
constexpr QByteArrayView Accuse = "ok\n";

QByteArray Coder(const QStringList& demande)
{
    QByteArray ligne;
    for (const QString& a : demande) {
        if (!ligne.isEmpty()) ligne += Separateur;
        ligne += a.toUtf8().replace('\n', ' ').replace(Separateur, ' ');
    }
    return ligne + '\n';
}

QStringList Decoder(QByteArray ligne)
{
    ligne.chop(1);
    QStringList demande;
    if (ligne.isEmpty()) return demande;
    for (const QByteArray& a : ligne.split(Separateur))
        demande.append(QString::fromUtf8(a));
    return demande;
}

} // namespace

InstanceUnique::InstanceUnique(const QString& dossier, const QString& nom, QObject* parent)
    : QObject(parent), m_chemin(QDir(dossier).filePath(nom)), m_verrou(m_chemin + QStringLiteral(".lock"))
{
    // Only a dead holder's lock is stale: a running copy may be idle for days.
    m_verrou.setStaleLockTime(0);
    // Also what replaces a socket left by a crashed copy (see Demarrer).
    m_serveur.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::Accueillir);
}

QString InstanceUnique::DossierExecution()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceUnique::Role InstanceUnique::Demarrer(const QStringList& demande, int attenteMs)
{
    const QDeadlineTimer limite(attenteMs);
    while (true) {
        if (m_verrou.tryLock()) {
            // The lock makes this the only listener. With an access option
            // Qt binds beside the path and renames over it, so a socket
            // left by a crashed copy is replaced.
            return m_serveur.listen(cheminSocket()) ? Role::Premiere : Role::Echec;
        }
        // The holder may be between taking the lock and listening.
        if (Transmettre(demande, int(limite.remainingTime()))) return Role::Transmise;
        if (limite.hasExpired()) return Role::Echec;
        QThread::msleep(50);
    }
}

bool InstanceUnique::Transmettre(const QStringList& demande, int attenteMs)
{
    QLocalSocket socket;
    socket.connectToServer(cheminSocket());
    if (!socket.waitForConnected(std::max(attenteMs, 1))) return false;
    socket.write(Coder(demande));
    if (!socket.waitForBytesWritten(std::max(attenteMs, 1))) return false;
    const QDeadlineTimer limite(attenteMs);
    while (!socket.canReadLine() && !limite.hasExpired())
        if (!socket.waitForReadyRead(int(std::max<qint64>(limite.remainingTime(), 1)))) break;
    return socket.canReadLine() && socket.readLine() == Accuse;
}

void InstanceUnique::Accueillir()
{
    while (QLocalSocket* socket = m_serveur.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            const QStringList demande = Decoder(socket->readLine());
            socket->write(Accuse.data(), Accuse.size());
            socket->disconnectFromServer();
            Q_EMIT demandeRecue(demande);
        });
    }
}
