/*
 * Runs a local HTTPS server for the update tests. creer has openssl make a self-signed certificate
 * and key in a temporary directory. The constructor loads them into the TLS configuration and
 * listens on a free loopback port. Each request whose headers are complete then gets the one
 * response last built by repondre. With m_muet set, requests are read but never answered, and
 * m_requetes counts only the answered ones.
 */
#include "tests/update/serveur_https.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpSocket>

ServeurHttps::ServeurHttps()
{
    // creer fills m_certificat and m_cle. If openssl or the PEM reading fails, the server never
    // listens and pret() stays false.
    m_pret = creer();
    if (!m_pret) return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(m_certificat);
    tls.setPrivateKey(m_cle);
    m_serveur.setSslConfiguration(tls);
    // QSslServer offers a socket only after its TLS handshake succeeded, so a client that rejects
    // the certificate never reaches accepter and is never counted.
    connect(&m_serveur, &QTcpServer::pendingConnectionAvailable, this, &ServeurHttps::accepter);
    // Port 0 lets the system choose a free port; adresse() reads it back with serverPort().
    m_pret = m_serveur.listen(QHostAddress::LocalHost, 0);
}

bool ServeurHttps::creer()
{
    const QString cle = m_dossier.filePath(QStringLiteral("cle.pem"));
    const QString cert = m_dossier.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // The subjectAltName IP entry is what lets a client check the certificate against the host
    // 127.0.0.1. -nodes leaves the key unencrypted so QSslKey can read it without a passphrase.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), cle,
                   QStringLiteral("-out"), cert});
    // Fails if openssl cannot be started, runs over a minute, or exits with a non-zero code.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) return false;
    QFile fc(cert), fk(cle);
    if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly)) return false;
    m_certificat = QSslCertificate(&fc, QSsl::Pem);
    m_cle = QSslKey(&fk, QSsl::Ec, QSsl::Pem);
    return !m_certificat.isNull() && !m_cle.isNull();
}

void ServeurHttps::repondre(int statut, const QByteArray& corps)
{
    // Built once and sent as is. For example, a 35-byte body gives "Content-Length: 35".
    // "Connection: close" keeps the client from reusing the socket.
    m_reponse = "HTTP/1.1 " + QByteArray::number(statut) +
                " X\r\nContent-Type: text/plain\r\n"
                "Content-Length: " +
                QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
}

QUrl ServeurHttps::adresse(const QString& chemin) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_serveur.serverPort()).arg(chemin));
}

void ServeurHttps::accepter()
{
    while (QTcpSocket* socket = m_serveur.nextPendingConnection()) {
        // Each connection has its own buffer, kept alive by the lambda for as long as that
        // connection lives, because a request may arrive in several reads.
        auto recu = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, recu] {
            *recu += socket->readAll();
            // Only the blank line that ends the headers is awaited; any request body is ignored.
            if (!recu->contains("\r\n\r\n") || m_muet) return;
            ++m_requetes;
            socket->write(m_reponse);
            socket->disconnectFromHost();
        });
    }
}
