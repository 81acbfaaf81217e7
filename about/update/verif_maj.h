#pragma once
// The update check's connection and its deferred reading: the answer (or the
// failure) is stored, and read by a one-shot timer once the program is idle.
#include "about/update/site_web.h"
#include "about/update/vrf_ver_maj.h"

#include <QDateTime>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

class VerifMaJ : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelaiMsDefaut = 10000;
    static constexpr int RelanceMs = 1000;

    // `ouvrir` opens the pages the user asks for; the dialogs come over
    // `parent`'s window.
    explicit VerifMaJ(Fncts::OuvrirPage ouvrir, QObject* parent = nullptr,
                      const QUrl& adresse = SiteWeb::FichierVersion());

    // The on-demand check (the "Vérifier les mises à jour…" command): every
    // outcome is reported once the first check is done.
    void Demander();
    // At launch: the quiet check when `autoCheckUpdt` and the launch falls on a
    // later day than the previous one; otherwise later checks report everything.
    void DemanderAuLancement(bool autoCheckUpdt, const QDateTime& dateDuJour, const QDateTime& dateDerLaunch);

    // Seams: the time-out of a request; certificates trusted on top of the system's.
    void setDelaiMs(int delai) { m_delaiMs = delai; }
    void setCertificatsConfiance(const QList<QSslCertificate>& certificats) { m_confiance = certificats; }

    bool enCours() const { return !m_reponse.isNull(); }

Q_SIGNALS:
    // The pending outcome has been read (and shown, as the mode asks).
    void Traite();

private:
    void Repondu();
    void URLCnctVerMaJ_ContentReceived(const QUrl& adresse, const QByteArray& contenu);
    void URLCnctVerMaJ_Error(int numero, const QString& message);
    void TimerVerMaJ_Action();

    Fncts::OuvrirPage m_ouvrir;
    QUrl m_adresse;
    int m_delaiMs = DelaiMsDefaut;
    QList<QSslCertificate> m_confiance;
    QNetworkAccessManager URLCnctVerMaJ;
    QPointer<QNetworkReply> m_reponse;
    QTimer TimerVerMaJ;
};
