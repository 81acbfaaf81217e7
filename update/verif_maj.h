#pragma once
// The update check's connection and its deferred reading: the answer (or the
// failure) is kept, and read by a one-shot timer once the program is free
// (asked of the seam setProgrammeLibre, again every RelanceMs until it is);
// what it says goes to the window, which shows it (about/vrf_ver_maj.h).
#include "update/reponse_maj.h"
#include "update/site_web.h"

#include <QDateTime>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

class VerifMaJ : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelaiMsDefaut = 10000;
    static constexpr int RelanceMs = 1000;

    // Shows what an answer says, every outcome or only a new version when
    // `discret`.
    using Montrer = std::function<void(const Fncts::AnnonceMaJ& annonce, bool discret)>;

    explicit VerifMaJ(Montrer montrer, QObject* parent = nullptr,
                      const QUrl& adresse = SiteWeb::FichierVersion());

    // The on-demand check (the "Vérifier les mises à jour…" command): every
    // outcome is reported once the first check is done.
    void demander();
    // At launch: the quiet check when `autoCheckUpdt` and the launch falls on a
    // later day than the previous one; otherwise later checks report everything.
    void demanderAuLancement(bool autoCheckUpdt, const QDateTime& dateDuJour,
                             const QDateTime& dateDerLaunch);

    // Seams: the time-out of a request; certificates trusted on top of the system's.
    void setDelaiMs(int delai) { m_delaiMs = delai; }
    void setCertificatsConfiance(const QList<QSslCertificate>& certificats)
    {
        m_confiance = certificats;
    }

    // Whether the program may show the outcome now (its commands are on);
    // free unless replaced.
    void setProgrammeLibre(std::function<bool()> libre) { m_libre = std::move(libre); }
    // The quiet mode: only a different version is shown. Set by the launch
    // check, cleared once an outcome has been read.
    bool discret() const { return m_discret; }
    void setDiscret(bool discret) { m_discret = discret; }

    bool enCours() const { return !m_reponse.isNull(); }
    // An outcome waits to be shown.
    bool enAttente() const { return m_attente.has_value(); }

Q_SIGNALS:
    // The request's outcome has come.
    void repondu(const Fncts::ResultatMaJ& resultat);
    // The pending outcome has been read, and handed to be shown.
    void traite();

private:
    void reponseRecue();
    void Garder(Fncts::ResultatMaJ resultat);
    void relancerVerification();

    Montrer m_montrer;
    QUrl m_adresse;
    int m_delaiMs = DelaiMsDefaut;
    QList<QSslCertificate> m_confiance;
    QNetworkAccessManager m_uRLCnctVerMaJ;
    QPointer<QNetworkReply> m_reponse;
    QTimer m_timerVerMaJ;
    std::optional<Fncts::ResultatMaJ> m_attente;
    std::function<bool()> m_libre = [] { return true; };
    bool m_discret = false;
};
