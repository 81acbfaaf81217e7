#pragma once
// A real HTTPS server on 127.0.0.1 with a certificate made at test time by
// openssl, answering every request with one fixed page (or never).
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

class ServeurHttps : public QObject
{
public:
    // Makes a fresh certificate for 127.0.0.1 and listens; `pret()` tells.
    ServeurHttps();
    bool pret() const { return m_pret; }

    // The page every request gets; with `muet` the server accepts and never answers.
    void repondre(int statut, const QByteArray& corps);
    void setMuet(bool muet) { m_muet = muet; }

    // The version file's address on this server.
    QUrl adresse(const QString& chemin = QStringLiteral("/Tarn/NtVers/Quorisel_V.txt")) const;
    QSslCertificate certificat() const { return m_certificat; }
    int requetes() const { return m_requetes; }

private:
    void accepter();
    bool creer();

    QTemporaryDir m_dossier;
    QSslCertificate m_certificat;
    QSslKey m_cle;
    QSslServer m_serveur;
    QByteArray m_reponse;
    bool m_muet = false;
    bool m_pret = false;
    int m_requetes = 0;
};
