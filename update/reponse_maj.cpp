/*
 * Turns a ResultatMaJ into an AnnonceMaJ without showing anything. lireReponseMaJ hands failures
 * to explicationEchecMaJ, normalises line ends, cuts the body into a FichierVersion with lire,
 * checks it with valide and compares its version line with the running version. raisonReseau words
 * the network reason inside the unreachable-site sentence.
 */
#include "update/reponse_maj.h"

#include "common/fncts_text.h"
#include "l10n/localisation.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringList>

namespace Fncts
{

namespace
{

// What a version file says, once cut at "Older versions".
struct FichierVersion {
    QString entete;
    QString adresse;
    QString version;
    QString notes;
    bool valide() const
    {
        // All three prefixes are checked without regard to case; a line the body lacks is empty
        // and fails its check.
        return entete.startsWith(u"Release Notes", Qt::CaseInsensitive) &&
               adresse.startsWith(u"https://", Qt::CaseInsensitive) &&
               version.startsWith(u"v.", Qt::CaseInsensitive);
    }
};

QString notesDeVersion(QString notes)
{
    while (notes.endsWith(u'\n'))
        notes.chop(1);
    // Each " -- " becomes a new line opening "• ", then the first "-- " left, the one opening the
    // notes, becomes "• ": "-- a -- b" gives "-- a\n• b", then "• a\n• b".
    notes.replace(u" -- "_qs, u"\n\u2022 "_qs);
    if (const qsizetype i = notes.indexOf(u"-- "); i >= 0) notes.replace(i, 3, u"\u2022 "_qs);
    return notes;
}

FichierVersion lire(QString corps)
{
    if (const qsizetype fin = corps.indexOf(u"Older versions"); fin >= 0) corps.truncate(fin);
    const QStringList lignes = corps.split(u'\n');
    FichierVersion f{lignes.value(0), lignes.value(1), lignes.value(2), {}};
    qsizetype saute = 0;
    if (f.version.startsWith(u"NextVers:", Qt::CaseInsensitive)) {
        saute = lignes.value(2).size() + 1 + lignes.value(3).size() + 1;
        f.version = lignes.value(4);
    }
    // The offset adds each line's length plus one for its LF, which holds only because line ends
    // were made LF before lire.
    f.notes = notesDeVersion(
        corps.mid(f.entete.size() + 1 + f.adresse.size() + 1 + saute + f.version.size() + 1));
    return f;
}

// Why a request got no page, as the end of a sentence.
QString raisonReseau(const ResultatMaJ& r)
{
    namespace L = Localisation;
    switch (r.erreur) {
    case QNetworkReply::HostNotFoundError:
        return L::Txt_MaJ_HoteIntrouvable();
    case QNetworkReply::ConnectionRefusedError:
        return L::Txt_MaJ_ConnexionRefusee();
    case QNetworkReply::RemoteHostClosedError:
        return L::Txt_MaJ_ConnexionFermee();
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // how the request's time-out ends it
        return L::Txt_MaJ_Delai();
    case QNetworkReply::SslHandshakeFailedError:
        return L::Txt_MaJ_Tls();
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return L::Txt_MaJ_Reseau();
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return L::Txt_MaJ_Redirection();
    default:
        break;
    }
    // Qt numbers its proxy errors and its protocol errors as blocks, so a range test catches every
    // member of each block.
    if (r.erreur >= QNetworkReply::ProxyConnectionRefusedError &&
        r.erreur <= QNetworkReply::UnknownProxyError)
        return L::Txt_MaJ_Proxy();
    if (r.erreur >= QNetworkReply::ProtocolUnknownError &&
        r.erreur <= QNetworkReply::ProtocolFailure)
        return L::Txt_MaJ_ReponseInvalide();
    // Any other: Qt's words, without a final full stop of their own.
    QString message = r.message.trimmed();
    while (message.endsWith(u'.'))
        message.chop(1);
    return message.isEmpty() ? QString::number(r.erreur) : message;
}

} // namespace

QString explicationEchecMaJ(const ResultatMaJ& r)
{
    const QString site = r.adresse.host();
    if (r.echec) return avecValeurs(Localisation::Txt_MaJ_Injoignable(), {site, raisonReseau(r)});
    if (r.statutHttp < 400) return {};
    return avecValeurs(Localisation::Txt_MaJ_StatutHttp(), {site, QString::number(r.statutHttp)});
}

AnnonceMaJ lireReponseMaJ(const ResultatMaJ& r, const QString& versionCourante)
{
    AnnonceMaJ a;
    if (r.echec) {
        a.explication = explicationEchecMaJ(r);
        return a;
    }
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r"));
    // The CR LF alternative comes first so a CR LF pair becomes one LF, not two.
    const FichierVersion f = lire(QString(r.corps).replace(finsDeLigne, QStringLiteral("\n")));
    if (!f.valide()) {
        a.explication = explicationEchecMaJ(r);
        return a;
    }
    // Any difference, an older version included, gives Nouvelle; only a case-blind match of "v."
    // plus the running version is AJour.
    const bool autre =
        f.version.compare(QStringLiteral("v.") + versionCourante, Qt::CaseInsensitive) != 0;
    a.genre = autre ? AnnonceMaJ::Genre::Nouvelle : AnnonceMaJ::Genre::AJour;
    a.version = f.version;
    if (autre) {
        a.notes = f.notes;
        a.site = QUrl(f.adresse);
    }
    const QString adresse = r.adresse.toString();
    // The last six characters of the requested address, a name ending "_V.txt", give way to
    // "_AffV.html"; qMin keeps chopped within the string's length.
    a.historique =
        QUrl(adresse.chopped(qMin<qsizetype>(6, adresse.size())) + QStringLiteral("_AffV.html"));
    return a;
}

} // namespace Fncts
