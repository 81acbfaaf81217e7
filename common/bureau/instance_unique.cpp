#include "common/bureau/instance_unique.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// A request on the socket: its arguments separated by the unit separator,
// one line; the answer "ok" tells the sender it was taken.
constexpr char Separateur = '\x1f';
constexpr QByteArrayView Accuse = "ok\n";

QByteArray coder(const QStringList& demande)
{
    QByteArray ligne;
    for (const QString& a : demande) {
        if (!ligne.isEmpty()) ligne += Separateur;
        ligne += a.toUtf8().replace('\n', ' ').replace(Separateur, ' ');
    }
    return ligne + '\n';
}

QStringList decoder(QByteArray ligne)
{
    ligne.chop(1);
    QStringList demande;
    if (ligne.isEmpty()) return demande;
    for (const QByteArray& a : ligne.split(Separateur))
        demande.append(QString::fromUtf8(a));
    return demande;
}

// Whether a local socket can be bound at `chemin`: its path, and the one Qt
// binds first beside it (a folder of 6 characters holding "s"), fit in the
// address with two bytes to spare (Qt takes 106 bytes at most).
bool tientDansLAdresse(const QString& chemin)
{
    const QByteArray octets = QFile::encodeName(chemin);
    const qsizetype dossier = octets.lastIndexOf('/');
    const qsizetype longueur = std::max(octets.size(), dossier + qsizetype(sizeof "/XXXXXX/s") - 1);
    return longueur + 2 <= qsizetype(sizeof(sockaddr_un::sun_path));
}

int ouvrirAdresse(const QByteArray& chemin, int mode)
{
    return ::open(chemin.constData(), mode | O_CLOEXEC, 0600);
}

} // namespace

InstanceUnique::InstanceUnique(const QString& dossier, const QString& nom, QObject* parent)
    : QObject(parent), m_nom(nom), m_chemin(QDir(dossier).filePath(nom))
{
    if (!tientDansLAdresse(cheminSocket()))
        m_dossier =
            ::open(QFile::encodeName(dossier).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Also what replaces a socket left by a crashed copy (see Demarrer).
    m_serveur.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_serveur, &QLocalServer::newConnection, this, &InstanceUnique::accueillir);
}

InstanceUnique::~InstanceUnique()
{
    // The socket is removed through the folder's handle, if any: before it closes.
    m_serveur.close();
    if (m_dossier >= 0) ::close(m_dossier);
    if (m_verrou >= 0) ::close(m_verrou);
}

QString InstanceUnique::dossierExecution()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString InstanceUnique::adresseSocket() const
{
    if (m_dossier < 0) return cheminSocket();
    return QStringLiteral("/proc/self/fd/%1/%2.socket").arg(m_dossier).arg(m_nom);
}

bool InstanceUnique::verrouiller()
{
    const QByteArray chemin = QFile::encodeName(m_chemin + QStringLiteral(".lock"));
    int fd = ouvrirAdresse(chemin, O_RDWR | O_CREAT);
    // An unwritable file can be locked all the same; one that cannot even be
    // read can be locked by no copy of ours: it is replaced.
    if (fd < 0 && errno == EACCES) fd = ouvrirAdresse(chemin, O_RDONLY);
    if (fd < 0 && errno == EACCES && ::unlink(chemin.constData()) == 0)
        fd = ouvrirAdresse(chemin, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) return false;
    // The kernel lets the lock go with its holder, whatever the file says.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_verrou = fd;
    // The holder's process for people who look; a read-only file stays as it is.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t ecrit = ::write(fd, pid.constData(), size_t(pid.size()));
    }
    return true;
}

InstanceUnique::Role InstanceUnique::demarrer(const QStringList& demande, int attenteMs)
{
    const QDeadlineTimer limite(attenteMs);
    while (true) {
        if (verrouiller()) {
            // The lock makes this the only listener. With an access option
            // Qt binds beside the path and renames over it, so a socket
            // left by a crashed copy is replaced.
            return m_serveur.listen(adresseSocket()) ? Role::Premiere : Role::Echec;
        }
        // The holder may be between taking the lock and listening.
        if (transmettre(demande, int(limite.remainingTime()))) return Role::Transmise;
        if (limite.hasExpired()) return Role::Echec;
        QThread::msleep(50);
    }
}

bool InstanceUnique::transmettre(const QStringList& demande, int attenteMs)
{
    QLocalSocket socket;
    socket.connectToServer(adresseSocket());
    if (!socket.waitForConnected(std::max(attenteMs, 1))) return false;
    socket.write(coder(demande));
    if (!socket.waitForBytesWritten(std::max(attenteMs, 1))) return false;
    const QDeadlineTimer limite(attenteMs);
    while (!socket.canReadLine() && !limite.hasExpired())
        if (!socket.waitForReadyRead(int(std::max<qint64>(limite.remainingTime(), 1)))) break;
    return socket.canReadLine() && socket.readLine() == Accuse;
}

void InstanceUnique::accueillir()
{
    while (QLocalSocket* socket = m_serveur.nextPendingConnection()) {
        // Past the limit, Qt stops reading: the buffer never grows further.
        socket->setReadBufferSize(TailleMaxDemande);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= TailleMaxDemande) {
                    socket->abort();
                    socket->deleteLater();
                }
                return;
            }
            const QStringList demande = decoder(socket->readLine());
            socket->write(Accuse.data(), Accuse.size());
            socket->disconnectFromServer();
            Q_EMIT demandeRecue(demande);
        });
    }
}
