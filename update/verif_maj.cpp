/*
 * Sends the update request and holds its outcome until the program is free. demander issues one
 * GET at a time, reponseRecue turns the reply into a ResultatMaJ, and Garder keeps it and starts
 * the one-shot timer. relancerVerification then reads it with lireReponseMaJ and hands the
 * announcement to m_montrer, retrying every RelanceMs while m_libre refuses. m_discret, set by
 * demanderAuLancement, is used up by that reading.
 */
#include "update/verif_maj.h"

#include "common/encodings/nettoyage.h"
#include "common/identite.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QStringDecoder>

namespace
{

qint64 joursDepuis1970(const QDateTime& moment)
{
    const qint64 secondes = moment.isValid() ? moment.toSecsSinceEpoch() : 0;
    // Rounds toward earlier days, so one second before 1970 is day -1; an invalid moment counts as
    // day 0.
    return secondes >= 0 ? secondes / 86400 : -((-secondes + 86399) / 86400);
}

QString texteUtf8(const QByteArray& contenu)
{
    QStringDecoder decodeur(QStringDecoder::Utf8);
    const QString texte = decodeur(contenu);
    // A body that is not valid UTF-8 is decoded again through the program's default encoding.
    return decodeur.hasError() ? Fncts::nettoiBadEncodTexte(contenu, Fncts::defAppEncod()) : texte;
}

} // namespace

VerifMaJ::VerifMaJ(Montrer montrer, QObject* parent, const QUrl& adresse)
    : QObject(parent), m_montrer(std::move(montrer)), m_adresse(adresse)
{
    m_timerVerMaJ.setSingleShot(true);
    // One millisecond lets the reading wait for the next event-loop pass, after the receivers of
    // repondu have run.
    m_timerVerMaJ.setInterval(1);
    connect(&m_timerVerMaJ, &QTimer::timeout, this, &VerifMaJ::relancerVerification);
}

void VerifMaJ::demander()
{
    // A second call while a reply is pending sends nothing; that reply's outcome is the one shown.
    if (enCours()) return; // the connection is busy with the same request
    QNetworkRequest requete(m_adresse);
    requete.setTransferTimeout(m_delaiMs);
    // Certificates are checked as the system does; a failed check fails the request.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(m_confiance);
    requete.setSslConfiguration(tls);
    m_reponse = m_uRLCnctVerMaJ.get(requete);
    connect(m_reponse, &QNetworkReply::finished, this, &VerifMaJ::reponseRecue);
}

void VerifMaJ::demanderAuLancement(bool autoCheckUpdt, const QDateTime& dateDuJour,
                                   const QDateTime& dateDerLaunch)
{
    // Calendar days are compared, so 23:59 then 00:01 the next day counts as a later day;
    // otherwise no request is made.
    m_discret = autoCheckUpdt && joursDepuis1970(dateDuJour) - joursDepuis1970(dateDerLaunch) > 0;
    if (m_discret) demander();
}

void VerifMaJ::reponseRecue()
{
    QNetworkReply* reponse = m_reponse;
    // Clearing first makes enCours false before the outcome is kept; a reply already destroyed
    // leaves nothing to read.
    m_reponse.clear();
    if (!reponse) return;
    reponse->deleteLater();
    // A page the server sent, an error page included, is read as the answer;
    // only a request that got no page is a failure.
    if (reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        Fncts::ResultatMaJ page;
        page.adresse = reponse->request().url();
        page.corps = texteUtf8(reponse->readAll());
        page.statutHttp = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Garder(page);
        return;
    }
    static const QRegularExpression finsDeLigne(QStringLiteral("[\r\n]"));
    Garder({reponse->request().url(),
            {},
            true,
            int(reponse->error()),
            reponse->errorString().remove(finsDeLigne)});
}

void VerifMaJ::Garder(Fncts::ResultatMaJ resultat)
{
    m_attente = std::move(resultat);
    Q_EMIT repondu(*m_attente);
    m_timerVerMaJ.start();
}

void VerifMaJ::relancerVerification()
{
    // A newer outcome has already replaced the kept one, so a timer shot can find nothing waiting.
    if (!m_attente) return;
    if (!m_libre()) { // busy: ask again later
        m_timerVerMaJ.setInterval(RelanceMs);
        m_timerVerMaJ.start();
        return;
    }
    // The retry interval is put back to 1 so the next outcome is not delayed.
    m_timerVerMaJ.setInterval(1);
    const Fncts::ResultatMaJ resultat = *std::exchange(m_attente, std::nullopt);
    const bool discret = std::exchange(m_discret, false);
    m_montrer(Fncts::lireReponseMaJ(resultat, Identite::versionCourte()), discret);
    Q_EMIT traite();
}
