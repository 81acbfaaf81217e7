/*
 * Reads an update answer and shows it in dialogs. VrfVerMaJ normalises line ends and sends
 * failures to Impossible; Interpreter cuts the file with Lire and, when valide passes, lets
 * Annoncer choose a page, then opens the new version's address or the history page through the
 * caller's opener. The quiet mode shows only the dialog for a different version, with one beep
 * before it.
 */
#include "update/vrf_ver_maj.h"

#include "common/alerte.h"
#include "common/fncts_text.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace Fncts
{

namespace
{

// The page a version dialog's answer opens.
enum class PageChoisie { Aucune, SiteWeb, Historique };

// What a version file says, once cut at "Older versions".
struct FichierVersion {
    QString entete;
    QString adresse;
    QString version;
    QString notes;
    bool valide() const
    {
        return entete.startsWith(u"Release Notes", Qt::CaseInsensitive) &&
               adresse.startsWith(u"https://", Qt::CaseInsensitive) &&
               version.startsWith(u"v.", Qt::CaseInsensitive);
    }
};

// Each " -- " becomes a new line opening "• ", then the first "-- " left becomes "• ": "-- a -- b"
// ends as "• a\n• b".
QString Notes(QString notes)
{
    while (notes.endsWith(u'\n'))
        notes.chop(1);
    notes.replace(u" -- "_qs, u"\n\u2022 "_qs);
    if (const qsizetype i = notes.indexOf(u"-- "); i >= 0) notes.replace(i, 3, u"\u2022 "_qs);
    return notes;
}

FichierVersion Lire(QString corps)
{
    if (const qsizetype fin = corps.indexOf(u"Older versions"); fin >= 0) corps.truncate(fin);
    const QStringList lignes = corps.split(u'\n');
    // QStringList::value gives an empty string for a missing line, so a short body yields empty
    // fields that fail valide.
    FichierVersion f{lignes.value(0), lignes.value(1), lignes.value(2), {}};
    qsizetype saute = 0;
    if (f.version.startsWith(u"NextVers:", Qt::CaseInsensitive)) {
        saute = lignes.value(2).size() + 1 + lignes.value(3).size() + 1;
        f.version = lignes.value(4);
    }
    f.notes = Notes(corps.mid(f.entete.size() + 1 + f.adresse.size() + 1 + saute + f.version.size() + 1));
    return f;
}

void Impossible(const TextesVerMaJ& t, const QString& explication, bool discret, QObject* parent)
{
    // The quiet check reports no failure at all, not even a beep.
    if (discret) return;
    BeepNbT(1);
    MyDialogBox({t.impossible, explication, t.ok, {}, {}, IconeAttention, parent});
}

PageChoisie Annoncer(const FichierVersion& f, const TextesVerMaJ& t, bool discret, QObject* parent)
{
    // Any version other than "v." plus the running one, older included, is announced as new.
    if (f.version.compare(QStringLiteral("v.") + t.version, Qt::CaseInsensitive) != 0) {
        if (discret) BeepNbT(1);
        // Action opens the new version's page, Alternatif the history, and any other answer opens
        // nothing.
        switch (MyDialogBox(
            {t.nouvelle, f.version + u'\n' + f.notes, t.siteWeb, t.fermer, t.historique, IconeNote, parent})) {
        case ReponseDialogue::Action:
            return PageChoisie::SiteWeb;
        case ReponseDialogue::Alternatif:
            return PageChoisie::Historique;
        default:
            return PageChoisie::Aucune;
        }
    }
    // Quiet mode with the running version shows no dialog.
    if (discret) return PageChoisie::Aucune;
    // "Ok" or a dismissed dialog does nothing; only "Historique" opens the history.
    return MyDialogBox({t.aJour, f.version, t.ok, t.historique, {}, IconeNote, parent}) == ReponseDialogue::Annuler
               ? PageChoisie::Historique
               : PageChoisie::Aucune;
}

void Interpreter(const ResultatMaJ& r, const QString& corps, const TextesVerMaJ& t, bool discret,
                 const OuvrirPage& ouvrir, QObject* parent)
{
    const QString adresse = r.adresse.toString();
    const FichierVersion f = Lire(corps);
    if (!f.valide()) {
        Impossible(t, ExplicationEchecMaJ(r), discret, parent);
        return;
    }
    const PageChoisie page = Annoncer(f, t, discret, parent);
    if (page == PageChoisie::SiteWeb)
        ouvrir(QUrl(f.adresse));
    else if (page == PageChoisie::Historique)
        ouvrir(QUrl(adresse.chopped(qMin<qsizetype>(6, adresse.size())) + QStringLiteral("_AffV.html")));
}

// Why a request got no page, as the end of a sentence.
QString RaisonReseau(const ResultatMaJ& r)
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
    if (r.erreur >= QNetworkReply::ProxyConnectionRefusedError && r.erreur <= QNetworkReply::UnknownProxyError)
        return L::Txt_MaJ_Proxy();
    if (r.erreur >= QNetworkReply::ProtocolUnknownError && r.erreur <= QNetworkReply::ProtocolFailure)
        return L::Txt_MaJ_ReponseInvalide();
    // Any other: Qt's words, without a final full stop of their own.
    QString message = r.message.trimmed();
    while (message.endsWith(u'.'))
        message.chop(1);
    // With no message left, the error's number stands as the reason.
    return message.isEmpty() ? QString::number(r.erreur) : message;
}

} // namespace

QString ExplicationEchecMaJ(const ResultatMaJ& r)
{
    const QString site = r.adresse.host();
    if (r.echec) return AvecValeurs(Localisation::Txt_MaJ_Injoignable(), {site, RaisonReseau(r)});
    // A page with a status under 400, or none, gets an empty explanation.
    if (r.statutHttp < 400) return {};
    return AvecValeurs(Localisation::Txt_MaJ_StatutHttp(), {site, QString::number(r.statutHttp)});
}

TextesVerMaJ TextesVerMaJLocalises()
{
    // The values follow the order of TextesVerMaJ's fields, the running version first.
    return {Identite::VersionCourte(),     Localisation::Txt_Ver_a_jour(), Localisation::Txt_Ver_Nouv(),
            Localisation::Txt_Ver_MaJ_impo(), Localisation::Btn_Ok(),      Localisation::Btn_Historic(),
            Localisation::Btn_SiteWeb(),   Localisation::Btn_Fermer()};
}

void VrfVerMaJ(const ResultatMaJ& r, bool discret, const TextesVerMaJ& textes, const OuvrirPage& ouvrir,
               QObject* parent)
{
    // The CR LF alternative comes first so a CR LF pair becomes one LF, not two.
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r"));
    if (r.echec)
        Impossible(textes, ExplicationEchecMaJ(r), discret, parent);
    else
        Interpreter(r, QString(r.corps).replace(finsDeLigne, QStringLiteral("\n")), textes, discret, ouvrir,
                    parent);
}

} // namespace Fncts
